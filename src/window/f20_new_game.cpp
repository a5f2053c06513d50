// F20, the new-game dialog.
#include "window/f20_new_game.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F20::F20(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F20");
}

}  // namespace kolva
