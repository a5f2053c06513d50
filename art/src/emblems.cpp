// The single pictures: the program's logo, the dice entry arrow and the winner's trophy.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "image_lists.h"
#include "paint_kit.h"
#include "symbols.h"

namespace kolva {

namespace {
// Paints three stand-alone pictures with QPainter: a logo, an arrow and a trophy. Each function
// starts from a transparent image, lays its shapes from back to front and returns the finished
// image by value. Later shapes cover parts of earlier ones, so the order of the drawing calls is
// part of the design. The logo is laid out on a grid that scales to the requested size, while the
// arrow and the trophy use fixed pixel positions.
const QColor kGold(236, 186, 72);
}  // namespace

QImage makeLogo(int size) {
  QImage image = transparentImage(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // From here on the picture is laid out on a 100 x 100 grid. At size 48 one unit is 0.48 pixels,
  // so the rim's pen of 2 comes out about one pixel wide.
  p.scale(size / 100.0, size / 100.0);
  const QPointF c(50, 50);
  // Gold rim, a ring of sea, and a sandy island in the middle.
  QLinearGradient rim(0, 0, 100, 100);
  rim.setColorAt(0, QColor(255, 226, 130));
  rim.setColorAt(0.5, kGold);
  rim.setColorAt(1, QColor(140, 90, 20));
  p.setPen(QPen(QColor(90, 56, 10), 2));
  p.setBrush(rim);
  p.drawPath(hexagonPath(c, 49, true));
  QRadialGradient sea(QPointF(42, 38), 50);
  sea.setColorAt(0, QColor(70, 150, 210));
  sea.setColorAt(1, QColor(14, 56, 120));
  p.setPen(QPen(QColor(90, 56, 10), 1.5));
  p.setBrush(sea);
  p.drawPath(hexagonPath(c, 42, true));
  QRadialGradient sand(QPointF(44, 42), 40);
  sand.setColorAt(0, QColor(250, 226, 160));
  sand.setColorAt(1, QColor(200, 150, 80));
  p.setPen(QPen(QColor(240, 230, 200, 200), 2));
  p.setBrush(sand);
  // The three hexagons share one centre with radii 49, 42 and 31, so each covers the middle of the
  // one before and leaves a band of it 7 and then 11 units wide.
  p.drawPath(hexagonPath(c, 31, true));
  // At size 32 a 30-unit die would be under 10 pixels wide, so small logos get a single die of 50
  // units, which is 16 pixels there.
  if (size >= 48) {
    // Two dice thrown onto the island, one a little over the other.
    p.save();
    // Moving the origin to the die's centre makes it turn about itself. The save and restore pairs
    // keep this turn out of the second die's position.
    p.translate(38, 50);
    p.rotate(-14);
    drawDie(p, QRectF(-15, -15, 30, 30), QColor(46, 46, 52), Qt::white, 5);
    p.restore();
    p.save();
    p.translate(61, 55);
    p.rotate(11);
    drawDie(p, QRectF(-15, -15, 30, 30), QColor(204, 32, 36), Qt::white, 6);
    p.restore();
  } else {
    drawDie(p, QRectF(25, 25, 50, 50), QColor(204, 32, 36), Qt::white, 5);
  }
  return image;
}

QImage makeArrow() {
  QImage image = transparentImage(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(2.5, 11.5);
  arrow.lineTo(16.5, 11.5);
  arrow.lineTo(16.5, 4.5);
  arrow.lineTo(29.5, 16);
  arrow.lineTo(16.5, 27.5);
  arrow.lineTo(16.5, 20.5);
  arrow.lineTo(2.5, 20.5);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // The shadow goes down first, shifted right and down, so the arrow leaves just a thin edge of it
  // visible.
  p.drawPath(arrow.translated(1, 1.2));
  QLinearGradient g(0, 4, 0, 28);
  g.setColorAt(0, QColor(255, 226, 120));
  g.setColorAt(0.5, kGold);
  g.setColorAt(1, QColor(170, 110, 20));
  p.setPen(QPen(QColor(96, 58, 8), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(g);
  p.drawPath(arrow);
  p.setPen(QPen(QColor(255, 246, 200, 180), 1));
  p.drawLine(QPointF(4, 13), QPointF(17.5, 13));
  return image;
}

QImage makeWinner() {
  QImage image = transparentImage(55, 55);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gold(8, 0, 47, 0);
  gold.setColorAt(0, QColor(170, 110, 20));
  gold.setColorAt(0.3, QColor(255, 232, 140));
  gold.setColorAt(0.55, kGold);
  gold.setColorAt(1, QColor(150, 96, 14));
  const QPen edge(QColor(100, 60, 6), 1.2);
  // Handles first, so the bowl covers their inner ends.
  p.setPen(QPen(QColor(100, 60, 6), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This arc
  // runs from the top over the left side to the bottom; the other handle starts at the bottom and
  // bulges right.
  p.drawArc(QRectF(3, 8, 16, 18), 90 * 16, 180 * 16);
  p.drawArc(QRectF(36, 8, 16, 18), -90 * 16, 180 * 16);
  // The same arcs again with a thinner pen: 2.6 over 5 leaves 1.2 of dark outline on each side,
  // the width of the edge pen.
  p.setPen(QPen(QColor(236, 186, 72), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(3, 8, 16, 18), 90 * 16, 180 * 16);
  p.drawArc(QRectF(36, 8, 16, 18), -90 * 16, 180 * 16);
  QPainterPath bowl;
  bowl.moveTo(10, 5.5);
  bowl.lineTo(45, 5.5);
  bowl.cubicTo(45, 22, 38, 31, 27.5, 32);
  bowl.cubicTo(17, 31, 10, 22, 10, 5.5);
  bowl.closeSubpath();
  p.setPen(edge);
  p.setBrush(gold);
  p.drawPath(bowl);
  p.setBrush(QColor(120, 76, 10));
  // The dark ellipse must follow the bowl, whose flat top edge it covers to look like an opening.
  p.drawEllipse(QRectF(10, 3.5, 35, 4.5));
  p.setBrush(gold);
  p.drawRect(QRectF(24.5, 31.5, 6, 8));
  p.drawRoundedRect(QRectF(17.5, 38.5, 20, 4), 1.5, 1.5);
  QLinearGradient wood(0, 42, 0, 53);
  wood.setColorAt(0, QColor(120, 70, 34));
  wood.setColorAt(1, QColor(60, 32, 14));
  p.setBrush(wood);
  p.setPen(QPen(QColor(40, 20, 8), 1));
  p.drawRect(QRectF(13.5, 42.5, 28, 10));
  p.setPen(QPen(QColor(236, 186, 72), 1));
  // The wood brush is still set, so this plate differs from the base by its gold outline alone.
  p.drawRect(QRectF(18.5, 45.5, 18, 4));
  QRadialGradient starFill(QPointF(26, 14), 9);
  starFill.setColorAt(0, QColor(255, 255, 230));
  starFill.setColorAt(1, QColor(255, 220, 110));
  p.setPen(QPen(QColor(150, 96, 14), 0.9));
  p.setBrush(starFill);
  p.drawPath(starPath(QPointF(27.5, 16.5), 8.5, 3.6, 5));
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14.5, 9.5), QPointF(16, 19));
  return image;
}

}  // namespace kolva
