// F10, the print dialog: the printer list and the button that prints the game's page.
#include "print/f10_print_dialog.h"

namespace kolva {

F10::F10(GameState& state, Platform& platform, MainForm& main)
    : Form(main, ClientWidthTwips, ClientHeightTwips), m_state(state), m_platform(platform) {
  setObjectName("F10");
}

}  // namespace kolva
