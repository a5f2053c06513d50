// The 48 x 48 pictures of the game types and marks in the new-game and game-information windows.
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

// Paints five 48 x 48 pictures side by side in one strip. Each picture has its own function, which
// draws as if its top left corner were the origin. makeGameTypeList runs through a table of these
// functions, moves the painter to the next cell before each call and restores its state
// afterwards. Nothing clips a picture to its cell, so each function has to keep within 48 x 48
// itself.
void hexTile(QPainter& p, const QPointF& c, double r, const QColor& land) {
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
  g.setColorAt(0, shade(land, 1.3));
  g.setColorAt(1, shade(land, 0.75));
  p.setPen(QPen(QColor(240, 226, 180), 1.6));
  p.setBrush(g);
  p.drawPath(hexagonPath(c, r, true));
  p.setPen(QPen(outlineOf(land), 0.8));
  p.setBrush(Qt::NoBrush);
  // The rim pen is 1.6 wide and centred on radius r, so it reaches out to r + 0.8. The thin dark
  // line runs along that outer edge.
  p.drawPath(hexagonPath(c, r + 0.8, true));
}

void baseGame(QPainter& p) {
  const double r = 12.6;
  // A hexagon with its point up is r times the root of 3 wide, here about 21.8, and rows lie 1.5 r
  // apart, here 18.9. With these steps the three tiles meet without gaps.
  const double dx = r * std::sqrt(3.0);
  hexTile(p, QPointF(24 - dx / 2, 14), r, QColor(46, 130, 52));
  hexTile(p, QPointF(24 + dx / 2, 14), r, QColor(226, 184, 48));
  hexTile(p, QPointF(24, 14 + r * 1.5), r, QColor(186, 80, 44));
  // The tiles meet at about (24, 20.3), and the house is centred almost exactly there.
  drawHouse(p, QRectF(16, 12, 16, 16), QColor(238, 224, 192), QColor(204, 52, 40));
}

void citiesKnights(QPainter& p) {
  drawGate(p, QRectF(2, 1, 38, 38), QColor(176, 172, 164), QColor(214, 40, 40));
  // Drawn second, so the shield stands in front of the gate's lower right part.
  drawShield(p, QRectF(26, 22, 22, 25), QColor(40, 86, 196), QColor(236, 184, 60));
}

void seafarers(QPainter& p) {
  QRadialGradient sea(QPointF(20, 18), 30);
  sea.setColorAt(0, QColor(90, 170, 220));
  sea.setColorAt(1, QColor(20, 70, 140));
  p.setPen(QPen(QColor(12, 40, 90), 1));
  p.setBrush(sea);
  p.drawRoundedRect(QRectF(1.5, 5.5, 45, 39), 8, 8);
  p.setPen(QPen(QColor(200, 230, 250, 150), 1.2));
  for (int i = 0; i < 3; ++i) {
    QPainterPath w;
    // Each wave starts 12 further right and 2 lower than the last: at (5, 14), (17, 16) and (29,
    // 18).
    w.moveTo(5 + i * 12, 14 + i * 2);
    w.quadTo(8 + i * 12, 12 + i * 2, 11 + i * 12, 14 + i * 2);
    p.drawPath(w);
  }
  drawShip(p, QRectF(6, 4, 36, 38), QColor(136, 82, 40), QColor(252, 250, 244));
}

void manyPlayers(QPainter& p) {
  const QColor colours[] = {QColor(206, 40, 36),  QColor(40, 90, 210), QColor(236, 236, 230),
                            QColor(236, 140, 30), QColor(40, 150, 60), QColor(130, 80, 44)};
  // Three in the back row, three in front, as players sit around a table.
  for (int i = 0; i < 3; ++i) drawPawn(p, QRectF(1 + i * 11, 4, 14, 19), colours[i]);
  // The front row takes colours 3 to 5. It starts at y 20 while the back row ends at 23, so
  // drawing it later lets it overlap the pawns behind.
  for (int i = 0; i < 3; ++i) drawPawn(p, QRectF(5 + i * 12, 20, 16, 22), colours[3 + i]);
  QRadialGradient g(QPointF(40, 6), 11);
  g.setColorAt(0, QColor(255, 236, 140));
  g.setColorAt(1, QColor(214, 150, 20));
  p.setPen(QPen(QColor(110, 66, 6), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(27.5, 1.5, 20, 13), 4, 4);
  QFont f("DejaVu Sans");
  // A size in pixels keeps the text fitted to the 13-pixel badge whatever the image's resolution
  // setting.
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(70, 40, 0));
  p.drawText(QRectF(27.5, 1.5, 20, 13), Qt::AlignCenter, "5-6");
}

void scenario(QPainter& p) {
  QLinearGradient g(0, 8, 0, 42);
  g.setColorAt(0, QColor(246, 230, 190));
  g.setColorAt(1, QColor(214, 184, 130));
  p.setPen(QPen(QColor(110, 78, 40), 1));
  p.setBrush(g);
  p.drawRect(QRectF(7.5, 8.5, 33, 31));
  // The two rolled ends of the scroll.
  for (double y : {8.5, 39.5}) {
    // The two y values are the top and bottom edges of the sheet, 8.5 and 8.5 + 31. Each roll is
    // centred on its edge and sticks out 3 pixels at either side.
    QLinearGradient rg(0, y - 3, 0, y + 3);
    rg.setColorAt(0, QColor(236, 214, 170));
    rg.setColorAt(0.5, QColor(196, 160, 104));
    rg.setColorAt(1, QColor(150, 112, 64));
    p.setBrush(rg);
    p.drawRoundedRect(QRectF(4.5, y - 3.5, 39, 7), 3.5, 3.5);
  }
  p.setBrush(QColor(120, 170, 90, 160));
  p.setPen(QPen(QColor(90, 110, 60), 0.8));
  QPainterPath land;
  land.moveTo(11, 30);
  land.cubicTo(12, 18, 22, 15, 27, 20);
  land.cubicTo(33, 24, 38, 28, 35, 34);
  land.cubicTo(28, 37, 16, 36, 11, 30);
  p.drawPath(land);
  QPen route(QColor(120, 60, 30), 1.4, Qt::DotLine, Qt::RoundCap);
  p.setPen(route);
  // Without this the painter would also fill the area between the open curve and its chord.
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(14, 17);
  path.cubicTo(20, 22, 20, 30, 30, 27);
  p.drawPath(path);
  p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(29, 24), QPointF(34, 29));
  p.drawLine(QPointF(34, 24), QPointF(29, 29));
}

}  // namespace

QImage makeGameTypeList() {
  const int s = 48;
  QImage strip = transparentImage(s * 5, s);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  // The order here is the order in the strip. A new entry also needs a wider strip and a higher
  // loop limit.
  void (*const pictures[])(QPainter&) = {baseGame, citiesKnights, seafarers, manyPlayers, scenario};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(i * s, 0);
    pictures[i](p);
    p.restore();
  }
  return strip;
}

}  // namespace kolva
