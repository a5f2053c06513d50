// Renders the main window and every dialog after start-up to PNG files for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "display/f9_standings.h"
#include "print/f10_print_dialog.h"
#include "shoot.h"
#include "started_program.h"
#include "window/f11_barbarians.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "window/f8_settings.h"
#include "window/frm_pg.h"
#include "window/program.h"

namespace kolva {
namespace {

// Takes pictures of a program started on the real data folder. The first test shows the dialogs
// directly with show(), not through their commands, so they appear as start-up left them; the
// second sets up a game in the state and lets the clock draw. Both wait until the main window is
// exposed before grabbing it, and call the timer's handler themselves instead of waiting for a
// tick.
TEST(Screenshot, MainWindowAndDialogsAfterStartup) {
  StartedProgram started(KOLVA_DATA);
  Program& program = *started.program;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.f1.get()));
  program.timSpielzeit_Timer();
  EXPECT_TRUE(shoot(*program.f1, "f1_main_window"));

  Form* dialogs[] = {program.f2, program.f3, program.f4,  program.f5,  program.f6,  program.f7,
                     program.f8, program.f9, program.f10, program.f11, program.f20, program.pg};
  for (Form* d : dialogs) {
    d->show();
    // The object name becomes the file name, so F2 is saved as F2.png and the last form as
    // frmPG.png.
    EXPECT_TRUE(shoot(*d, d->objectName())) << d->objectName().toStdString();
    d->hide();
  }
}

TEST(Screenshot, MainWindowWithTheClockRunning) {
  StartedProgram started(KOLVA_DATA);
  Program& program = *started.program;
  GameState& s = started.s();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.f1.get()));
  // Stand-by captions, used only where the loaded language left these two texts empty.
  if (s.text(113).empty()) s.UiText[113] = "Spielzeit";
  if (s.text(114).empty()) s.UiText[114] = "Zeit seit dem letzten Wurf";
  s.GameType = GameTypeStaedteRitter;
  s.Players[1].PoliticsMetropolis = Yes;
  s.Players[2].Cities = 2;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the picture has hours, minutes and
  // seconds to show.
  s.ClockSeconds = {3725, 41};
  program.mnuExtraClock_Click();
  program.timSpielzeit_Timer();
  program.timSpielzeit_Timer();
  EXPECT_TRUE(shoot(*program.f1, "f1_clock_running"));
}

}  // namespace
}  // namespace kolva
