// The main window's command table: keys released, menu shortcuts, toolbar and panel clicks,
// and none of them while a dialog has disabled the main window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "started_program.h"

namespace kolva {
namespace {

using Calls = std::vector<std::pair<std::string, int>>;

// Checks which command each input of the main window runs: released keys, menu shortcuts, toolbar
// buttons and panel clicks. The program reports its commands through commandTrace, and the fixture
// collects them in calls as name and argument, so a test compares that list with the expected one.
// Commands really run and may open dialogs that disable the main window, so loops call reset
// before each case. Other tests disable the window on purpose and expect the list to stay empty.
struct CommandProgram : StartedProgram {
  Calls calls;
  CommandProgram() {
    program->commandTrace = [this](const std::string& name, int arg) {
      calls.emplace_back(name, arg);
    };
  }
  // The main window ready for the next input: no dialog open, enabled, nothing recorded.
  void reset() {
    // Dialogs are hidden before the window is enabled, and the list is emptied last so that
    // nothing traced during the cleanup counts for the next case.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &f1() && w->isVisible()) w->hide();
    f1().setFormEnabled(true);
    calls.clear();
  }
  // One real key release, as the platform delivers it, to the window or one of its controls.
  void release(int key, Qt::KeyboardModifiers mods, QWidget* to = nullptr) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and calls is complete when this returns.
    QKeyEvent e(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(to ? to : &f1(), &e);
  }
};

TEST(KeyTable, ReleasedKeys) {
  CommandProgram p;
  // Three players: slots 4..6 do not take part.
  p.s().PlayerCount = 3;
  // Slots 1 to 3 take part. That matters for plain F1 to F6 only; with a modifier the player data
  // opens for any slot.
  for (int n = 1; n <= 6; ++n) p.s().Players[static_cast<std::size_t>(n)].Active = yesNo(n <= 3);
  // The field clamp tells whether the release also forces the victory points into 0 to 99.
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    Calls calls;
    bool clamp;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  // Releases with Shift, Ctrl or Alt never clamp, and neither does a plain F-key of a slot that
  // takes no part. The other plain keys clamp even if they run no command. Digits 1 to 6 open the
  // dice entry from the main row only, not from the keypad.
  const Case cases[] = {
      {"F1", Qt::Key_F1, none, {{"OpenActionMenu", 1}}, true},
      {"F2", Qt::Key_F2, none, {{"OpenActionMenu", 2}}, true},
      {"F3, slot taking part", Qt::Key_F3, none, {{"OpenActionMenu", 3}}, true},
      {"F4, slot not taking part", Qt::Key_F4, none, {}, false},
      {"F6, slot not taking part", Qt::Key_F6, none, {}, false},
      {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, {{"OpenPlayerData", 1}}, false},
      {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, {{"OpenPlayerData", 1}}, false},
      {"Alt+F1", Qt::Key_F1, Qt::AltModifier, {{"OpenPlayerData", 1}}, false},
      {"Shift+F4, slot not taking part",
       Qt::Key_F4,
       Qt::ShiftModifier,
       {{"OpenPlayerData", 4}},
       false},
      {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, {{"OpenPlayerData", 4}}, false},
      {"Alt+F4 is the close command", Qt::Key_F4, Qt::AltModifier, {}, false},
      {"Ctrl+Shift+F6",
       Qt::Key_F6,
       Qt::ControlModifier | Qt::ShiftModifier,
       {{"OpenPlayerData", 6}},
       false},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, {}, false},
      {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, {}, false},
      {"Shift+3", Qt::Key_NumberSign, Qt::ShiftModifier, {}, false},
      {"Shift+F7", Qt::Key_F7, Qt::ShiftModifier, {}, false},
      {"main-row 1", Qt::Key_1, none, {{"OpenDiceEntry", 1}}, true},
      {"main-row 6", Qt::Key_6, none, {{"OpenDiceEntry", 6}}, true},
      {"main-row 0", Qt::Key_0, none, {}, true},
      {"main-row 7", Qt::Key_7, none, {}, true},
      {"keypad 3", Qt::Key_3, Qt::KeypadModifier, {}, true},
      {"F7 comes up", Qt::Key_F7, none, {}, true},
      {"F12", Qt::Key_F12, none, {}, true},
      {"letter A", Qt::Key_A, none, {}, true},
      {"Enter", Qt::Key_Return, none, {}, true},
      {"Esc", Qt::Key_Escape, none, {}, true},
  };
  for (const Case& c : cases) {
    p.reset();
    // Set again for each case because a clamping release changes them. The values sit on both
    // sides of the limits: -1 becomes 0, 99 stays and 100 becomes 99.
    p.s().VictoryPoints = {0, -4, 120, 50, 100, -1, 99};
    // F7 switches the clock when it goes down, so its release must leave the clock as it was.
    const std::int16_t running = p.s().ClockRunning;
    p.release(c.key, c.mods);
    EXPECT_EQ(p.calls, c.calls) << c.what;
    if (c.clamp)
      EXPECT_EQ(p.s().VictoryPoints, (std::array<std::int16_t, 7>{0, 0, 99, 50, 99, 0, 99}))
          << c.what;
    else
      EXPECT_EQ(p.s().VictoryPoints, (std::array<std::int16_t, 7>{0, -4, 120, 50, 100, -1, 99}))
          << c.what;
    EXPECT_EQ(p.s().ClockRunning, running) << c.what;
  }
}

TEST(KeyTable, KeysOfTheWindowsControlsReachItsHandler) {
  CommandProgram p;
  // The panel at index 3 belongs to player 4, so the expected 2 can only come from the key and not
  // from the control that received it.
  p.release(Qt::Key_F2, Qt::NoModifier, p.f1().picSP[3]);
  EXPECT_EQ(p.calls, (Calls{{"OpenActionMenu", 2}}));
}

TEST(KeyTable, AutoRepeatedReleasesRunNothing) {
  CommandProgram p;
  // The last argument marks the event as auto-repeat, which a held key produces; without the check
  // F1 would open the menu again and again.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&p.f1(), &repeat);
  EXPECT_TRUE(p.calls.empty());
}

// The key ends the program once and directly. It is not traced as a command, and no message box is
// added.
TEST(KeyTable, AltF4ClosesTheMainWindowLikeItsCloseBox) {
  CommandProgram p;
  const std::size_t boxes = p.platform.boxes.shown.size();
  QTest::keyClick(&p.f1(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(p.platform.system.endCount, 1);
  EXPECT_EQ(p.platform.boxes.shown.size(), boxes) << "no question";
  EXPECT_TRUE(p.calls.empty());
}

struct Shortcut {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* command;
};

// One row per shortcut, with the handler name that commandTrace must report. Both shortcut tests
// walk this table, so a new row is checked with the window enabled and disabled.
const Shortcut Shortcuts[] = {
    {Qt::Key_N, Qt::ControlModifier, "mnuGameNew_Click"},
    {Qt::Key_F, Qt::ControlModifier, "mnuFileLoad_Click"},
    {Qt::Key_S, Qt::ControlModifier, "mnuFileSaveAs_Click"},
    {Qt::Key_I, Qt::ControlModifier, "mnuGameInfo_Click"},
    {Qt::Key_P, Qt::ControlModifier, "mnuFilePrint_Click"},
    {Qt::Key_Q, Qt::ControlModifier, "mnuFileQuit_Click"},
    {Qt::Key_T, Qt::ControlModifier, "mnuExtraZS_Click"},
    {Qt::Key_H, Qt::ControlModifier, "mnuSpecialLHS_Click"},
    {Qt::Key_Backspace, Qt::AltModifier, "mnuExtraDelLastW_Click"},
    {Qt::Key_F7, Qt::NoModifier, "mnuExtraClock_Click"},
    {Qt::Key_F8, Qt::NoModifier, "mnuExtraSettings_Click"},
    {Qt::Key_F9, Qt::NoModifier, "mnuExtraAutoDice_Click"},
    {Qt::Key_F11, Qt::NoModifier, "mnuHelpKeys_Click"},
    {Qt::Key_F12, Qt::NoModifier, "mnuHelpInfo_Click"},
};

TEST(MenuShortcuts, EachActsWhenItsKeyGoesDown) {
  CommandProgram p;
  for (const Shortcut& s : Shortcuts) {
    // Needed in each round: a command such as mnuGameNew_Click leaves a dialog open and the main
    // window disabled, which would block the next shortcut.
    p.reset();
    p.f1().activateWindow();
    // The window system hands the focus back from a dialog the last command opened.
    for (int i = 0; i < 100 && QGuiApplication::focusWindow() != p.f1().windowHandle(); ++i)
      QTest::qWait(5);
    ASSERT_EQ(QGuiApplication::focusWindow(), p.f1().windowHandle());
    QTest::keyPress(p.f1().windowHandle(), s.key, s.mods);
    // Compared before the key is released, so the command must have run on the press, exactly once
    // and with argument 0.
    EXPECT_EQ(p.calls, (Calls{{s.command, 0}})) << s.command;
    QTest::keyRelease(p.f1().windowHandle(), s.key, s.mods);
  }
}

TEST(MenuShortcuts, NoneActsWhileTheMainWindowIsDisabled) {
  CommandProgram p;
  p.f1().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.f1()));
  p.f1().setFormEnabled(false);
  for (const Shortcut& s : Shortcuts) {
    // Keys are sent both to the native window and to the widget, as the two take different ways
    // through Qt. Triggering the actions afterwards needs no key at all, so disabling must stop
    // the commands themselves too.
    QTest::keyClick(p.f1().windowHandle(), s.key, s.mods);
    QTest::keyClick(&p.f1(), s.key, s.mods);
  }
  for (QAction* a : p.f1().findChildren<QAction*>()) a->trigger();
  EXPECT_TRUE(p.calls.empty());
}

TEST(Toolbar, EachButtonRunsItsMenuCommand) {
  CommandProgram p;
  // Indexed by button number from 1, so element 0 is unused; the other empty entries, 6 and 11,
  // are separators.
  const char* expected[14] = {nullptr,
                              "mnuGameNew_Click",
                              "mnuFileLoad_Click",
                              "mnuFileSaveAs_Click",
                              "mnuGameInfo_Click",
                              "mnuFilePrint_Click",
                              nullptr,
                              "mnuExtraZS_Click",
                              "mnuSpecialLHS_Click",
                              "mnuExtraDelLastW_Click",
                              "mnuExtraSettings_Click",
                              nullptr,
                              "mnuHelpKeys_Click",
                              "mnuHelpInfo_Click"};
  for (int i = 1; i <= 13; ++i) {
    p.reset();
    QWidget* button = p.f1().tbrMenu->widgetForAction(p.f1().tbrButton(i));
    ASSERT_NE(button, nullptr) << i;
    QTest::mouseClick(button, Qt::LeftButton);
    if (expected[i])
      EXPECT_EQ(p.calls, (Calls{{expected[i], 0}})) << "button " << i;
    else
      EXPECT_TRUE(p.calls.empty()) << "separator " << i;
  }
  p.reset();
  // Calls the handler directly with the separators and with numbers outside 1 to 13, which no
  // mouse click could produce; they must run nothing.
  for (int i : {-1, 0, 6, 11, 14, 99}) p.program->tbrMenu_ButtonClick(i);
  EXPECT_TRUE(p.calls.empty());
}

TEST(Toolbar, NoButtonActsWhileTheMainWindowIsDisabled) {
  CommandProgram p;
  p.f1().setFormEnabled(false);
  for (int i = 1; i <= 13; ++i) {
    if (QWidget* b = p.f1().tbrMenu->widgetForAction(p.f1().tbrButton(i)))
      QTest::mouseClick(b, Qt::LeftButton);
    // Triggering the action bypasses the button widget, so a command stopped only by a dead button
    // would show up here.
    p.f1().tbrButton(i)->trigger();
  }
  EXPECT_TRUE(p.calls.empty());
}

// Panels count from 0 and players from 1, so panel 5 reports player 6. Only the right button opens
// the player data; the middle one acts like the left.
TEST(PanelClicks, RightButtonEditsAnyOtherOpensTheActionMenu) {
  CommandProgram p;
  p.s().VictoryPoints[1] = 120;
  struct Case {
    int panel;
    Qt::MouseButton button;
    Calls calls;
  } cases[] = {{1, Qt::MiddleButton, {{"OpenActionMenu", 2}}},
               {5, Qt::RightButton, {{"OpenPlayerData", 6}}},
               {0, Qt::LeftButton, {{"OpenActionMenu", 1}}}};
  for (const Case& c : cases) {
    p.reset();
    QTest::mouseClick(p.f1().picSP[static_cast<std::size_t>(c.panel)], c.button);
    EXPECT_EQ(p.calls, c.calls) << c.panel;
  }
  EXPECT_EQ(p.s().VictoryPoints[1], 120) << "a panel click runs no clamp";
  p.reset();
  p.f1().setFormEnabled(false);
  QTest::mouseClick(p.f1().picSP[0], Qt::LeftButton);
  QTest::mouseClick(p.f1().picSP[0], Qt::RightButton);
  EXPECT_TRUE(p.calls.empty());
}

// Neither the command nor the clamp may run, so the 150 points stay above the limit of 99.
TEST(KeyTable, NoKeyActsWhileTheMainWindowIsDisabled) {
  CommandProgram p;
  p.s().VictoryPoints[2] = 150;
  p.f1().setFormEnabled(false);
  for (int key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_1, Qt::Key_A}) p.release(key, Qt::NoModifier);
  p.release(Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(p.calls.empty());
  EXPECT_EQ(p.s().VictoryPoints[2], 150);
}

}  // namespace
}  // namespace kolva
