// F2, the text viewer: a help text in a read-only box.
#include "window/f2_text_viewer.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F2::F2(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F2");
}

}  // namespace kolva
