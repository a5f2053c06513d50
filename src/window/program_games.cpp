// Saved games, the new game and the game information window.
#include "window/program.h"

namespace kolva {

void Program::mnuFileLoad_Click() {}
void Program::mnuFileSaveAs_Click() {}
bool Program::LoadGame(const std::string& path) {
  (void)path;
  return true;
}
bool Program::SaveGame(const std::string& path) {
  (void)path;
  return true;
}
void Program::mnuGameNew_Click() {}
void Program::mnuGameInfo_Click() {}

}  // namespace kolva
