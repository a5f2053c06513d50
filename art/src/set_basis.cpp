// The "basis" picture set: a walnut table, brass fittings and an old parchment chart.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "noise.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "textures.h"

namespace kolva {

namespace {

const QColor kBrass(176, 130, 62);
const QColor kGold(236, 186, 72);

// A brass corner fitting with two screws, drawn for the top left corner and turned for the others.
void brassCorner(QPainter& p, const QPointF& at, int quarterTurns) {
  p.save();
  p.translate(at);
  p.rotate(90.0 * quarterTurns);
  QPainterPath plate;
  plate.moveTo(0, 0);
  plate.lineTo(46, 0);
  plate.quadTo(30, 6, 14, 14);
  plate.quadTo(6, 30, 0, 46);
  plate.closeSubpath();
  QLinearGradient g(0, 0, 30, 30);
  g.setColorAt(0, shade(kBrass, 1.35));
  g.setColorAt(0.5, kBrass);
  g.setColorAt(1, shade(kBrass, 0.6));
  p.setPen(QPen(shade(kBrass, 0.4), 1.2));
  p.setBrush(g);
  p.drawPath(plate);
  for (const QPointF s : {QPointF(8, 8), QPointF(26, 5), QPointF(5, 26)}) {
    QRadialGradient rg(s - QPointF(0.8, 0.8), 2.6);
    rg.setColorAt(0, shade(kGold, 1.2));
    rg.setColorAt(1, shade(kBrass, 0.5));
    p.setBrush(rg);
    p.setPen(QPen(shade(kBrass, 0.3), 0.8));
    p.drawEllipse(s, 2.4, 2.4);
    p.drawLine(s - QPointF(1.5, -1.5), s + QPointF(1.5, -1.5));
  }
  p.restore();
}

QImage back() {
  WoodStyle style{QColor(44, 25, 14), QColor(118, 72, 38), 47, 0.33};
  QImage image = woodSurface(kBackWidth, kBackHeight, 11, style);
  {
    // A lamp above the table: warmer and lighter in the upper middle.
    QPainter p(&image);
    QRadialGradient light(QPointF(316, 180), 420);
    light.setColorAt(0, QColor(255, 190, 120, 36));
    light.setColorAt(1, QColor(255, 190, 120, 0));
    p.fillRect(image.rect(), light);
  }
  vignette(image, 0.6);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  brassCorner(p, QPointF(0, 0), 0);
  brassCorner(p, QPointF(633, 0), 1);
  brassCorner(p, QPointF(633, 557), 2);
  brassCorner(p, QPointF(0, 557), 3);
  return image;
}

// The chart and the last-six line share one sheet of parchment, darkened like old leather.
QImage sheet(int w, int h, std::uint32_t seed, double burn) {
  QImage image = parchmentSurface(w, h, seed, QColor(112, 84, 54), burn);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 24, 10, 150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  p.setPen(QPen(QColor(200, 160, 100, 40), 1));
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  return image;
}

QImage chart() {
  QImage image = sheet(kChartWidth, kChartHeight, 21, 0.55);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A faint map of hexagons inked on the sheet, strongest where no row text stands.
  p.setPen(QPen(QColor(30, 18, 6, 40), 1.0));
  const double r = 22;
  for (int row = -1; row < 8; ++row) {
    for (int col = -1; col < 18; ++col) {
      const double cx = col * r * 1.5;
      const double cy = row * r * 1.732 + (col % 2 ? r * 0.866 : 0);
      p.drawPath(hexagonPath(QPointF(cx, cy), r, false));
    }
  }
  // The header band and the right-hand column sit a little deeper in the sheet.
  p.fillRect(QRect(2, 2, 605, 13), QColor(20, 10, 0, 60));
  p.fillRect(QRect(502, 18, 105, 217), QColor(20, 10, 0, 45));
  return image;
}

QImage lastSix() {
  QImage image = sheet(kLineWidth, kLineHeight, 23, 0.25);
  darken(image, 0.92);
  return image;
}

QImage panel(int slot, bool leader) {
  WoodStyle style{QColor(34, 18, 9), QColor(92, 54, 27), 0, 0.55};
  if (leader) style = {QColor(58, 22, 8), QColor(124, 62, 24), 0, 0.55};
  QImage image = woodSurface(kPanelWidth, kPanelHeight, 200 + slot * 13, style);
  darken(image, leader ? 0.72 : 0.78);
  if (leader) innerGlow(image, QColor(255, 196, 80), 11, 0.85);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, kPanelWidth, kPanelHeight);
  if (leader) {
    metalFrame(p, r, kGold, 3);
    bevel(p, r.adjusted(3, 3, -3, -3), QColor(60, 30, 10), QColor(255, 220, 130, 120), 1);
    for (const QPointF c :
         {QPointF(5.5, 5.5), QPointF(179.5, 5.5), QPointF(5.5, 51.5), QPointF(179.5, 51.5)}) {
      p.setPen(QPen(shade(kGold, 0.5), 0.7));
      p.setBrush(QColor(255, 230, 140));
      p.drawPath(starPath(c, 3.2, 1.3, 4));
    }
  } else {
    metalFrame(p, r, kBrass, 2);
    bevel(p, r.adjusted(2, 2, -2, -2), QColor(0, 0, 0, 140), QColor(150, 100, 50, 90), 1);
  }
  return image;
}

}  // namespace

PictureSet makeBaseSet() {
  PictureSet set;
  set.word = "basis";
  set.back = back();
  set.chart = chart();
  set.lastSix = lastSix();
  for (int i = 0; i < 6; ++i) {
    set.panel[i] = panel(i + 1, false);
    set.leaderPanel[i] = panel(i + 1, true);
  }
  return set;
}

}  // namespace kolva
