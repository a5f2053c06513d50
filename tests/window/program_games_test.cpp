// The load and save commands with their file dialog, LoadGame and SaveGame, and screenshots.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "../record/saved_game_test_game.h"
#include "../record/test_files.h"
#include "forms/qt_platform.h"
#include "program_games_test_env.h"
#include "record/language_file.h"
#include "record/line_text.h"
#include "record/saved_game.h"
#include "shoot.h"
#include "window/f20_new_game.h"
#include "window/f6_game_info.h"

namespace kolva {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::FixturePath;
using testing::GamesProgram;

// Drives the load and save commands of a complete program whose file dialogs and message boxes are
// fakes. A test queues the dialogs' answers in files.next, runs a command or calls LoadGame or
// SaveGame directly, then reads the recorded requests in files.opened, files.saved and
// boxes.shown. Files are made in the program's own folder, from fixtures or from bytes built in
// the test. Comparing game() before and after shows whether a refused, cancelled or failed command
// left the game as it was.
struct Games : ::testing::Test {
  GamesProgram g;
  // These references point into g, so g has to be declared before them: members are initialised in
  // the order of their declaration.
  FakeFileDialogs& files = g.platform.files;
  FakeMessageBoxes& boxes = g.platform.boxes;

  // Tests load and save this copy, so the shared fixture itself is never written to. An earlier
  // copy of the same name is replaced.
  std::string copyFixture(const std::string& name) {
    const std::string to = g.folder() + "/" + name;
    fs::copy_file(FixturePath(name), to, fs::copy_options::overwrite_existing);
    return to;
  }
  // Binary mode keeps "\r\n" and damaged content byte for byte. The stream is a temporary that
  // closes at the end of its statement, so the file is complete before its path is returned.
  std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string to = g.folder() + "/" + name;
    std::ofstream(to, std::ios::binary) << bytes;
    return to;
  }
  // The game as a saved file holds it, to tell whether a load changed anything.
  std::vector<std::string> game() { return SavedGameLines(g.s()); }
};

TEST_F(Games, LoadCommandOffersSavedGamesAndAllFiles) {
  // An empty optional is the answer of a user who cancels the dialog.
  files.next.push_back(std::nullopt);
  const auto before = game();
  g.program->mnuFileLoad_Click();
  ASSERT_EQ(files.opened.size(), 1u);
  const FileDialogRequest& r = files.opened[0];
  // The filter alternates a shown name and its pattern, separated by "|", so this one describes
  // two choices.
  EXPECT_EQ(r.filter, g.s().text(109) + " (*.kvr)|*.kvr|" + g.s().text(110) + " (*.*)|*.*");
  EXPECT_EQ(r.title, PlainCaption(g.s().text(3)));  // "Öffnen", without "&" and "..."
  EXPECT_EQ(r.initialFolder, g.folder());
  EXPECT_EQ(r.fileName, "");
  // Cancelled: nothing read, nothing said.
  EXPECT_EQ(game(), before);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(g.f1().formEnabled());
}

// "*.*" needs a dot in the name on this platform; a game saved without extension must still
// be listed under "all files", whose name stays as the language file gives it.
TEST_F(Games, AllFilesInTheQtOpenDialogListsANameWithoutExtension) {
  g.program->mnuFileLoad_Click();
  ASSERT_EQ(files.opened.size(), 1u);
  // The fake only records the request. The same request is turned into a real Qt dialog here to
  // see what Qt makes of the filter.
  const auto dialog = makeFileDialog(files.opened[0], QFileDialog::AcceptOpen);
  // Qt takes the last brackets as the pattern and hides them in the list, so the pattern is added
  // behind a name that already ends in brackets. For all files the pattern becomes "*" while the
  // name still reads "(*.*)".
  EXPECT_EQ(dialog->nameFilters(),
            QStringList({"Kolva-Spiele (*.kvr) (*.kvr)", "Alle Dateien (*.*) (*)"}));
  auto* shown = dialog->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->count(), 2);
  EXPECT_EQ(shown->itemText(0), "Kolva-Spiele (*.kvr)");
  EXPECT_EQ(shown->itemText(1), "Alle Dateien (*.*)");

  auto* model = dialog->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(QDir::match(model->nameFilters(), "spiel"));
  EXPECT_TRUE(QDir::match(model->nameFilters(), "spiel.kvr"));
  // Choosing the second filter must reach the file model too, since that decides which names are
  // listed. Before this, "spiel" was filtered out.
  dialog->selectNameFilter(dialog->nameFilters().at(1));
  EXPECT_TRUE(QDir::match(model->nameFilters(), "spiel"));
  EXPECT_TRUE(QDir::match(model->nameFilters(), "spiel.kvr"));
}

// Each command is triggered once from the menu and once from the toolbar, so two recorded requests
// of each kind prove that both ways lead to it. Buttons 1 and 4 open program windows instead of
// file dialogs and are checked by visibility.
TEST_F(Games, MenuItemsAndToolbarButtonsOpenTheSameDialogs) {
  g.f1().mnuFileLoad->trigger();
  g.f1().tbrButton(2)->trigger();
  g.f1().mnuFileSaveAs->trigger();
  g.f1().tbrButton(3)->trigger();
  ASSERT_EQ(files.opened.size(), 2u);
  ASSERT_EQ(files.saved.size(), 2u);
  EXPECT_EQ(files.opened[0].filter, files.opened[1].filter);
  EXPECT_EQ(files.saved[0].title, files.saved[1].title);
  g.f1().tbrButton(1)->trigger();
  EXPECT_TRUE(g.program->f20->isVisible());
  g.program->f20->cmdCancel->click();
  g.f1().tbrButton(4)->trigger();
  EXPECT_TRUE(g.program->f6->isVisible());
}

// The known game is the one the version 31 fixture holds, so the written file can be compared with
// it byte for byte. The path has no extension, and none may be added.
TEST_F(Games, SaveCommandWritesTheNameAsTyped) {
  testing::MakeKnownGame(g.s());
  const std::string path = g.folder() + "/abend";
  files.next.push_back(path);
  g.program->mnuFileSaveAs_Click();
  ASSERT_EQ(files.saved.size(), 1u);
  const FileDialogRequest& r = files.saved[0];
  EXPECT_EQ(r.filter, g.s().text(109) + " (*.kvr)|*.kvr");
  EXPECT_EQ(r.title, PlainCaption(g.s().text(4)));
  EXPECT_EQ(r.initialFolder, g.folder());
  EXPECT_FALSE(fs::exists(path + ".kvr"));
  EXPECT_EQ(FileBytes(path), FileBytes(FixturePath("saved_game_v31.kvr")));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Games, OneFileNameIsProposedByBothDialogs) {
  const std::string loaded = copyFixture("saved_game_v30.kvr");
  // One answer is used up per dialog: the first load gets a path and the two dialogs after it are
  // cancelled. Cancelling must not clear the remembered name.
  files.next = {loaded, std::nullopt, std::nullopt, std::nullopt};
  g.program->mnuFileLoad_Click();
  g.program->mnuFileSaveAs_Click();  // cancelled: nothing written
  g.program->mnuFileLoad_Click();    // cancelled: nothing read
  EXPECT_EQ(files.saved.at(0).fileName, loaded);
  EXPECT_EQ(files.opened.at(1).fileName, loaded);
  const std::string saved = g.folder() + "/neu.kvr";
  // A new list replaces any answer still left over. The save now sets the remembered name, and the
  // following load must propose it.
  files.next = {saved, std::nullopt};
  g.program->mnuFileSaveAs_Click();
  g.program->mnuFileLoad_Click();
  EXPECT_EQ(files.opened.at(2).fileName, saved);
  // Neither the cancelled save nor the save under another name may have touched the file loaded
  // first.
  EXPECT_EQ(FileBytes(loaded), FileBytes(FixturePath("saved_game_v30.kvr")));
}

TEST_F(Games, SaveAndLoadGiveTheGameBack) {
  testing::MakeKnownGame(g.s());
  const std::string path = g.folder() + "/rund.kvr";
  ASSERT_TRUE(g.program->SaveGame(path));
  const auto saved = game();
  GamesProgram other;
  // The second program starts with clock values of its own, so that the turn clock's 0 after
  // loading can only come from the load.
  other.s().ClockSeconds = {1, 99};
  ASSERT_TRUE(other.program->LoadGame(path));
  auto expected = saved;
  EXPECT_EQ(SavedGameLines(other.s()), expected);
  EXPECT_EQ(other.s().ClockSeconds[ClockTurn], 0);
  EXPECT_EQ(other.s().PlayerCount, 5);
  EXPECT_FALSE(other.f1().picWurfel[2]->isHidden());  // a knights game shows the event die
}

TEST_F(Games, FileOfNoKnownVersionIsRefusedWithTheStopIcon) {
  const auto before = game();
  const std::string bytes = FileBytes(FixturePath("saved_game_v31.kvr"));
  // Only the first six bytes differ from a file that loads elsewhere in these tests, so the
  // refusal must come from the small letters in the version mark.
  const std::string path = writeFile("klein.kvr", "kvrv31" + bytes.substr(6));
  EXPECT_FALSE(g.program->LoadGame(path));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, g.s().text(102));
  EXPECT_EQ(boxes.shown[0].title, g.s().text(103));
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(game(), before);
}

TEST_F(Games, OldVersionIsAnnouncedThenLoaded) {
  // These values are set beforehand to tell apart what loading this old version replaces and what
  // it leaves: the throw history is cleared, while the title and both clocks stay.
  g.s().GameInfo = {"Vorher", "bleibt"};
  g.s().ClockSeconds = {600, 30};
  for (int k = 1; k <= 3; ++k) g.s().ThrowHistory[k] = {2, 2, 1};
  ASSERT_TRUE(g.program->LoadGame(copyFixture("saved_game_v21.kvr")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, g.s().text(104));
  EXPECT_EQ(boxes.shown[0].title, g.s().text(105));
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(g.s().Players[1].Name, "Otto");
  EXPECT_EQ(g.s().VictoryTarget, 13);
  EXPECT_EQ(g.s().ThrowHistory[1], ThrowRecord{});
  EXPECT_EQ(g.s().GameInfo.Title, "Vorher");
  EXPECT_EQ(g.s().ClockSeconds[ClockGame], 600);
  EXPECT_EQ(g.s().ClockSeconds[ClockTurn], 30);
  EXPECT_FALSE(g.f1().picWurfel[2]->isHidden());
}

// The cases are a file cut short, a line that is no number, and an old version without its end.
// The old one shows two boxes, first the version notice and then the failure, which is why the
// last box is the one examined.
TEST_F(Games, DamagedFileChangesNothingAndSaysSoInBothLanguages) {
  const std::string bytes = FileBytes(FixturePath("saved_game_v31.kvr"));
  const std::string old = FileBytes(FixturePath("saved_game_v24.kvr"));
  struct Case {
    std::string name, bytes;
    bool oldVersionNotice;
  };
  const Case cases[] = {
      {"kurz.kvr", bytes.substr(0, 3000), false},
      {"zahl.kvr", std::string(bytes).replace(bytes.find("\r\n3725\r\n"), 8, "\r\nx\r\n"), false},
      {"alt.kvr", old.substr(0, old.size() - 10), true},  // without its last two lines
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    const auto before = game();
    // The event die belongs to the window and not to the saved lines, so its visibility is
    // compared separately.
    const bool hidden = g.f1().picWurfel[2]->isHidden();
    EXPECT_FALSE(g.program->LoadGame(writeFile(c.name, c.bytes))) << c.name;
    ASSERT_EQ(boxes.shown.size(), c.oldVersionNotice ? 2u : 1u) << c.name;
    const ShownBox& failure = boxes.shown.back();
    EXPECT_NE(failure.text.find("Die Datei konnte nicht gelesen werden"), std::string::npos);
    EXPECT_NE(failure.text.find("The file could not be read"), std::string::npos);
    EXPECT_EQ(failure.icon, MsgIcon::Critical);
    EXPECT_EQ(game(), before) << c.name;
    EXPECT_EQ(g.f1().picWurfel[2]->isHidden(), hidden);
  }
  // The next load works.
  boxes.shown.clear();
  EXPECT_TRUE(g.program->LoadGame(copyFixture("saved_game_v31.kvr")));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Games, MissingBackgroundPictureStopsNeitherTheLoadNorTheRedraws) {
  std::filesystem::remove(g.folder() + "/img/see_back.jpg");
  // None of these three values can survive a complete load and redraw: -7 points, 99 throws and a
  // hidden event die. Each would show that work stopped at the missing picture.
  g.s().VictoryPoints[1] = -7;
  g.s().ThrowCount = 99;
  g.f1().picWurfel[2]->hide();
  ASSERT_TRUE(g.program->LoadGame(copyFixture("saved_game_v31.kvr")));  // a "Seefahrer" game
  EXPECT_EQ(g.s().BackgroundSet, BackgroundSeefahrer);
  EXPECT_EQ(g.s().ClockSeconds[ClockGame], 3725);
  EXPECT_FALSE(g.f1().picWurfel[2]->isHidden());
  EXPECT_NE(g.s().VictoryPoints[1], -7);  // computed and drawn
  EXPECT_EQ(g.s().ThrowCount, 7);         // the chart counted the loaded throws
  EXPECT_TRUE(boxes.shown.empty());
}

// With the automatic choice off, a "Seefahrer" game leaves the base pictures in place. With it on,
// the set follows the loaded game.
TEST_F(Games, PictureSetFollowsTheLoadedGameOnlyWhenAutomatic) {
  g.s().AutoBackground = 0;
  ASSERT_TRUE(g.program->LoadGame(copyFixture("saved_game_v31.kvr")));
  EXPECT_EQ(g.s().BackgroundSet, BackgroundBase);
  g.s().AutoBackground = 1;
  ASSERT_TRUE(g.program->LoadGame(copyFixture("saved_game_v30.kvr")));  // base game, no mark
  EXPECT_EQ(g.s().BackgroundSet, BackgroundBase);
  ASSERT_TRUE(g.program->LoadGame(copyFixture("saved_game_v31.kvr")));
  EXPECT_EQ(g.s().BackgroundSet, BackgroundSeefahrer);
  // The old file is loaded while the "Seefahrer" set is active, because after a base game an
  // unchanged set could not be told from one reset to base.
  ASSERT_TRUE(g.program->LoadGame(copyFixture("saved_game_v24.kvr")));  // old: unchanged
  EXPECT_EQ(g.s().BackgroundSet, BackgroundSeefahrer);
}

TEST_F(Games, MissingFileFolderAndEmptyNameEndSilently) {
  // One snapshot covers all the calls below, as none of them may change the game or show a box.
  const auto before = game();
  EXPECT_FALSE(g.program->LoadGame(g.folder() + "/fehlt.kvr"));
  EXPECT_FALSE(g.program->LoadGame(g.folder()));
  // A FIFO nobody writes to reads as no file at once, instead of holding the program.
  ASSERT_TRUE(testing::makeFifo(g.folder() + "/fifo.kvr"));
  EXPECT_FALSE(g.program->LoadGame(g.folder() + "/fifo.kvr"));
  EXPECT_FALSE(g.program->LoadGame(""));
  EXPECT_FALSE(g.program->SaveGame(""));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(game(), before);
}

TEST_F(Games, FailedSaveKeepsTheOldFileAndSaysSoInBothLanguages) {
  const std::string path = writeFile("alt.kvr", "altes Spiel\r\n");
  testing::MakeKnownGame(g.s());
  const auto before = game();
  files.next.push_back(path);
  {
    // The limit lies far below the size of the game being saved, so writing fails part way. The
    // inner block ends the limit before the results are examined.
    const testing::FileSizeLimit fullDisk(100);
    g.program->mnuFileSaveAs_Click();
  }
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find("Das Spiel konnte nicht gespeichert werden"),
            std::string::npos);
  EXPECT_NE(boxes.shown[0].text.find("The game could not be saved"), std::string::npos);
  // The old content must still be whole, so a failed save may not have cut or partly overwritten
  // it.
  EXPECT_EQ(FileBytes(path), "altes Spiel\r\n");
  EXPECT_EQ(game(), before);
}

TEST_F(Games, LoadShowsOrHidesTheEventDieByGameType) {
  auto lines = [&](const char* type) {
    auto l = SavedGameLines(g.s());
    l[1583] = type;
    std::string out;
    for (const auto& x : l) out += ToCp1252(x) + "\r\n";
    return out;
  };
  // Hidden first, so that type 3 has to bring the die back. Type 7 then finds it shown and leaves
  // it, and type 2 hides it.
  g.f1().picWurfel[2]->hide();
  ASSERT_TRUE(g.program->LoadGame(writeFile("sr.kvr", lines("3"))));
  EXPECT_FALSE(g.f1().picWurfel[2]->isHidden());
  ASSERT_TRUE(g.program->LoadGame(writeFile("x.kvr", lines("7"))));
  EXPECT_FALSE(g.f1().picWurfel[2]->isHidden());  // any other type leaves it
  ASSERT_TRUE(g.program->LoadGame(writeFile("b.kvr", lines("2"))));
  EXPECT_TRUE(g.f1().picWurfel[2]->isHidden());
}

TEST_F(Games, ScreenshotsOfAKnightsSeefahrerScenarioGameOfSix) {
  GameState& s = g.s();
  // The empty first name fills index 0, so that the index equals the player slot, which starts at
  // 1.
  const char* names[] = {"", "Anna", "Ben", "Clara", "David", "Eva", "Finn"};
  for (int slot = 1; slot <= 6; ++slot) {
    s.Players[slot].Name = names[slot];
    s.Players[slot].Active = Yes;
  }
  s.PlayerCount = 6;
  s.GameType = GameTypeStaedteRitter;
  s.SeefahrerGame = 1;
  s.ScenarioGame = 1;
  s.VictoryTarget = 13;
  s.GameInfo = {"Inselabend 19.12.2026", "Szenario: Die vergessenen Inseln"};

  // German keeps the plain names; every caption fits its control in both languages.
  for (const char* language : {"Deutsch", "English"}) {
    // Both rounds use the same program and windows, so the second also shows that captions follow
    // a change of language.
    testing::UseLanguage(*g.program, s, language);
    // Converting to std::string compares the characters. Two plain char pointers would be compared
    // by address.
    const QString suffix = language == std::string("English") ? "_english" : "";
    F20& d = *g.program->f20;
    g.program->mnuGameNew_Click();
    // The options are set after the command has opened the window, so that the picture shows this
    // choice.
    d.optB->setValue(true);
    d.chkSee->setValue(1);
    d.chkSzen->setValue(1);
    // The picture is taken only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_TRUE(shoot(d, "f20_new_game_knights_seefahrer_six" + suffix));
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // captions that do not fit.
    EXPECT_EQ(testing::CaptionsThatDoNotFit(d), std::vector<std::string>{}) << language;
    // The window is left by Cancel, so the choices made for the picture are not confirmed as a new
    // game before the information window opens.
    d.cmdCancel->click();

    F6& w = *g.program->f6;
    g.program->mnuGameInfo_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(shoot(w, "f6_game_info_knights_seefahrer_six" + suffix));
    EXPECT_EQ(testing::CaptionsThatDoNotFit(w), std::vector<std::string>{}) << language;
    w.cmdOK->click();
  }
}

}  // namespace
}  // namespace kolva
