// frmPG, the picture cutting tool.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "forms/form.h"

namespace kolva {

// The whole number typed in a box: optional blanks around an optional sign and digits; nullopt
// for anything else, also an empty box or a number too large for an int.
std::optional<int> WholeNumber(const QString& typed);

// The part of the picture from x, y of size w x h; nullopt when the picture is empty, the size
// is not positive or the rectangle reaches outside the picture.
std::optional<QImage> CutRectangle(const QImage& picture, int x, int y, int w, int h);

class Program;

class FrmPG : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 13320;
  static constexpr int ClientHeightTwips = 10545;

  explicit FrmPG(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
