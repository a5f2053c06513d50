// F11, the barbarian attack window.
#include "window/f11_barbarians.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F11::F11(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F11");
}

}  // namespace kolva
