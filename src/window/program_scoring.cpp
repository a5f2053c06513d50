// Scores: victory points, player actions, panels, standings, action menu and player data.
#include "display/f9_standings.h"
#include "display/player_panels.h"
#include "record/scoring.h"
#include "window/f1_main_window.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/program.h"

namespace kolva {

namespace {

// Lets the free DrawPlayerPanels draw into the main window without knowing F1. Panel numbers index
// picSP directly, so they run from 0. The object keeps a reference to F1 and lives only for one
// drawing call.
class MainWindowPanels : public PlayerPanelSurfaces {
 public:
  explicit MainWindowPanels(F1& f1) : m_f1(f1) {}
  bool loadPicture(int panel, const std::string& file) override {
    return area(panel)->setPicture(file);
  }
  Canvas& canvas(int panel) override { return area(panel)->canvas(); }

 private:
  PictureArea* area(int panel) { return m_f1.picSP[static_cast<std::size_t>(panel)]; }
  F1& m_f1;
};

}  // namespace

// The kolva:: prefix reaches the free function, because the plain name finds this member. The
// result is that of the drawing: false when a panel could not be completed.
bool Program::ComputeVictoryPoints() {
  kolva::ComputeVictoryPoints(m_state);
  return DrawPlayerPanels();
}

// The record function returns a value only when it refuses the action, and that value carries the
// message and title to show.
void Program::ApplyPlayerAction() {
  if (const auto refusal = kolva::ApplyPlayerAction(m_state))
    m_platform.messageBoxes().show(refusal->message, refusal->title, MsgButtons::OK, MsgIcon::None);
}

// The route is released before the points are computed, so the new totals and panels already
// reflect the release.
void Program::mnuSpecialLHS_Click() {
  ReleaseLongestTradeRoute(m_state);
  m_platform.messageBoxes().show(m_state.text(107), "", MsgButtons::OK, MsgIcon::None);
  ComputeVictoryPoints();
  DrawPlayerPanels();
}

void Program::ShowPlayerPanels() {
  for (int i = 1; i <= 6; ++i)
    f1->picSP[static_cast<std::size_t>(i - 1)]->setVisible(isSet(m_state.Players[i].Active));
}

// An incomplete drawing returns before the action buttons and the winner check, so both stay as
// they were.
bool Program::DrawPlayerPanels() {
  MainWindowPanels panels(*f1);
  const PanelRefresh refresh = kolva::DrawPlayerPanels(m_state, panels);
  if (!refresh.complete) return false;
  // The base game enables the knight power button and disables the range from
  // ActionPoliticsMetropolis to ActionCityPillaged; the other type does the reverse. A third type
  // would leave the buttons unchanged.
  if (m_state.GameType == GameTypeBase || m_state.GameType == GameTypeStaedteRitter) {
    const bool base = m_state.GameType == GameTypeBase;
    f4->cmdSP[ActionLargestKnightPower]->setEnabled(base);
    for (int k = ActionPoliticsMetropolis; k <= ActionCityPillaged; ++k)
      f4->cmdSP[static_cast<std::size_t>(k)]->setEnabled(!base);
  }
  if (refresh.announceWinner) ShowStandings();
  return true;
}

void Program::ShowStandings() { f9->ShowStandings(); }

// WinnerMode is cleared before the window opens. The call from DrawPlayerPanels leaves the flag as
// it is.
void Program::mnuExtraZS_Click() {
  m_state.WinnerMode = No;
  ShowStandings();
}

void Program::OpenActionMenu(int n) {
  // The openers give 1..6; any other number has no player to act for.
  if (n < 1 || n > 6) return;
  // ApplyPlayerAction gets only m_state, so the chosen player must be stored there before the menu
  // opens.
  m_state.ActionPlayer = static_cast<std::int16_t>(n);
  f4->setWindowTitle(QString::fromStdString(m_state.text(34) + " " + m_state.Players[n].Name +
                                            " (" + m_state.text(16) + " " + std::to_string(n) +
                                            ")"));
  f4->show();
  f4->raise();
  f4->activateWindow();
  f1->setFormEnabled(false);
}

// ShowPlayerData takes no argument; the player number travels through Selection and has to be set
// first.
void Program::OpenPlayerData(int n) {
  m_state.Selection = n;
  f5->ShowPlayerData();
}

}  // namespace kolva
