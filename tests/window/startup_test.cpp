// Start-up and shutdown: the state after the main window's load, the windows, the end.
#include <gtest/gtest.h>

#include <QTest>

#include "display/f9_standings.h"
#include "forms/fake_platform.h"
#include "print/f10_print_dialog.h"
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

struct Started {
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;
  Started() {
    program = std::make_unique<Program>(*state, platform);
    program->start();
  }
};

TEST(Startup, MainWindowShownWithSixPanelsAndDialogsHidden) {
  Started s;
  F1& f1 = *s.program->f1;
  EXPECT_TRUE(f1.isVisible());
  EXPECT_EQ(f1.windowTitle(), "Kolva Assistent");
  EXPECT_EQ(f1.findChildren<PictureArea*>(QRegularExpression("^picSP_\\d$")).size(), 6);
  const QWidget* dialogs[] = {s.program->f2,  s.program->f3,  s.program->f4,  s.program->f5,
                              s.program->f6,  s.program->f7,  s.program->f8,  s.program->f9,
                              s.program->f10, s.program->f11, s.program->f20, s.program->pg};
  for (const QWidget* d : dialogs) {
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
    EXPECT_TRUE(d->isWindow()) << d->objectName().toStdString();
  }
}

}  // namespace
}  // namespace kolva
