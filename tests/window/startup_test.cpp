// Start-up and shutdown: the state after the main window's load, the windows, the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../record/test_files.h"
#include "display/f9_standings.h"
#include "forms/image_list.h"
#include "print/f10_print_dialog.h"
#include "started_program.h"
#include "window/f11_barbarians.h"
#include "window/f20_new_game.h"
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "window/frm_pg.h"

namespace kolva {
namespace {

// Checks what start-up leaves behind and how the program ends, each test on a fresh
// StartedProgram. The first tests compare the game state, the picture loading, the windows' sizes
// and places and the controls' contents with fixed values; the Shutdown tests close the window or
// trigger the quit command and read the fake platform's end count and message boxes. With no
// folder given, the program starts in an empty one, so the values found are defaults. Sizes are
// given in twips, 15 to a pixel.
TEST(Startup, StateWithoutSettingsFileOrGame) {
  StartedProgram p;
  const GameState& s = p.s();
  for (int n = 1; n <= 6; ++n) {
    const PlayerRecord& r = s.Players[static_cast<std::size_t>(n)];
    PlayerRecord expected;
    expected.Settlements = 2;
    expected.Active = n <= 4 ? Yes : No;
    // Whole records are compared, so a field not set above must still have its default value.
    // Slots 5 and 6 are inactive but have their two settlements as well.
    EXPECT_EQ(r, expected) << "slot " << n;
  }
  EXPECT_EQ(s.PlayerCount, 4);
  EXPECT_EQ(s.GameType, GameTypeBase);
  EXPECT_EQ(s.VictoryTarget, 10);
  EXPECT_EQ(s.ThrowCount, 0);
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(s.SumCounts[static_cast<std::size_t>(i)], 0);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(s.EventCounts[static_cast<std::size_t>(i)], 0);
  for (const ThrowRecord& t : s.ThrowHistory) EXPECT_EQ(t, ThrowRecord{});
  EXPECT_EQ(s.ClockSeconds[ClockGame], 0);
  EXPECT_EQ(s.ClockSeconds[ClockTurn], 0);
  EXPECT_EQ(s.ClockRunning, No);
  // Element 0 is unused; the letters for event die faces 1 to 4 sit at the index of their face.
  EXPECT_EQ(s.EventHotkeys, (std::array<std::int16_t, 5>{0, 'P', 'H', 'W', 'B'}));

  EXPECT_EQ(s.ActionPlayer, 0);
  EXPECT_EQ(s.CurrentBlackDie, 0);
  EXPECT_EQ(s.CurrentRedDie, 0);
  EXPECT_EQ(s.CurrentEventDie, 0);
  EXPECT_EQ(s.DiceEntryStep, 0);
  EXPECT_EQ(s.SeefahrerGame, 0);
  EXPECT_EQ(s.ScenarioGame, 0);
  EXPECT_EQ(s.GameInfo, GameInfoRecord{});
  EXPECT_EQ(s.WinnerMode, No);
  EXPECT_EQ(s.LastSixVisible, Yes);
  EXPECT_EQ(s.WinnerDetection, Yes);
  EXPECT_EQ(s.BarbarianWindowEnabled, Yes);
  EXPECT_EQ(s.GameTimeVisible, Yes);
  EXPECT_EQ(s.PlayerTimeVisible, Yes);
  EXPECT_EQ(s.RedGreenContrast, 1);
  EXPECT_EQ(s.AutoBackground, 1);
  EXPECT_EQ(s.BackgroundSet, BackgroundBase);
  EXPECT_EQ(s.StandingsView, StandingsViewCounts);
  EXPECT_EQ(s.CreditsStep, 0);
  EXPECT_EQ(s.Selection, 0);
  EXPECT_EQ(s.PrinterIndex, 0);
  // Chance of each sum of two dice in percent, rounded to one decimal, with the sum as index: 7
  // has 6 of 36 ways, 16.7, and 2 has one, 2.8. Indexes 0 and 1 cannot be thrown.
  const std::array<float, 13> expected = {0,     0,     2.8f,  5.6f, 8.3f, 11.1f, 13.9f,
                                          16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
  EXPECT_EQ(s.ExpectedPercent, expected);
  EXPECT_TRUE(p.platform.system.seeded);
}

// A FIFO nobody writes to in place of a picture once held start-up for ever in the picture's
// load; now it is a missing picture, which stops the set there.
TEST(Startup, FifoInPlaceOfAPictureIsAMissingPicture) {
  // Declared before the program, so the folder is removed only after the program is gone.
  QTemporaryDir folder;
  const QString img = QDir(folder.path()).filePath("img");
  ASSERT_TRUE(QDir().mkpath(img));
  for (const QString& f : QDir(QStringLiteral(KOLVA_DATA "/img")).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVA_DATA "/img/") + f, img + "/" + f));
  // The chart's picture, second of the set, and a leader's panel picture of every redraw.
  ASSERT_TRUE(testing::makeFifo((img + "/basis_picw.jpg").toStdString()));
  ASSERT_TRUE(testing::makeFifo((img + "/basis_s1_high.jpg").toStdString()));
  StartedProgram p(folder.path().toStdString());
  EXPECT_TRUE(p.f1().isVisible());
  EXPECT_EQ(p.s().BackgroundSet, BackgroundBase);
  // The background comes before the chart's picture in the set and is loaded. picInfoLine comes
  // after it and stays empty although its file was copied intact, which shows that loading stopped
  // at the FIFO.
  EXPECT_TRUE(p.f1().surface->picturePath().endsWith("img/basis_back.jpg"));
  EXPECT_TRUE(p.f1().picW->picture().isNull());
  EXPECT_TRUE(p.f1().picInfoLine->picture().isNull());
  EXPECT_TRUE(p.f1().picSP[0]->picture().isNull());
}

TEST(Startup, MainWindowAtTheTopLeftWithItsClientArea) {
  StartedProgram p;
  F1& f1 = p.f1();
  EXPECT_TRUE(f1.isVisible());
  EXPECT_EQ(f1.pos(), QPoint(0, 0));
  EXPECT_EQ(f1.windowTitle(), "Kolva Assistent");
  // 633 by 557 pixels, measured on the central widget so that the menu and frame do not count.
  EXPECT_EQ(f1.centralWidget()->size(), QSize(9495 / 15, 8355 / 15));
  EXPECT_TRUE(f1.keyPreview());
  EXPECT_TRUE(p.program->f4->keyPreview());
  EXPECT_TRUE(p.program->f7->keyPreview());
  EXPECT_FALSE(p.program->f8->keyPreview());
  // The third die belongs to the event throws and stays hidden in the base game that start-up
  // sets.
  EXPECT_FALSE(f1.picWurfel[2]->isVisible());
  EXPECT_TRUE(f1.picWurfel[0]->isVisible());
  EXPECT_TRUE(f1.cmdLS.fileName.empty());
  // Start-up changes the working directory of the whole process, so relative paths in later tests
  // of the same run depend on it too.
  EXPECT_EQ(QDir::currentPath(),
            QDir(QString::fromStdString(p.platform.system.programFolder())).absolutePath());
}

TEST(Startup, DialogsExistHiddenWithTheirClientSizes) {
  StartedProgram p;
  Program& g = *p.program;
  struct Row {
    Form* form;
    const char* name;
    int width, height;  // twips
  } rows[] = {
      {g.f2, "F2", 8175, 6870},   {g.f3, "F3", 4935, 2985},   {g.f4, "F4", 5775, 4335},
      {g.f5, "F5", 4710, 4110},   {g.f6, "F6", 5175, 3840},   {g.f7, "F7", 5160, 2910},
      {g.f8, "F8", 5490, 6300},   {g.f9, "F9", 8895, 3600},   {g.f10, "F10", 5745, 1980},
      {g.f11, "F11", 3855, 2985}, {g.f20, "F20", 5760, 6510}, {g.pg, "frmPG", 13320, 10545}};
  for (const Row& r : rows) {
    ASSERT_NE(r.form, nullptr) << r.name;
    EXPECT_EQ(r.form->objectName(), r.name);
    EXPECT_TRUE(r.form->isWindow()) << r.name;
    EXPECT_FALSE(r.form->isVisible()) << r.name;
    // F2, for example, is 8175 / 15 = 545 pixels wide and 6870 / 15 = 458 high. The sizes in the
    // table are all multiples of 15, so nothing is lost in the division.
    EXPECT_EQ(r.form->size(), QSize(r.width / 15, r.height / 15)) << r.name;
  }
}

TEST(Startup, TenDialogsCentredOverTheMainWindowsStartupPlace) {
  StartedProgram p;
  Program& g = *p.program;
  const int w = p.f1().width() * 15, h = p.f1().height() * 15;
  for (Form* d : {static_cast<Form*>(g.f3), static_cast<Form*>(g.f4), static_cast<Form*>(g.f5),
                  static_cast<Form*>(g.f6), static_cast<Form*>(g.f7), static_cast<Form*>(g.f8),
                  static_cast<Form*>(g.f9), static_cast<Form*>(g.f10), static_cast<Form*>(g.f11),
                  static_cast<Form*>(g.f20)}) {
    // Integer division twice, in this order. For F7 under a main window 633 pixels wide: (9495 -
    // 5160) / 2 = 2167, and 2167 / 15 = 144. The main window starts at 0, 0, so no offset is
    // added. F2 and frmPG are not in the list.
    const QPoint expected(((w - d->width() * 15) / 2) / 15, ((h - d->height() * 15) / 2) / 15);
    EXPECT_EQ(d->pos(), expected) << d->objectName().toStdString();
    // Centred: the two middles lie within a pixel of each other.
    const QPoint middle = QRect(d->pos(), d->size()).center();
    const QPoint mainMiddle = QRect(QPoint(0, 0), p.f1().size()).center();
    // The Manhattan length adds both axes, so 2 allows one pixel of rounding in each.
    EXPECT_LE((middle - mainMiddle).manhattanLength(), 2) << d->objectName().toStdString();
  }
  // Not followed later: the main window moves, the dialog opens where start-up put it.
  const QPoint before = g.f7->pos();
  p.f1().move(200, 150);
  g.f7->show();
  EXPECT_EQ(g.f7->pos(), before);
  g.f7->hide();
}

TEST(Startup, DialogLargerThanTheMainWindowReachesPastTheTopLeft) {
  StartedProgram p;
  Program& g = *p.program;
  g.f20->setClientSizeTwips(12000, 10500);
  // Start-up has already placed the dialogs at their normal sizes, so the placing must run again
  // after the resize. At 12000 twips the x position is (9495 - 12000) / 2 / 15 = -83: negative
  // positions are kept, not raised to 0.
  g.PlaceDialogs();
  EXPECT_LT(g.f20->pos().x(), 0);
  EXPECT_LT(g.f20->pos().y(), 0);
}

TEST(Startup, ControlsTheLoadSetsInTheDialogs) {
  StartedProgram p;
  Program& g = *p.program;
  EXPECT_EQ(g.f8->cbxShowGameTime->value(), 1);
  EXPECT_EQ(g.f8->cbxShowPlayerTime->value(), 1);
  EXPECT_EQ(g.f8->cbxRedGreen->value(), 1);
  EXPECT_EQ(g.f8->txtSieger->text(), "10");
  EXPECT_EQ(g.f8->cmbHG->text(), "Basisspiel");
  const char* letters[4] = {"P", "H", "W", "B"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.f7->lblHotkeyShow[static_cast<std::size_t>(i)]->text(), letters[i]);
    EXPECT_EQ(g.f8->txtEWHotkey[static_cast<std::size_t>(i)]->text(), letters[i]);
  }
  const ImageList& icons = ImageList::of(ImageListId::Icons);
  // Picture number for each button, with index 0 unused. The order differs from the buttons' own:
  // button 4 has picture 9 and button 7 has picture 3.
  const int actionIcons[11] = {0, 1, 2, 9, 7, 8, 3, 4, 5, 6, 10};
  for (int k = 1; k <= 10; ++k) {
    // Both images are brought to the same format first, since QImage compares unequal when only
    // the formats differ.
    const QImage shown = g.f4->cmdSP[static_cast<std::size_t>(k)]->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              icons.picture(actionIcons[k]).toImage().convertToFormat(QImage::Format_ARGB32))
        << "cmdSP " << k;
  }
  const ImageList& dice = ImageList::of(ImageListId::W);
  auto same = [](const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); };
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(same(g.f7->picRW[static_cast<std::size_t>(i)]->picture(), dice.picture(i + 1)));
    // The list numbers its pictures from 1 without a gap between the dice: 1 to 6 for picRW, 7 to
    // 12 for picSW and 13 to 16 for picEW.
    EXPECT_TRUE(same(g.f7->picSW[static_cast<std::size_t>(i)]->picture(), dice.picture(i + 7)));
  }
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(same(g.f7->picEW[static_cast<std::size_t>(i)]->picture(), dice.picture(i + 13)));
}

TEST(Shutdown, CloseBoxEndsAtOnceWithoutQuestionOrSettings) {
  StartedProgram p;
  p.f1().close();
  // The fake platform counts the end instead of leaving the process, which lets the test look at
  // the program afterwards.
  EXPECT_EQ(p.platform.system.endCount, 1);
  EXPECT_TRUE(p.platform.boxes.shown.empty());
  EXPECT_FALSE(QFile::exists(
      QDir(QString::fromStdString(p.platform.system.programFolder())).filePath("kolvaass.ini")));
}

TEST(Shutdown, QuitAsksWithNoAsDefaultAndGoesOnAtNo) {
  StartedProgram p;
  // No language file is read in the empty folder, so the texts the box should show are put in by
  // hand.
  p.s().UiText[101] = "Wollen Sie das Programm wirklich beenden?";
  p.s().UiText[7] = "Programm beenden";
  // Answers must be queued before the trigger, because the box is answered while the command runs.
  p.platform.boxes.answers = {MsgAnswer::No};
  p.f1().mnuFileQuit->trigger();
  ASSERT_EQ(p.platform.boxes.shown.size(), 1u);
  const ShownBox& box = p.platform.boxes.shown[0];
  EXPECT_EQ(box.text, "Wollen Sie das Programm wirklich beenden?");
  EXPECT_EQ(box.title, "Programm beenden");
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(p.platform.system.endCount, 0);
  EXPECT_TRUE(p.f1().isVisible());
}

TEST(Shutdown, QuitAnsweredYesEndsWithoutAnotherQuestion) {
  StartedProgram p;
  p.platform.boxes.answers = {MsgAnswer::Yes};
  p.f1().mnuFileQuit->trigger();
  // Exactly one box: ending after Yes must not ask again on its way out.
  EXPECT_EQ(p.platform.boxes.shown.size(), 1u);
  EXPECT_EQ(p.platform.system.endCount, 1);
}

}  // namespace
}  // namespace kolva
