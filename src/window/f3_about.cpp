// F3, the About window.
#include "window/f3_about.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F3::F3(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F3");
}

}  // namespace kolva
