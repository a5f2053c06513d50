// Settings file, language and picture sets through the program's windows at start-up and quit.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <iterator>
#include <optional>

#include "../record/test_files.h"
#include "display/background_sets.h"
#include "display/f9_standings.h"
#include "display/player_panels.h"
#include "forms/fake_platform.h"
#include "forms/picture_area.h"
#include "program_settings_support.h"
#include "record/line_text.h"
#include "record/settings_file.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f4_action_menu.h"
#include "window/f7_dice_entry.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace kolva {
namespace {

namespace fs = std::filesystem;

// Checks how settings, language and picture sets are read at start-up and written at quit, judged
// by state, captions, message boxes and the files on disk. A SettingsRun fills a program folder
// and builds the Program without starting it, so a test can first write its own files and arrange
// an answer to the language question. That answer runs from a timer inside start(), because the
// first-run dialog is modal. Files are compared as raw bytes, read in binary mode so that CR LF
// stays as written.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The member order matters: members are destroyed in reverse, so the program goes before the state
// and the platform it was built on.
struct SettingsRun {
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;
  // Passing false leaves the language file or the pictures out, for tests of missing files or
  // tests that supply their own.
  explicit SettingsRun(bool withLanguageFile = true, bool withPictures = true) {
    prepareProgramFolder(platform, withLanguageFile, withPictures);
    program = std::make_unique<Program>(*state, platform);
  }
  std::string file(const std::string& name) { return platform.system.programFolder() + "/" + name; }
  // Looks a control up by object name; a menu carries its caption as a title and an action as its
  // text. An unknown name or another kind of object gives an empty string, so a wrong name fails a
  // comparison with a real caption.
  QString caption(const char* name) {
    QObject* o = program->f1->findChild<QObject*>(name);
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    return {};
  }
};

// A settings file as the program writes it, with the given lines in place of the defaults.
std::string settingsWith(const std::string& language) {
  // Only the language block is written, which is enough for start-up to skip the question when the
  // language file holds that name.
  return "#LANGUAGE\r\n" + language + "\r\n";
}

TEST(ProgramSettings, FirstStartAsksInTheReducedLayoutAndRefusesAnUnlistedName) {
  SettingsRun r;
  // The checks run inside start(), from the dialog's event loop. Without this flag the test would
  // pass them over silently if the dialog never came.
  bool checked = false;
  whenLanguageIsAsked(*r.program, [&](F8& f8) {
    EXPECT_TRUE(f8.isModal());
    EXPECT_FALSE(f8.fraDisplay->isVisible());
    EXPECT_FALSE(f8.fraHotkeys->isVisible());
    EXPECT_TRUE(f8.fraMustSL->isVisible());
    EXPECT_EQ(f8.fraMustSL->title(), "Neuer Start / 1st use");
    EXPECT_EQ(f8.fraSelectLang->geometry().top(), 150);
    EXPECT_EQ(f8.comSelectLang->text(), "Sprache wählen / Select Language:");
    EXPECT_EQ(f8.comSelectLang->listCount(), 2);
    EXPECT_TRUE(f8.lblmustSL->text().contains("zum ersten Mal"));
    EXPECT_TRUE(f8.lblmustSL->text().contains("for the first time"));
    // The prompt itself is no language.
    QTest::mouseClick(f8.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(f8.isVisible());
    // The name must match in case too: "english" is refused and the dialog stays open.
    chooseLanguage(f8, "english");
    EXPECT_TRUE(f8.isVisible());
    chooseLanguage(f8, "English");
    checked = true;
  });
  r.program->start();
  ASSERT_TRUE(checked);
  // One box for the untouched prompt and one for "english"; the accepted "English" adds none.
  ASSERT_EQ(r.platform.boxes.shown.size(), 2u);
  EXPECT_EQ(r.platform.boxes.shown[0].text, "Bitte Sprache auswählen\r\nPlease select language");
  EXPECT_EQ(r.platform.boxes.shown[0].title, "");
  const GameState& s = *r.state;
  EXPECT_EQ(s.LanguageNames[0], "English");
  EXPECT_EQ(s.UiText[1], "&Game");
  EXPECT_EQ(s.UiText[118], "&Roll the dice!");
  // The normal layout is back for the next opening.
  F8& f8 = *r.program->f8;
  EXPECT_FALSE(f8.isVisible());
  EXPECT_FALSE(f8.firstRunLayout());
  EXPECT_FALSE(f8.fraDisplay->isHidden());
  EXPECT_TRUE(f8.fraMustSL->isHidden());
  EXPECT_EQ(f8.fraSelectLang->geometry().top(), 336);
  EXPECT_TRUE(r.program->f1->formEnabled());
}

TEST(ProgramSettings, ClockMenuCaptionFollowsTheClock) {
  SettingsRun r;
  writeProgramFile(r.platform, SettingsFileName, settingsWith("English"));
  r.program->start();
  // The state is set directly, without the clock command, so LoadLanguage has to run again before
  // the menu caption can follow it.
  r.state->ClockRunning = Yes;
  r.program->LoadLanguage();
  EXPECT_EQ(r.caption("mnuExtraClock"), "Stop &clock");
  r.state->ClockRunning = No;
  r.program->LoadLanguage();
  EXPECT_EQ(r.caption("mnuExtraClock"), "Start &clock");
}

TEST(ProgramSettings, FirstRunClosedThroughItsFrameLeavesTheDesignCaptions) {
  SettingsRun r;
  whenLanguageIsAsked(*r.program, [](F8& f8) { f8.close(); });
  r.program->start();
  // "Select" stands in the language slot while no language is chosen; no texts were loaded, so the
  // menus keep the captions they were designed with.
  EXPECT_EQ(r.state->LanguageNames[0], "Select");
  EXPECT_EQ(r.caption("mnuFile"), "&Spiel");
  EXPECT_TRUE(r.state->UiText[1].empty());
  EXPECT_TRUE(r.program->f1->formEnabled());
  EXPECT_FALSE(r.program->f8->firstRunLayout());
  EXPECT_FALSE(r.program->f8->fraDisplay->isHidden());
  // The question comes back at the next start.
  SettingsRun again;
  bool asked = false;
  whenLanguageIsAsked(*again.program, [&](F8& f8) {
    asked = true;
    chooseLanguage(f8, "Deutsch");
  });
  again.program->start();
  EXPECT_TRUE(asked);
}

TEST(ProgramSettings, LanguageTheFileDoesNotHoldIsAskedAgain) {
  SettingsRun r;
  // The settings name a language that the language file has no block for, so start-up must ask as
  // on a first run instead of keeping the name.
  writeProgramFile(r.platform, SettingsFileName, settingsWith("Klingonisch"));
  bool asked = false;
  whenLanguageIsAsked(*r.program, [&](F8& f8) {
    asked = true;
    chooseLanguage(f8, "Deutsch");
  });
  r.program->start();
  EXPECT_TRUE(asked);
  EXPECT_EQ(r.state->LanguageNames[0], "Deutsch");
}

TEST(ProgramSettings, MissingLanguageFileIsReportedOnceInBothLanguages) {
  // No answer is arranged here, since without a language file there is nothing to choose from and
  // start() must return without opening the dialog.
  SettingsRun r(false);
  r.program->start();
  ASSERT_EQ(r.platform.boxes.shown.size(), 1u);
  EXPECT_NE(r.platform.boxes.shown[0].text.find("Sprachdatei"), std::string::npos);
  EXPECT_NE(r.platform.boxes.shown[0].text.find("language file"), std::string::npos);
  EXPECT_EQ(r.caption("mnuFile"), "&Spiel");
  EXPECT_EQ(r.program->f8->windowTitle(), "Anzeigeoptionen");
  r.program->LoadLanguage();
  // Loading again adds no second box: the notice comes once per program run.
  EXPECT_EQ(r.platform.boxes.shown.size(), 1u);
  // Without a listed language the settings dialog still closes with OK.
  r.program->mnuExtraSettings_Click();
  QTest::mouseClick(r.program->f8->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(r.program->f8->isVisible());
  EXPECT_TRUE(r.program->f1->formEnabled());
  EXPECT_EQ(r.state->LanguageNames[0], "Select");
}

// The shipped language file as UTF-16 with its byte order mark, as an editor may save it.
std::string shippedLanguageFileAsUtf16() {
  // The lines come back without their ends, so CR LF is added again to each one after the byte
  // order mark.
  const auto lines = ReadTextLines(KOLVA_DATA "/language.ini");
  QString text = QChar(0xFEFF);
  for (const auto& l : lines.value()) text += QString::fromStdString(l) + "\r\n";
  // The size counts 16-bit units, so the byte length is twice that. The bytes are copied into the
  // returned string before the local text goes away.
  return {reinterpret_cast<const char*>(text.utf16()),
          static_cast<std::size_t>(text.size()) * sizeof(char16_t)};
}

// A file that exists but holds no usable block is reported like a missing one, and the windows
// keep their design captions instead of empty ones.
TEST(ProgramSettings, LanguageFileWithoutAUsableBlockIsReportedAsMissing) {
  std::string binary;
  // 37 is odd, so the step visits each of the 256 byte values once before repeating, and 512
  // rounds give each value exactly twice, zero bytes included. The sequence begins 11, 48, 85.
  for (int i = 0; i < 512; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
  // The missing file must stay first: its notice becomes the reference text for the cases after
  // it. The last two cases name languages but give no texts for them.
  const std::optional<std::string> cases[] = {
      std::nullopt,  // missing
      "",
      binary,
      shippedLanguageFileAsUtf16(),
      "#LANGUAGE\r\n",
      "#LANGUAGE\r\nDeutsch\r\n",
      "#LANGUAGE\r\nDeutsch\r\n#LANGUAGE\r\nEnglish",
  };
  std::string missingNotice;
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes ? std::to_string(bytes->size()) + " bytes" : "missing");
    SettingsRun r(false);
    if (bytes) writeProgramFile(r.platform, "language.ini", *bytes);
    // A language is named in the settings, so what start-up does next depends on the language file
    // alone.
    writeProgramFile(r.platform, SettingsFileName, settingsWith("Deutsch"));
    bool asked = false;
    // Expected never to run. It closes the dialog all the same, so a question asked by mistake
    // fails the check below instead of blocking start().
    whenLanguageIsAsked(*r.program, [&](F8& f8) {
      asked = true;
      f8.close();
    });
    r.program->start();
    EXPECT_FALSE(asked);
    const auto& boxes = r.platform.boxes.shown;
    // A non-fatal check, so the remaining cases still run; the next line therefore has to cope
    // with an empty list.
    EXPECT_EQ(boxes.size(), 1u);
    const std::string notice = boxes.empty() ? "" : boxes[0].text;
    if (!bytes) missingNotice = notice;
    EXPECT_EQ(notice, missingNotice);
    EXPECT_EQ(r.caption("mnuFile"), "&Spiel");
    EXPECT_EQ(r.program->f8->windowTitle(), "Anzeigeoptionen");
    // Text 101 is the question asked at quit; it is empty because no block was loaded.
    EXPECT_TRUE(r.state->UiText[101].empty());
    EXPECT_TRUE(r.program->f1->formEnabled());
  }
  EXPECT_NE(missingNotice.find("Sprachdatei"), std::string::npos);
  EXPECT_NE(missingNotice.find("language file"), std::string::npos);
}

TEST(ProgramSettings, QuitWritesTheFileAfterYesAndNothingAfterNo) {
  SettingsRun r;
  writeProgramFile(r.platform, SettingsFileName, settingsWith("Deutsch"));
  r.program->start();
  const std::string before = slurp(r.file(SettingsFileName));
  // Changed in memory only, so a file written in spite of the No would differ from the bytes read
  // before.
  r.state->Players[1].Name = "Jörg";
  r.program->mnuFileQuit_Click();  // no answer queued: No, the default
  EXPECT_EQ(slurp(r.file(SettingsFileName)), before);
  EXPECT_EQ(r.platform.system.endCount, 0);
  ASSERT_EQ(r.platform.boxes.shown.size(), 1u);
  EXPECT_EQ(r.platform.boxes.shown[0].text, r.state->text(101));
  EXPECT_EQ(r.platform.boxes.shown[0].title, "Programm beenden");
  EXPECT_EQ(r.platform.boxes.shown[0].buttons, MsgButtons::YesNo);

  // Clears the check box in the dialog, not the state, so the later "NEIN" shows that quitting
  // takes this value from the box.
  r.program->f8->cbxShowPlayerTime->setValue(0);
  r.platform.boxes.answers.push_back(MsgAnswer::Yes);
  r.program->mnuFileQuit_Click();
  EXPECT_EQ(r.platform.system.endCount, 1);
  const auto lines = ReadTextLines(r.file(SettingsFileName));
  ASSERT_TRUE(lines);
  // The 0 among the box values is the player-time box cleared above; the other two boxes are still
  // set.
  EXPECT_EQ(*lines, SettingsLines(*r.state, {1, 0, 1}));
  // Indexes count from 0: the 13th line holds player 1's name, the 29th the language and the 37th
  // the player-time switch.
  EXPECT_EQ((*lines)[12], "Jörg");
  EXPECT_EQ((*lines)[28], "Deutsch");
  EXPECT_EQ((*lines)[36], "NEIN");
}

TEST(ProgramSettings, FailedWriteAtQuitKeepsTheOldFileSaysSoAndStillEnds) {
  SettingsRun r;
  writeProgramFile(r.platform, SettingsFileName, settingsWith("English"));
  r.program->start();
  const std::string before = slurp(r.file(SettingsFileName));
  r.platform.boxes.answers.push_back(MsgAnswer::Yes);
  {
    // As on a full disk: the 39 lines do not fit.
    const kolva::testing::FileSizeLimit fullDisk(100);
    r.program->mnuFileQuit_Click();
  }
  // The old file must survive byte for byte, so a save may not empty or overwrite it before the
  // new content is known to fit.
  EXPECT_EQ(slurp(r.file(SettingsFileName)), before);
  // The first box is the quit question, the second the notice of the failed save.
  ASSERT_EQ(r.platform.boxes.shown.size(), 2u);
  EXPECT_NE(r.platform.boxes.shown[1].text.find("nicht gespeichert"), std::string::npos);
  EXPECT_NE(r.platform.boxes.shown[1].text.find("could not be saved"), std::string::npos);
  // A failed save does not hold the program back: the Yes still ends it.
  EXPECT_EQ(r.platform.system.endCount, 1);
}

TEST(ProgramSettings, SettingsFileAtStartUp) {
  SettingsRun r;
  writeProgramFile(r.platform, SettingsFileName,
                   "AutoHG=NEIN\r\nHG=3\r\n#HOTKEYS\r\nA\r\nB\r\nC\r\nD\r\n#TIME\r\nNEIN\r\nJA\r\n"
                   "#CONTRAST\r\n0\r\n#LANGUAGE\r\nDeutsch\r\n");
  r.program->start();
  const GameState& s = *r.state;
  EXPECT_EQ(s.BackgroundSet, 3);
  EXPECT_TRUE(r.program->f1->surface->picturePath().endsWith("img/see_back.jpg"));
  EXPECT_TRUE(r.program->f1->picInfoLine->picturePath().endsWith("img/see_last6.jpg"));
  // Element 0 stays 0 and the four hotkeys fill 1 to 4 as character codes. The window controls
  // count from 0, so control 0 shows the "A" held in element 1.
  EXPECT_EQ(s.EventHotkeys, (std::array<std::int16_t, 5>{0, 'A', 'B', 'C', 'D'}));
  for (int i = 0; i < 4; ++i) {
    const QString letter(QChar('A' + i));
    EXPECT_EQ(r.program->f7->lblHotkeyShow[static_cast<std::size_t>(i)]->text(), letter);
    EXPECT_EQ(r.program->f8->txtEWHotkey[static_cast<std::size_t>(i)]->text(), letter);
  }
  // The two lines after #TIME are the game time and then the player time, here NEIN and JA.
  EXPECT_EQ(s.GameTimeVisible, No);
  EXPECT_EQ(r.program->f8->cbxShowGameTime->value(), 0);
  EXPECT_EQ(s.PlayerTimeVisible, Yes);
  EXPECT_EQ(s.RedGreenContrast, 0);
  EXPECT_EQ(r.program->f8->cbxRedGreen->value(), 0);
}

TEST(ProgramSettings, ReadingErrorLoadsNoPictureSet) {
  SettingsRun r;
  // The #PLR6 block has no lines after its heading, so reading fails at the end of the file, after
  // the other values were taken.
  writeProgramFile(r.platform, SettingsFileName,
                   "AutoHG=NEIN\r\nHG=2\r\n#LANGUAGE\r\nDeutsch\r\n#PLR6\r\n");
  r.program->start();
  EXPECT_EQ(r.state->AutoBackground, 0);
  // The values read before the error are kept, so the state says set 2 while the main window still
  // shows the base picture.
  EXPECT_EQ(r.state->BackgroundSet, 2);
  EXPECT_EQ(r.state->LanguageNames[0], "Deutsch");
  EXPECT_TRUE(r.program->f1->surface->picturePath().endsWith("img/basis_back.jpg"));
}

TEST(ProgramSettings, PictureSetLoadOrderAndStopAtAMissingPicture) {
  // The pictures are left out because the test needs a folder of its own from which one can be
  // missing; the usual img folder is only a link to the shipped data.
  SettingsRun r(true, false);
  const QDir data(QStringLiteral(KOLVA_DATA "/img"));
  const QDir img(QString::fromStdString(r.file("img")));
  QDir().mkpath(img.path());
  for (const QString& name : data.entryList({"*.jpg"}))
    if (name != "sr_s3.jpg") QFile::copy(data.filePath(name), img.filePath(name));
  Program& p = *r.program;
  // Loading the complete set 1 first gives each control a known picture, so what the broken set 2
  // did not reach can be told by its "basis" name.
  ASSERT_TRUE(p.LoadBackgroundSet(1));
  EXPECT_FALSE(p.LoadBackgroundSet(2));
  // The set number is stored even though the loading stopped part way.
  EXPECT_EQ(r.state->BackgroundSet, 2);
  EXPECT_TRUE(p.f1->surface->picturePath().endsWith("sr_back.jpg"));
  EXPECT_TRUE(p.f1->picW->picturePath().endsWith("sr_picw.jpg"));
  // The order is background, chart area, panels by slot, then the last-six line. With the picture
  // of slot 3 missing, panel 2 is new while panel 3 and the line keep set 1.
  EXPECT_TRUE(p.f1->picSP[1]->picturePath().endsWith("sr_s2.jpg"));
  EXPECT_TRUE(p.f1->picSP[2]->picturePath().endsWith("basis_s3.jpg"));
  EXPECT_TRUE(p.f1->picInfoLine->picturePath().endsWith("basis_last6.jpg"));
  // Numbers that name no set change nothing.
  EXPECT_TRUE(p.LoadBackgroundSet(4));
  EXPECT_TRUE(p.LoadBackgroundSet(0));
  EXPECT_EQ(r.state->BackgroundSet, 2);
  ASSERT_TRUE(p.LoadBackgroundSet(3));
  EXPECT_TRUE(p.f1->picInfoLine->picturePath().endsWith("see_last6.jpg"));
}

TEST(ProgramSettings, LargePicturesAreHeldOnlyAsFarAsTheirControlsShowThem) {
  // Without false here, img would be a link to the shipped pictures, and saving the photos below
  // would write over them.
  SettingsRun r(true, false);
  const QDir img(QString::fromStdString(r.file("img")));
  QDir().mkpath(img.path());
  // Larger than the main window in both directions, as a user's own photo would be.
  QImage photo(700, 600, QImage::Format_RGB32);
  // The colour depends on both coordinates, so a scaled or shifted picture shows up in the
  // comparison. Only the low 8 bits count: pixel (300, 10) gets red 44, green 10 and blue 38.
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, x ^ y));
  GameState set1;
  set1.BackgroundSet = BackgroundBase;
  std::vector<std::string> files;
  for (const BackgroundPicture& picture : BackgroundSetPictures(BackgroundBase))
    files.push_back(picture.file);
  // The leader's variants are the ones written, since at equal points all six panels ask for
  // those.
  for (int slot = 1; slot <= 6; ++slot) files.push_back(PanelPictureFile(set1, slot, true));
  for (const std::string& name : files)
    ASSERT_TRUE(photo.save(QString::fromStdString(r.file(name)), "JPEG"));
  QImage whole;
  // JPEG loses detail, so the expected pixels come from a saved file and not from the photo in
  // memory. One file serves for all, as each was saved from the same image in the same way.
  ASSERT_TRUE(whole.load(QString::fromStdString(r.file(files[0]))));
  writeProgramFile(r.platform, SettingsFileName, settingsWith("Deutsch"));
  r.program->start();
  // Start-up loads set 1 and redraws the panels, where all slots lead at equal points.
  F1& f1 = *r.program->f1;
  std::vector<PictureArea*> areas = {f1.surface, f1.picW, f1.picInfoLine};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_TRUE(
        f1.picSP[k]->picturePath().endsWith("basis_s" + QString::number(k + 1) + "_high.jpg"))
        << k;
    areas.push_back(f1.picSP[k]);
  }
  for (PictureArea* a : areas) {
    SCOPED_TRACE(a->objectName().toStdString());
    // The held picture is exactly as large as its control and equals the top left part of the
    // photo, cut and not scaled.
    EXPECT_EQ(a->picture().size(), a->size());
    EXPECT_EQ(a->picture().toImage().convertToFormat(QImage::Format_RGB32),
              whole.copy(QRect(QPoint(0, 0), a->size())).convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
}  // namespace kolva
