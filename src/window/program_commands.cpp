// The main window's commands: keys, panel clicks, toolbar, the clock and its tick.
#include "window/program.h"

namespace kolva {

void Program::Form_KeyUp(int KeyCode, int Shift) {
  (void)KeyCode;
  (void)Shift;
}
void Program::picSP_MouseUp(int Index, int Button) {
  (void)Index;
  (void)Button;
}
void Program::tbrMenu_ButtonClick(int index) { (void)index; }
void Program::timSpielzeit_Timer() {}
void Program::mnuExtraClock_Click() {}
void Program::ClampVictoryPoints() {}

}  // namespace kolva
