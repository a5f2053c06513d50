// The fonts the windows name in their design: a face, a point size and bold or not.
#pragma once

#include <QFont>
#include <QString>

namespace kolva {

inline QFont designFont(const QString& face, double points, bool bold = false) {
  QFont f(face);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

inline QFont verdana(double points, bool bold = false) {
  return designFont(QStringLiteral("Verdana"), points, bold);
}

}  // namespace kolva
