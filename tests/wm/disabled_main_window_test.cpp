// The main window while a dialog has disabled it: its close box, Alt+F4 and a click on it reach
// the dialog instead; with no dialog open the close ends the program without writing a file.
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "wm_program.h"

namespace kolva {
namespace {

enum class Close { Box, AltF4 };

struct DisabledMainWindow : WmProgram {
  std::string settingsBefore;
  void SetUp() override {
    WmProgram::SetUp();
    settingsBefore = fileBytes(settingsPath());
  }

  // The close box sends the window manager's close request; Alt+F4 is the window manager's
  // own key, pressed while the main window has its activation.
  void requestClose(Close way) {
    if (way == Close::Box)
      runTool("wmctrl", {"-i", "-c", windowId(f1())});
    else
      xdotool({"windowactivate", "--sync", windowId(f1()), "key", "alt+F4"});
  }
  int ends() const { return p.platform.system.endCount; }
  void refusedWhileTheDiceEntryIsOpenThenEndsTheProgram(Close way);
};

void DisabledMainWindow::refusedWhileTheDiceEntryIsOpenThenEndsTheProgram(Close way) {
  F7& f7 = *program().f7;
  pressKeys({"3"});
  ASSERT_TRUE(eventually([&] { return isActive(f7); }));
  ASSERT_FALSE(f1().formEnabled());

  requestClose(way);
  settle();
  EXPECT_TRUE(eventually([&] { return isActive(f7); })) << "the dialog keeps the focus";
  EXPECT_EQ(ends(), 0);
  EXPECT_TRUE(f1().isVisible());
  EXPECT_TRUE(f7.isVisible());
  EXPECT_FALSE(f1().formEnabled());

  pressKeys({"Escape"});
  ASSERT_TRUE(eventually([&] { return !f7.isVisible() && isActive(f1()); }));
  ASSERT_TRUE(f1().formEnabled());
  requestClose(way);
  EXPECT_TRUE(eventually([&] { return ends() == 1; }));
  EXPECT_EQ(fileBytes(settingsPath()), settingsBefore);
}

TEST_F(DisabledMainWindow, CloseBoxIsRefusedWhileTheDiceEntryIsOpenThenEndsTheProgram) {
  refusedWhileTheDiceEntryIsOpenThenEndsTheProgram(Close::Box);
}

TEST_F(DisabledMainWindow, AltF4IsRefusedWhileTheDiceEntryIsOpenThenEndsTheProgram) {
  refusedWhileTheDiceEntryIsOpenThenEndsTheProgram(Close::AltF4);
}

using GreyedMainWindow = WmProgram;

TEST_F(GreyedMainWindow, ClickHandsTheFocusBackToTheDialogWhoseEnterStillWorks) {
  F6& f6 = *program().f6;
  pressKeys({"ctrl+i"});
  ASSERT_TRUE(eventually([&] { return isActive(f6); }));

  clickAt(*f1().surface, freeSpot({&f6}));
  settle();
  EXPECT_TRUE(eventually([&] { return isActive(f6); }));
  EXPECT_TRUE(f6.isVisible());

  pressKeys({"Return"});
  EXPECT_TRUE(eventually([&] { return !f6.isVisible(); })) << "Enter is the dialog's OK";
  EXPECT_TRUE(f1().formEnabled());
}

}  // namespace
}  // namespace kolva
