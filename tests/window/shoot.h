// Screenshots of the window tests: a widget grabbed into the build folder's screenshots.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kolva {

// Writes <name>.png into the screenshots folder; false when nothing could be grabbed or saved.
inline bool shoot(QWidget& w, const QString& name) {
  QDir().mkpath(KOLVA_SHOTS);
  const QPixmap p = w.grab();
  return !p.isNull() && p.save(QDir(KOLVA_SHOTS).filePath(name + ".png"));
}

}  // namespace kolva
