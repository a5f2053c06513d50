// The dice list: red and black faces, the event die's four outcomes and three blank dice.
#include <QPainter>

#include "image_lists.h"
#include "paint_kit.h"
#include "symbols.h"

namespace kolva {

namespace {

const QColor kRed(204, 32, 36);
const QColor kBlack(46, 46, 52);
const QColor kIvory(244, 238, 222);
const QColor kGrey(158, 158, 164);

}  // namespace

QImage makeDiceList() {
  const int s = 31;
  QImage strip = transparentImage(s * 19, s);
  QPainter p(&strip);
  auto box = [s](int index) { return QRectF(index * s, 0, s, s); };
  for (int v = 1; v <= 6; ++v) {
    drawDie(p, box(v - 1), kRed, QColor(255, 255, 255), v);
    drawDie(p, box(v + 5), kBlack, QColor(255, 255, 255), v);
  }
  // The event die is ivory, so its faces never look like the blank grey die.
  const QColor gates[] = {QColor(40, 96, 226), QColor(246, 204, 30), QColor(36, 160, 62)};
  for (int i = 0; i < 4; ++i) {
    const QRectF b = box(12 + i);
    drawDie(p, b, kIvory, Qt::white, 0);
    const QRectF symbol(b.left() + 5, b.top() + 4.5, 21, 21);
    if (i < 3) {
      drawGate(p, symbol, gates[i], Qt::transparent);
    } else {
      drawShip(p, symbol, QColor(136, 82, 40), QColor(252, 250, 244));
    }
  }
  drawDie(p, box(16), kRed, Qt::white, 0);
  drawDie(p, box(17), kBlack, Qt::white, 0);
  drawDie(p, box(18), kGrey, Qt::white, 0);
  return strip;
}

}  // namespace kolva
