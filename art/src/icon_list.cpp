// The 16 x 16 icons of pieces and titles shown on the panels, buttons and standings.
#include <QPainter>
#include <QRadialGradient>

#include "image_lists.h"
#include "paint_kit.h"
#include "symbols.h"

namespace kolva {

namespace {

// Paints eleven 16 x 16 icons into one strip, each by a shape helper that is given its cell as a
// rectangle. Small extras such as the coin and the flame are laid over a finished icon, so they
// must come after it.
const QColor kWall(238, 224, 192);
const QColor kRoof(204, 52, 40);

void star(QPainter& p, const QRectF& b) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(b.center() - QPointF(2, 2), b.width() * 0.7);
  g.setColorAt(0, QColor(255, 244, 160));
  g.setColorAt(0.6, QColor(246, 196, 40));
  g.setColorAt(1, QColor(196, 130, 10));
  p.setBrush(g);
  p.setPen(QPen(QColor(110, 66, 6), 1.0));
  // In a 16-pixel cell the outer radius is 7.84. The top point reaches that far up, but the two
  // lower points reach only about 6.34 down, so the centre is moved 0.6 lower to balance the
  // margins.
  p.drawPath(starPath(b.center() + QPointF(0, 0.6), b.width() * 0.49, b.width() * 0.21, 5));
  p.restore();
}

}  // namespace

QImage makeIconList() {
  const int s = 16;
  QImage strip = transparentImage(s * 11, s);
  QPainter p(&strip);
  // Cells are numbered from 1 here: number 1 starts at x 0 and number 11 at x 160. Code that cuts
  // the strip by a zero-based index has to subtract 1.
  auto box = [s](int number) { return QRectF((number - 1) * s, 0, s, s); };
  drawHouse(p, box(1), kWall, kRoof);
  drawCity(p, box(2), kWall, kRoof);
  drawGate(p, box(3), QColor(52, 104, 232), Qt::transparent);
  drawGate(p, box(4), QColor(246, 204, 36), Qt::transparent);
  drawGate(p, box(5), QColor(44, 164, 66), Qt::transparent);
  drawPawn(p, box(6), QColor(140, 84, 190));
  {
    // The merchant carries a coin.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 66, 6), 0.8));
    p.setBrush(QColor(250, 204, 50));
    p.drawEllipse(QPointF(box(6).left() + 12.6, 11.8), 2.6, 2.6);
    p.restore();
  }
  drawRoad(p, box(7), QColor(210, 128, 56));
  drawShield(p, box(8), QColor(196, 34, 34), QColor(236, 184, 60));
  star(p, box(9));
  drawCity(p, box(10), QColor(150, 146, 140), QColor(92, 84, 78));
  drawFlame(p, QRectF(box(10).left() + 7, 0, 9, 9));
  drawGate(p, box(11), QColor(206, 200, 186), QColor(214, 40, 40));
  return strip;
}

}  // namespace kolva
