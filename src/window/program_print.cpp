// Printing: the print command.
#include "window/program.h"

namespace kolva {

void Program::mnuFilePrint_Click() {}

}  // namespace kolva
