// The main window's commands: keys, panel clicks, toolbar, the clock and its tick.
#include "display/totals_line.h"
#include "forms/key_codes.h"
#include "record/scoring.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {
namespace {

// Turns keys, panel clicks and toolbar buttons into calls of Program's procedures, and runs the
// game clock. Commands started here are reported to commandTrace before they run, so a listener
// sees them even if they open a window. Player numbers are 1..6 throughout, while panel indexes
// start at 0.
constexpr int KeyF3 = 114;
constexpr int KeyF4 = 115;
constexpr int KeyF6 = 117;

struct ToolbarCommand {
  // The button's place on the toolbar, counted from 1 with the separators included.
  int button;
  const char* name;
  void (Program::*handler)();
};

// Buttons 6 and 11 are separators; quit, the clock and the random throw have no button.
constexpr ToolbarCommand ToolbarCommands[] = {
    {1, "mnuGameNew_Click", &Program::mnuGameNew_Click},
    {2, "mnuFileLoad_Click", &Program::mnuFileLoad_Click},
    {3, "mnuFileSaveAs_Click", &Program::mnuFileSaveAs_Click},
    {4, "mnuGameInfo_Click", &Program::mnuGameInfo_Click},
    {5, "mnuFilePrint_Click", &Program::mnuFilePrint_Click},
    {7, "mnuExtraZS_Click", &Program::mnuExtraZS_Click},
    {8, "mnuSpecialLHS_Click", &Program::mnuSpecialLHS_Click},
    {9, "mnuExtraDelLastW_Click", &Program::mnuExtraDelLastW_Click},
    {10, "mnuExtraSettings_Click", &Program::mnuExtraSettings_Click},
    {12, "mnuHelpKeys_Click", &Program::mnuHelpKeys_Click},
    {13, "mnuHelpInfo_Click", &Program::mnuHelpInfo_Click},
};

}  // namespace

void Program::RunCommand(const std::string& name, void (Program::*handler)()) {
  // Calling an empty std::function throws, so the trace is tested first. These handlers take no
  // argument, hence the 0.
  if (commandTrace) commandTrace(name, 0);
  (this->*handler)();
}

// F1..F6 have the codes 112..117, so subtracting 111 gives the player number. The early returns
// also skip the clamping at the end, which other plain keys do reach.
void Program::Form_KeyUp(int KeyCode, int Shift) {
  auto run = [this](const char* name, int argument, void (Program::*open)(int)) {
    if (commandTrace) commandTrace(name, argument);
    (this->*open)(argument);
  };
  if (Shift != 0) {
    // Alt+F4 is the close command: the window is already closing.
    if (KeyCode == KeyF4 && Shift == AltMask) return;
    // Any modifier together with F1..F6 opens the player data, also for an inactive player.
    if (KeyCode >= KeyF1 && KeyCode <= KeyF6)
      run("OpenPlayerData", KeyCode - 111, &Program::OpenPlayerData);
    return;
  }
  if (KeyCode == KeyF1 || KeyCode == KeyF1 + 1) {
    run("OpenActionMenu", KeyCode - 111, &Program::OpenActionMenu);
  } else if (KeyCode >= KeyF3 && KeyCode <= KeyF6) {
    const int n = KeyCode - 111;
    // Players 3..6 may be absent; F1 and F2 above are taken without this test.
    if (!isSet(m_state.Players[static_cast<std::size_t>(n)].Active)) return;
    run("OpenActionMenu", n, &Program::OpenActionMenu);
  } else if (KeyCode >= '1' && KeyCode <= '6') {
    // '3' has code 51, so the dice entry opens with 3 preset.
    run("OpenDiceEntry", KeyCode - 48, &Program::OpenDiceEntry);
  }
  ClampVictoryPoints();
}

void Program::picSP_MouseUp(int Index, int Button) {
  const int n = Index + 1;
  if (n < 1 || n > 6) return;
  // Every button other than the right one opens the action menu.
  if (Button == ButtonRight) {
    if (commandTrace) commandTrace("OpenPlayerData", n);
    OpenPlayerData(n);
  } else {
    if (commandTrace) commandTrace("OpenActionMenu", n);
    OpenActionMenu(n);
  }
}

void Program::tbrMenu_ButtonClick(int index) {
  // An index without a row, such as separator 6, does nothing.
  for (const ToolbarCommand& c : ToolbarCommands)
    if (c.button == index) RunCommand(c.name, c.handler);
}

void Program::timSpielzeit_Timer() {
  ClockTick(m_state, f1->surfaceCanvas(), f1->outerWidthTwips(), f1->outerHeightTwips(),
            m_surfaceFontSize);
}

// Switches the running flag and the menu text together: text 111 while the clock runs, 112 while
// it stands. The counted seconds are not reset.
void Program::mnuExtraClock_Click() {
  if (isSet(m_state.ClockRunning)) {
    m_state.ClockRunning = No;
    f1->mnuExtraClock->setText(QString::fromStdString(m_state.text(112)));
  } else {
    m_state.ClockRunning = Yes;
    f1->mnuExtraClock->setText(QString::fromStdString(m_state.text(111)));
  }
}

// The namespace is spelled out because the plain name would find this member, which takes no
// argument.
void Program::ClampVictoryPoints() { kolva::ClampVictoryPoints(m_state); }

}  // namespace kolva
