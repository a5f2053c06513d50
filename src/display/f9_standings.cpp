// F9, the standings window: interim standings or the winner announcement.
#include "display/f9_standings.h"

namespace kolva {

F9::F9(GameState& state, MainForm& main)
    : Form(main, ClientWidthTwips, ClientHeightTwips), m_state(state) {
  setObjectName("F9");
}

}  // namespace kolva
