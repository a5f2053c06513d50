// Throws: recording, undo, the barbarian attack, the dice chart and the dice entry.
#include "window/program.h"

namespace kolva {

void Program::RecordThrow() {}
void Program::UndoLastThrow() {}
void Program::mnuExtraDelLastW_Click() {}
void Program::ShowBarbarianAttack() {}
void Program::DrawDiceStatistics() {}
void Program::OpenDiceEntry(int presetBlackDie) { (void)presetBlackDie; }
void Program::mnuExtraAutoDice_Click() {}
void Program::picWurfel_MouseUp(int button) { (void)button; }

}  // namespace kolva
