// F5, the player data editor.
#include "window/f5_player_data.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F5::F5(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F5");
}

}  // namespace kolva
