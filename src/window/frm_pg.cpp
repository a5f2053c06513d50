// frmPG, the picture cutting tool.
#include "window/frm_pg.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

FrmPG::FrmPG(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("frmPG");
}

}  // namespace kolva
