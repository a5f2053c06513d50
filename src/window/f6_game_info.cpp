// F6, the game information window.
#include "window/f6_game_info.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F6::F6(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F6");
}

}  // namespace kolva
