// F4, the player action menu: ten action buttons for the player whose menu is open.
#include "window/f4_action_menu.h"

#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F4::F4(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F4");
  for (int k = 1; k <= 10; ++k) {
    auto* b = new CommandButton(this);
    b->setObjectName(QStringLiteral("cmdSP_%1").arg(k));
    if (k <= 5)
      placeTwips(b, 480, 120 + 750 * (k - 1), 2300, 700);
    else
      placeTwips(b, 3030, 120 + 750 * (k - 6), 2300, 700);
    cmdSP[static_cast<std::size_t>(k)] = b;
  }
}

}  // namespace kolva
