// The 24 x 24 pictures of the toolbar's eleven command buttons.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "image_lists.h"
#include "paint_kit.h"
#include "symbols.h"

namespace kolva {

namespace {

// Outlines the three steps of the podium in standings().
const QColor kInk(40, 34, 30);

// top and bottom are heights in the 24 x 24 picture, not fractions of the shape, so callers pass
// roughly the shape's own extent. Beyond them the gradient keeps its end colours.
QBrush vertical(const QColor& c, double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, shade(c, 1.3));
  g.setColorAt(1, shade(c, 0.78));
  return QBrush(g);
}

// A round badge at the lower right, the way many toolbars mark "add" or "remove".
void badge(QPainter& p, const QColor& colour, bool plus) {
  // With its outline the disc reaches 18 + 5.3 + 0.5 = 23.8, just inside the cell. It paints over
  // what is there, so callers draw it last.
  p.setPen(QPen(outlineOf(colour), 1));
  // The gradient's centre lies up and left of the disc's, which makes the badge look raised.
  QRadialGradient g(QPointF(16.5, 16.5), 7);
  g.setColorAt(0, shade(colour, 1.35));
  g.setColorAt(1, shade(colour, 0.85));
  p.setBrush(g);
  p.drawEllipse(QPointF(18, 18), 5.3, 5.3);
  p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap));
  if (plus) {
    p.drawLine(QPointF(18, 15.2), QPointF(18, 20.8));
    p.drawLine(QPointF(15.2, 18), QPointF(20.8, 18));
  } else {
    // The diagonals are about 5.7 long, close to the 5.6 of the plus, so both marks look equally
    // large.
    p.drawLine(QPointF(16, 16), QPointF(20, 20));
    p.drawLine(QPointF(20, 16), QPointF(16, 20));
  }
}

void newGame(QPainter& p) {
  // A fresh sheet with a land tile on it.
  QPainterPath sheet;
  // Outlines run on half coordinates here and in most pictures: a pen 1 wide centred on 3.5 covers
  // exactly the pixel from 3 to 4, where a whole number would blur it over two.
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(14.5, 1.5);
  sheet.lineTo(19.5, 6.5);
  sheet.lineTo(19.5, 22.5);
  sheet.lineTo(3.5, 22.5);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(110, 110, 116), 1));
  p.setBrush(vertical(QColor(246, 246, 248), 1, 23));
  p.drawPath(sheet);
  p.setBrush(QColor(214, 216, 222));
  // The folded corner fills the triangle that the sheet's outline cuts off at the upper right.
  p.drawPolygon(QPolygonF({QPointF(14.5, 1.5), QPointF(14.5, 6.5), QPointF(19.5, 6.5)}));
  QRadialGradient land(QPointF(9.5, 9.5), 8);
  land.setColorAt(0, QColor(110, 190, 90));
  land.setColorAt(1, QColor(40, 120, 44));
  p.setPen(QPen(QColor(24, 70, 26), 0.9));
  p.setBrush(land);
  p.drawPath(hexagonPath(QPointF(11, 12), 6.2, true));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 230, 150));
  p.drawEllipse(QPointF(11, 12), 2.2, 2.2);
  badge(p, QColor(40, 150, 60), true);
}

// Painted from back to front: the rear of the folder, the paper, then the front flap. The flap
// starts at 11.5 and hides most of the paper, whose top strip from 9.5 stays visible.
void open(QPainter& p) {
  p.setPen(QPen(QColor(120, 84, 20), 1));
  p.setBrush(vertical(QColor(214, 164, 60), 4, 20));
  QPainterPath back;
  back.moveTo(2.5, 20.5);
  back.lineTo(2.5, 5.5);
  back.lineTo(8.5, 5.5);
  back.lineTo(10.5, 7.5);
  back.lineTo(18.5, 7.5);
  back.lineTo(18.5, 20.5);
  back.closeSubpath();
  p.drawPath(back);
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(QColor(150, 150, 150), 0.8));
  p.drawRect(QRectF(5.5, 9.5, 11, 8));
  QPainterPath front;
  front.moveTo(2.5, 20.5);
  front.lineTo(6.5, 11.5);
  front.lineTo(22.5, 11.5);
  front.lineTo(18.5, 20.5);
  front.closeSubpath();
  // The paper changed the pen, so the folder's outline colour has to be set again for the flap.
  p.setPen(QPen(QColor(120, 84, 20), 1));
  p.setBrush(vertical(QColor(246, 200, 90), 11, 21));
  p.drawPath(front);
}

void save(QPainter& p) {
  p.setPen(QPen(QColor(20, 40, 90), 1));
  p.setBrush(vertical(QColor(52, 96, 190), 2, 22));
  QPainterPath disk;
  disk.moveTo(2.5, 2.5);
  disk.lineTo(18.5, 2.5);
  disk.lineTo(21.5, 5.5);
  disk.lineTo(21.5, 21.5);
  disk.lineTo(2.5, 21.5);
  disk.closeSubpath();
  p.drawPath(disk);
  p.setBrush(QColor(236, 238, 242));
  p.setPen(QPen(QColor(120, 130, 150), 0.8));
  p.drawRect(QRectF(5.5, 12.5, 13, 9));
  p.setPen(QPen(QColor(150, 160, 180), 0.8));
  p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
  p.drawLine(QPointF(7.5, 18.5), QPointF(16.5, 18.5));
  // Without a pen, whole-number edges are the sharp ones, so the shutter's rectangle leaves the
  // half coordinates used for outlined shapes.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 206, 216));
  p.drawRect(QRectF(7, 3, 10, 6));
  p.setBrush(QColor(40, 60, 110));
  p.drawRect(QRectF(13.5, 4, 2.2, 4));
}

void info(QPainter& p) {
  // The highlight sits up and left of the disc's centre at (12, 12), so the disc looks like a lit
  // ball.
  QRadialGradient g(QPointF(9, 8), 13);
  g.setColorAt(0, QColor(110, 170, 250));
  g.setColorAt(1, QColor(26, 80, 180));
  p.setPen(QPen(QColor(16, 46, 110), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(12, 12), 10, 10);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(12, 6.8), 1.8, 1.8);
  // Dot and bar are both centred on x = 12; the dot ends at 8.6 and the bar starts at 9.6, which
  // leaves a gap of 1.
  p.drawRoundedRect(QRectF(10.4, 9.6, 3.2, 9.2), 1, 1);
}

// The order of painting gives the depth: the body covers the lower end of the blank sheet, and the
// printed sheet is then laid over the body.
void print(QPainter& p) {
  p.setPen(QPen(QColor(120, 120, 120), 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 1.5, 11, 9));
  p.setPen(QPen(QColor(60, 60, 66), 1));
  p.setBrush(vertical(QColor(150, 152, 160), 8, 18));
  p.drawRoundedRect(QRectF(1.5, 8.5, 21, 10), 2, 2);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(110, 110, 110), 0.8));
  p.drawRect(QRectF(6.5, 14.5, 11, 8));
  p.setPen(QPen(QColor(150, 150, 150), 0.8));
  p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
  p.drawLine(QPointF(8.5, 20), QPointF(15.5, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 220, 90));
  p.drawEllipse(QPointF(19, 11.5), 1.1, 1.1);
}

void standings(QPainter& p) {
  const QColor silver(196, 200, 210), gold(240, 190, 50), bronze(200, 124, 60);
  p.setPen(QPen(kInk, 1));
  p.setBrush(vertical(silver, 11, 22));
  // The three steps end at the same floor, y = 21.5 (12.5 + 9, 8.5 + 13, 15.5 + 6), and share
  // their side edges at 8.5 and 15.5, so one line separates neighbours. A change to a top needs
  // the matching change of height.
  p.drawRect(QRectF(1.5, 12.5, 7, 9));
  p.setBrush(vertical(gold, 7, 22));
  p.drawRect(QRectF(8.5, 8.5, 7, 13));
  p.setBrush(vertical(bronze, 14, 22));
  p.drawRect(QRectF(15.5, 15.5, 7, 6));
  QRadialGradient g(QPointF(11, 3), 5);
  g.setColorAt(0, QColor(255, 244, 160));
  g.setColorAt(1, QColor(214, 150, 10));
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 70, 0), 0.8));
  p.drawPath(starPath(QPointF(12, 4.3), 4.2, 1.8, 5));
}

void releaseRoute(QPainter& p) {
  drawRoad(p, QRectF(0, 0, 22, 22), QColor(210, 128, 56));
  // Passing false draws the cross instead of the plus; it comes after the road so that it lies on
  // top.
  badge(p, QColor(206, 40, 36), false);
}

void undoThrow(QPainter& p) {
  drawDie(p, QRectF(7, 7, 16, 16), QColor(204, 32, 36), Qt::white, 5);
  QPainterPath arc;
  arc.moveTo(15, 5);
  arc.cubicTo(11, 0.5, 3, 2, 3.5, 10.5);
  // Without this, drawPath would also fill the area between the open arc and its chord with
  // whatever brush the die left behind.
  p.setBrush(Qt::NoBrush);
  // The arc is stroked twice: 3.6 wide in dark blue, then 2 wide in light blue, which leaves a rim
  // of 0.8 on each side.
  p.setPen(QPen(QColor(16, 46, 110), 3.6, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(arc);
  p.setPen(QPen(QColor(70, 140, 240), 2, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(arc);
  QPainterPath head;
  // The arrow head is drawn after the arc and covers the arc's flat end at (3.5, 10.5).
  head.moveTo(0, 9);
  head.lineTo(7.5, 9.5);
  head.lineTo(3.8, 15);
  head.closeSubpath();
  p.setPen(QPen(QColor(16, 46, 110), 0.9));
  p.setBrush(QColor(70, 140, 240));
  p.drawPath(head);
}

void settings(QPainter& p) {
  QPainterPath gear;
  const QPointF c(12, 12);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    // Each tooth takes four points, 11.25 degrees apart: two on the outer radius, two on the
    // inner. The offset of 5.6 is about half a step, so the first tooth spans -5.6 to 5.65 degrees
    // and is centred on the axis.
    const double a = (i * 360.0 / (teeth * 4) - 5.6) * M_PI / 180.0;
    const double r = (i % 4 == 0 || i % 4 == 1) ? 10.6 : 7.9;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) {
      gear.moveTo(pt);
    } else {
      gear.lineTo(pt);
    }
  }
  gear.closeSubpath();
  // The circle is a second closed outline inside the gear; under the odd-even rule its inside
  // counts as outside, which leaves a transparent hole for the axle.
  gear.addEllipse(c, 3.4, 3.4);
  gear.setFillRule(Qt::OddEvenFill);
  QLinearGradient g(2, 2, 22, 22);
  g.setColorAt(0, QColor(200, 206, 214));
  g.setColorAt(1, QColor(96, 104, 116));
  p.setPen(QPen(QColor(50, 56, 66), 1));
  p.setBrush(g);
  p.drawPath(gear);
}

void keyboardHelp(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 66), 1));
  p.setBrush(vertical(QColor(190, 192, 198), 7, 19));
  p.drawRoundedRect(QRectF(0.5, 6.5, 23, 12), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 252));
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      // The second row is shifted by 1.2 as on a real keyboard. Its last key ends at 2.5 + 16.5 +
      // 1.2 + 2.4 = 22.6, still inside the body, which ends at 23.5.
      p.drawRect(QRectF(2.5 + col * 3.3 + row * 1.2, 8.5 + row * 3.3, 2.4, 2.3));
    }
  }
  p.drawRect(QRectF(5.5, 15, 11, 2));
  // Drawn here rather than with badge(), which knows only the plus and the cross.
  QRadialGradient g(QPointF(16.5, 3.5), 8);
  g.setColorAt(0, QColor(110, 170, 250));
  g.setColorAt(1, QColor(26, 80, 180));
  p.setPen(QPen(QColor(16, 46, 110), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(18, 18), 5.6, 5.6);
  QFont f("DejaVu Sans");
  // A size in pixels, not points, keeps the question mark fitted to its disc at any screen
  // resolution.
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(12.4, 12.6, 11.4, 11), Qt::AlignCenter, "?");
}

}  // namespace

QImage makeToolbarList() {
  const int s = 24;
  // Eleven cells side by side, 264 x 24 pixels. The count is written out here, so it must change
  // together with the table of pictures below.
  QImage strip = transparentImage(s * 11, s);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  // The position in this table decides the cell: newGame fills cell 0 and keyboardHelp cell 9.
  // Reordering it changes which picture each index shows.
  void (*const pictures[])(QPainter&) = {
      newGame, open, save, info, print, standings, releaseRoute, undoThrow, settings, keyboardHelp};
  int index = 0;
  for (auto* draw : pictures) {
    // Saving and restoring undoes the shift and the pen, brush and font a picture leaves set.
    // Otherwise the shifts would add up, and the third picture would land at 24 + 48 = 72 instead
    // of 48.
    p.save();
    p.translate(index * s, 0);
    draw(p);
    p.restore();
    ++index;
  }
  // After the loop index is 10, so the logo fills the last cell, from x = 240.
  p.drawImage(index * s, 0, makeLogo(s));
  return strip;
}

}  // namespace kolva
