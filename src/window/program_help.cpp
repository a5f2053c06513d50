// Help texts and the About window.
#include "window/program.h"

namespace kolva {

void Program::mnuHelpKeys_Click() {}
void Program::mnuHelpInfo_Click() {}
void Program::ShowTextFile(const std::string& name) { (void)name; }

}  // namespace kolva
