// The settings dialog driven by keys and clicks: hotkey boxes, victory box, background, OK.
#include "window/f8_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

#include "forms/fake_platform.h"
#include "program_settings_support.h"
#include "record/settings_file.h"
#include "window/f1_main_window.h"
#include "window/f7_dice_entry.h"
#include "window/program.h"

namespace kolva {
namespace {

// The program started in a language, with the dialog opened from the menu.
struct OpenDialog {
  // Declared before the program, as is the state, because members are destroyed in reverse order
  // and the program works on both until its end.
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;
  // Points to the program's own dialog and is not owned here, so it is good only while the program
  // lives.
  F8* f8 = nullptr;
  // The order matters: the settings file naming the language has to exist before start(), or
  // start() stops to ask for one. The menu handler then opens the dialog as a user would.
  explicit OpenDialog(const std::string& language = "Deutsch") {
    prepareProgramFolder(platform);
    writeProgramFile(platform, SettingsFileName, "#LANGUAGE\r\n" + language + "\r\n");
    program = std::make_unique<Program>(*state, platform);
    program->start();
    f8 = program->f8;
    program->mnuExtraSettings_Click();
  }
  TextBox& hotkey(int i) { return *f8->txtEWHotkey[static_cast<std::size_t>(i)]; }
};

// Types each character as a key press and release with its text, umlauts included.
void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    // Qt's key codes for Latin-1 letters equal their upper-case code points, so "ä" gives the code
    // of "Ä". The text sent along keeps its case, which leaves the upper-casing to the box under
    // test.
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
  }
}

// Types over the whole text; an empty text is a Backspace over it.
void retype(TextBox& box, const QString& keys) {
  box.setFocus();
  box.selectAll();
  // With no characters to type, typeText() would send no event at all and the old text would stay
  // selected but unchanged.
  if (keys.isEmpty()) QTest::keyClick(&box, Qt::Key_Backspace);
  typeText(&box, keys);
}

// A click on a check box's square.
void tick(CheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
}

TEST(F8Settings, OpeningFillsTheControlsFromTheOptions) {
  OpenDialog d;
  EXPECT_TRUE(d.f8->isVisible());
  EXPECT_FALSE(d.program->f1->formEnabled());
  EXPECT_EQ(d.f8->windowTitle(), "Einstellungen");
  EXPECT_EQ(d.f8->cbxLastSix->value(), 1);
  EXPECT_EQ(d.f8->chkHGAuto->value(), 1);
  EXPECT_FALSE(d.f8->cmbHG->isEnabled());
  EXPECT_FALSE(d.f8->lblHG->isEnabled());
  EXPECT_EQ(d.f8->txtSieger->text(), "10");
  EXPECT_EQ(d.f8->comSelectLang->text(), "Deutsch");
  EXPECT_EQ(d.f8->cmbHG->text(), "Basisspiel");
}

TEST(F8Settings, OpeningWithoutALanguageShowsThePrompt) {
  OpenDialog d;
  // Entry 0 is the name of the language in use. With "Select" there, opening the dialog again
  // shows the bilingual prompt instead of a language name.
  d.state->LanguageNames[0] = "Select";
  d.program->mnuExtraSettings_Click();
  EXPECT_EQ(d.f8->comSelectLang->text(), "Sprache wählen / Select Language:");
}

TEST(F8Settings, HotkeyBoxesKeepOneUpperCaseLetter) {
  OpenDialog d;
  TextBox& box = d.hotkey(0);
  retype(box, "p");
  EXPECT_EQ(box.text(), "P");
  EXPECT_TRUE(d.f8->cmdOK->isEnabled());
  // Moves the cursor behind the P without selecting it. The x would then be a second letter and is
  // refused, whereas typed over a selection it would replace the P.
  box.end(false);
  QTest::keyClicks(&box, "x");
  EXPECT_EQ(box.text(), "P");
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "");
  EXPECT_FALSE(d.f8->cmdOK->isEnabled());
  QApplication::clipboard()->setText("xyz");
  // Pasting does not go through single key presses, yet the same rule holds: of "xyz" the first
  // letter stays, in upper case.
  box.paste();
  EXPECT_EQ(box.text(), "X");
  EXPECT_TRUE(d.f8->cmdOK->isEnabled());
  // A digit or an umlaut is kept in the box but blocks OK, so what the box accepts is wider than
  // what can be confirmed. Box 0 still holds X, which leaves this box as the one that decides.
  retype(d.hotkey(3), "7");
  EXPECT_EQ(d.hotkey(3).text(), "7");
  EXPECT_FALSE(d.f8->cmdOK->isEnabled());
  retype(d.hotkey(3), "ä");
  EXPECT_EQ(d.hotkey(3).text(), "Ä");
  EXPECT_FALSE(d.f8->cmdOK->isEnabled());
  retype(d.hotkey(3), "s");
  EXPECT_TRUE(d.f8->cmdOK->isEnabled());
}

TEST(F8Settings, VictoryBoxFallsBackToTheGameTypesTarget) {
  struct Case {
    std::int16_t gameType;
    const char* typed;
    const char* shown;
    int target;
  };
  // Empty, non-numeric or too large input falls back to the game type's target, 10 or 13, while 0
  // is accepted. The comma is the decimal sign and halves round to the even number: "2,5" gives 2
  // and "3,5" gives 4, with the text left as typed.
  const Case cases[] = {
      {GameTypeBase, "", "10", 10},    {GameTypeStaedteRitter, "", "13", 13},
      {GameTypeBase, "x", "10", 10},   {GameTypeBase, "15", "15", 15},
      {GameTypeBase, "0", "0", 0},     {GameTypeBase, "2,5", "2,5", 2},
      {GameTypeBase, "3,5", "3,5", 4}, {GameTypeStaedteRitter, "99999", "13", 13}};
  // One dialog serves all rows, so each row starts with the previous row's text in the box and
  // relies on retype() selecting it.
  OpenDialog d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    d.state->GameType = c.gameType;
    retype(*d.f8->txtSieger, c.typed);
    EXPECT_EQ(d.f8->txtSieger->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(d.state->VictoryTarget, c.target);
  }
  // A lone minus sign is no number, so a negative target can only be pasted; any key then
  // takes it as it is.
  QApplication::clipboard()->setText("-4");
  d.f8->txtSieger->selectAll();
  d.f8->txtSieger->paste();
  // End changes no text; it is there to provide the key event on which the pasted value is taken
  // over.
  QTest::keyClick(d.f8->txtSieger, Qt::Key_End);
  EXPECT_EQ(d.state->VictoryTarget, -4);
}

TEST(F8Settings, WinnerBoxEnablesTheVictoryBoxAtOnceTheOptionAtOk) {
  OpenDialog d;
  tick(d.f8->cbxSieger);
  EXPECT_FALSE(d.f8->txtSieger->isEnabled());
  // Clearing the box greys out the target at once, but the option itself keeps its old value until
  // OK is clicked.
  EXPECT_EQ(d.state->WinnerDetection, Yes);
  QTest::mouseClick(d.f8->cmdOK, Qt::LeftButton);
  EXPECT_EQ(d.state->WinnerDetection, No);
}

TEST(F8Settings, AutomaticBackgroundFollowsTheGame) {
  OpenDialog d;
  d.state->GameType = GameTypeStaedteRitter;
  d.state->SeefahrerGame = 1;
  tick(d.f8->chkHGAuto);  // clear
  EXPECT_EQ(d.state->AutoBackground, 0);
  EXPECT_TRUE(d.f8->cmbHG->isEnabled());
  EXPECT_EQ(d.state->BackgroundSet, 1);
  tick(d.f8->chkHGAuto);  // tick
  EXPECT_EQ(d.state->AutoBackground, 1);
  EXPECT_EQ(d.f8->cmbHG->text(), "Seefahrer");
  // SeefahrerGame outweighs the game type: with both set, the choice is set 3 and not the one for
  // GameTypeStaedteRitter.
  EXPECT_EQ(d.state->BackgroundSet, 3);
  EXPECT_TRUE(d.program->f1->surface->picturePath().endsWith("img/see_back.jpg"));
  EXPECT_FALSE(d.f8->cmbHG->isEnabled());
}

TEST(F8Settings, BackgroundListChoiceLoadsAtOnceTypingLoadsNothing) {
  OpenDialog d;
  tick(d.f8->chkHGAuto);  // clear: the set shown stays
  EXPECT_EQ(d.state->BackgroundSet, 1);
  // List positions count from 0 and background sets from 1, so position 1 loads set 2.
  d.f8->cmbHG->setListIndex(1);
  EXPECT_EQ(d.state->BackgroundSet, 2);
  EXPECT_TRUE(d.program->f1->picW->picturePath().endsWith("img/sr_picw.jpg"));
  QLineEdit* edit = d.f8->cmbHG->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, "seefahrer");
  EXPECT_EQ(d.state->BackgroundSet, 2);
  edit->selectAll();
  // The comparison is case-sensitive: "seefahrer" left set 2 in place, but text equal to an entry
  // selects that entry's set.
  QTest::keyClicks(edit, "Seefahrer");
  EXPECT_EQ(d.state->BackgroundSet, 3);
}

TEST(F8Settings, ContrastAndClockBoxesActAtOnce) {
  OpenDialog d;
  tick(d.f8->cbxRedGreen);
  // No OK click follows in this test: these three options change in the state with the tick
  // itself, unlike the winner option.
  EXPECT_EQ(d.state->RedGreenContrast, 0);
  tick(d.f8->cbxShowGameTime);
  EXPECT_EQ(d.state->GameTimeVisible, No);
  tick(d.f8->cbxShowPlayerTime);
  EXPECT_EQ(d.state->PlayerTimeVisible, No);
}

TEST(F8Settings, UnlistedLanguageIsRefusedWithTheOptionsAlreadyApplied) {
  OpenDialog d;
  tick(d.f8->cbxLastSix);
  retype(d.hotkey(1), "q");
  QLineEdit* edit = d.f8->comSelectLang->lineEdit();
  edit->selectAll();
  // The lower-case spelling does not match the listed "English", so OK has to refuse it.
  QTest::keyClicks(edit, "english");
  QTest::mouseClick(d.f8->cmdOK, Qt::LeftButton);
  ASSERT_FALSE(d.platform.boxes.shown.empty());
  const ShownBox& box = d.platform.boxes.shown.back();
  EXPECT_EQ(box.text, "Bitte Sprache auswählen\r\nPlease select language");
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(box.title, "");
  EXPECT_TRUE(d.f8->isVisible());
  EXPECT_FALSE(d.program->f1->formEnabled());
  // OK copies the options before it looks at the language, so these changes remain although the
  // dialog stays open with the old language.
  EXPECT_EQ(d.state->LastSixVisible, No);
  // Hotkeys count from 1 in the state and boxes from 0, so box 1 fills entry 2, while the dice
  // dialog's label has the box's own index.
  EXPECT_EQ(d.state->EventHotkeys[2], 'Q');
  EXPECT_EQ(d.program->f7->lblHotkeyShow[1]->text(), "Q");
  EXPECT_EQ(d.state->LanguageNames[0], "Deutsch");
}

TEST(F8Settings, OkSwitchesTheLanguageAndCloses) {
  OpenDialog d;
  QLineEdit* edit = d.f8->comSelectLang->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, "English");
  QTest::mouseClick(d.f8->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(d.f8->isVisible());
  EXPECT_TRUE(d.program->f1->formEnabled());
  EXPECT_EQ(d.state->LanguageNames[0], "English");
  EXPECT_EQ(d.f8->windowTitle(), "Settings");
  ASSERT_EQ(d.f8->cmbHG->listCount(), 3);
  EXPECT_EQ(d.f8->cmbHG->entry(2), "Seafarers");
  // The list text is set again at the next opening.
  d.program->mnuExtraSettings_Click();
  EXPECT_EQ(d.f8->cmbHG->text(), "Base game");
}

TEST(F8Settings, ClosedThroughItsFrameEnablesTheMainWindow) {
  OpenDialog d;
  d.f8->close();
  EXPECT_FALSE(d.f8->isVisible());
  EXPECT_TRUE(d.program->f1->formEnabled());
}

// The dialog in both layouts and both languages, for people to look at.
TEST(F8Settings, Screenshots) {
  for (const char* language : {"Deutsch", "English"}) {
    OpenDialog d(language);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.f8));
    QDir().mkpath(KOLVA_SHOTS);
    const QString tag = QString::fromLatin1(language).toLower();
    EXPECT_TRUE(d.f8->grab().save(QDir(KOLVA_SHOTS).filePath("f8_settings_" + tag + ".png")));
    d.f8->setFirstRunLayout(true);
    EXPECT_TRUE(
        d.f8->grab().save(QDir(KOLVA_SHOTS).filePath("f8_settings_first_run_" + tag + ".png")));
  }
  // The real first start, before any language is loaded.
  FakePlatform platform;
  // No settings file is written this time, which is what makes start() ask for a language.
  prepareProgramFolder(platform);
  GameState state;
  Program program(state, platform);
  bool shot = false;
  // Has to be set up before start(), because the question comes up inside that call. If it never
  // comes, shot stays false and the last check fails.
  whenLanguageIsAsked(program, [&](F8& f8) {
    shot = f8.grab().save(QDir(KOLVA_SHOTS).filePath("f8_settings_first_start.png"));
    chooseLanguage(f8, "Deutsch");
  });
  program.start();
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace kolva
