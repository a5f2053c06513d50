// Scores: victory points, player actions, panels, standings, action menu and player data.
#include "window/program.h"

namespace kolva {

bool Program::ComputeVictoryPoints() { return true; }
void Program::ApplyPlayerAction() {}
void Program::mnuSpecialLHS_Click() {}
void Program::ShowPlayerPanels() {}
bool Program::DrawPlayerPanels() { return true; }
void Program::ShowStandings() {}
void Program::mnuExtraZS_Click() {}
void Program::OpenActionMenu(int n) { (void)n; }
void Program::OpenPlayerData(int n) { (void)n; }

}  // namespace kolva
