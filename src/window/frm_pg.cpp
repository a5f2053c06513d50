// frmPG, the picture cutting tool.
#include "window/frm_pg.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

std::optional<int> WholeNumber(const QString& typed) {
  bool ok = false;
  const int v = typed.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<QImage> CutRectangle(const QImage& picture, int x, int y, int w, int h) {
  if (picture.isNull() || w <= 0 || h <= 0 || x < 0 || y < 0) return std::nullopt;
  // Compared in 64 bits so that a huge width cannot wrap round into the picture.
  if (static_cast<long long>(x) + w > picture.width() ||
      static_cast<long long>(y) + h > picture.height())
    return std::nullopt;
  return picture.copy(x, y, w, h);
}

FrmPG::FrmPG(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("frmPG");
}

}  // namespace kolva
