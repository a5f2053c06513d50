// Pieces of the game drawn as scalable symbols, so dice, icons and emblems share one look.
#include "symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"

namespace kolva {

namespace {

// Maps the 16 x 16 design grid onto the box; the pen width stays one design unit or thinner.
class Grid {
 public:
  // The painter's state is saved here and restored by the destructor, so a drawing function needs
  // just one local Grid and leaves the caller's pen, brush and transform as they were, whichever
  // way it returns.
  Grid(QPainter& p, const QRectF& box) : m_p(p) {
    m_p.save();
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.translate(box.topLeft());
    // The two axes scale separately, so a box that is not square stretches the symbol instead of
    // leaving a margin.
    m_p.scale(box.width() / 16.0, box.height() / 16.0);
    // This is the length of one outer pixel in design units, taken from the width alone: 0.5 for a
    // box 32 wide, 2 for a box 8 wide.
    m_unit = 16.0 / box.width();
  }
  ~Grid() { m_p.restore(); }
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;
  // A pen of about one device pixel, never thinner than 0.9 pixels nor wider than the grid.
  QPen pen(const QColor& c, double pixels = 1.0) const {
    // The cap keeps outlines from swamping tiny symbols: in a box 8 wide, one pixel would be 2
    // units and is cut to 1. In a box 32 wide the pen is 0.5 units.
    QPen pen(c, std::min(1.0, pixels * m_unit));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
  }

 private:
  QPainter& m_p;
  double m_unit = 1;
};

// Within a Grid the points are design units, because the painter's transform applies to the brush
// too. Callers pass roughly the corners of the shape, so the light comes from the first point;
// beyond either point the end colour continues.
QBrush lit(const QColor& c, double x1, double y1, double x2, double y2) {
  QLinearGradient g(x1, y1, x2, y2);
  g.setColorAt(0, shade(c, 1.25));
  g.setColorAt(1, shade(c, 0.8));
  return QBrush(g);
}

}  // namespace

// Half of the result is the darkened fill and half a fixed dark brown, so outlines keep a hint of
// their shape's colour yet match across symbols.
QColor outlineOf(const QColor& fill) { return mix(shade(fill, 0.3), QColor(30, 18, 10), 0.5); }

void drawHouse(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof) {
  Grid g(p, box);
  p.setPen(g.pen(outlineOf(wall)));
  p.setBrush(lit(wall, 3, 8, 13, 15));
  p.drawRect(QRectF(3.5, 7.5, 9, 7));
  p.setBrush(QColor(70, 40, 20));
  p.setPen(Qt::NoPen);
  // The door ends at 14.5, level with the foot of the wall.
  p.drawRect(QRectF(7, 10.5, 2.5, 4));
  QPainterPath r;
  r.moveTo(1.2, 8.3);
  r.lineTo(8, 1.6);
  r.lineTo(14.8, 8.3);
  r.closeSubpath();
  p.setPen(g.pen(outlineOf(roof)));
  p.setBrush(lit(roof, 4, 2, 12, 9));
  // The roof comes last because its base at 8.3 has to cover the wall's top edge at 7.5.
  p.drawPath(r);
}

void drawCity(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof) {
  Grid g(p, box);
  p.setPen(g.pen(outlineOf(wall)));
  p.setBrush(lit(wall, 7, 8, 15, 15));
  p.drawRect(QRectF(7.5, 8.5, 7, 6));
  p.setBrush(lit(wall, 1, 5, 7, 15));
  p.drawRect(QRectF(1.5, 5.5, 5.5, 9));
  QPainterPath spire;
  spire.moveTo(0.8, 6);
  spire.lineTo(4.25, 0.6);
  spire.lineTo(7.7, 6);
  spire.closeSubpath();
  QPainterPath roofPath;
  roofPath.moveTo(6.8, 9);
  roofPath.lineTo(11, 4.2);
  roofPath.lineTo(15.3, 9);
  roofPath.closeSubpath();
  p.setPen(g.pen(outlineOf(roof)));
  // Both roofs share one gradient, so the light runs on from the spire to the lower roof.
  p.setBrush(lit(roof, 2, 1, 10, 9));
  p.drawPath(roofPath);
  // The roofs overlap between x = 6.8 and 7.7; drawing the spire second puts it in front.
  p.drawPath(spire);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 36, 18));
  p.drawRect(QRectF(3.3, 8, 1.9, 2.4));
  p.drawRect(QRectF(10, 11, 2.2, 3.5));
}

void drawGate(QPainter& p, const QRectF& box, const QColor& stone, const QColor& flag) {
  Grid g(p, box);
  QPainterPath towers;
  // Left tower with two merlons, the wall with the gate, right tower with two merlons.
  towers.moveTo(1, 15);
  towers.lineTo(1, 1.8);
  towers.lineTo(2.5, 1.8);
  towers.lineTo(2.5, 3.8);
  towers.lineTo(3.7, 3.8);
  towers.lineTo(3.7, 1.8);
  towers.lineTo(5.2, 1.8);
  towers.lineTo(5.2, 6);
  towers.lineTo(10.8, 6);
  towers.lineTo(10.8, 1.8);
  towers.lineTo(12.3, 1.8);
  towers.lineTo(12.3, 3.8);
  towers.lineTo(13.5, 3.8);
  towers.lineTo(13.5, 1.8);
  towers.lineTo(15, 1.8);
  towers.lineTo(15, 15);
  towers.closeSubpath();
  p.setPen(g.pen(outlineOf(stone)));
  p.setBrush(lit(stone, 1, 2, 15, 15));
  p.drawPath(towers);
  QPainterPath arch;
  arch.moveTo(5.9, 15);
  arch.lineTo(5.9, 10.5);
  // The arc starts where the line ended, at the left of the circle. The negative sweep goes
  // clockwise over the top to (10.1, 10.5); a positive one would bulge downwards.
  arch.arcTo(QRectF(5.9, 8.4, 4.2, 4.2), 180, -180);
  arch.lineTo(10.1, 15);
  arch.closeSubpath();
  p.setPen(g.pen(outlineOf(stone), 0.8));
  p.setBrush(QColor(40, 26, 16));
  p.drawPath(arch);
  p.setPen(Qt::NoPen);
  p.setBrush(shade(stone, 0.55));
  // Each window slit is centred on its tower, at x = 3.1 here and 12.9 for the other.
  p.drawRect(QRectF(2.4, 6.5, 1.4, 2.2));
  p.drawRect(QRectF(12.2, 6.5, 1.4, 2.2));
  // A fully transparent flag colour means no flag at all, and the pole is skipped with it. The
  // banners in set_stone.cpp rely on this.
  if (flag.alpha() > 0) {
    p.setPen(g.pen(QColor(50, 35, 20), 0.8));
    p.drawLine(QPointF(8, 6), QPointF(8, 1));
    QPainterPath f;
    f.moveTo(8.3, 1);
    f.lineTo(11.2, 2);
    f.lineTo(8.3, 3.2);
    f.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(flag);
    p.drawPath(f);
  }
}

void drawShip(QPainter& p, const QRectF& box, const QColor& hull, const QColor& sail) {
  Grid g(p, box);
  p.setPen(g.pen(QColor(50, 32, 18), 0.9));
  // The mast runs down to 10, below the deck line at 9.6, so the hull painted later hides its
  // foot.
  p.drawLine(QPointF(8, 1.2), QPointF(8, 10));
  QPainterPath main;
  main.moveTo(8.6, 1.6);
  main.quadTo(12.5, 4.5, 13.6, 8.8);
  main.lineTo(8.6, 8.8);
  main.closeSubpath();
  QPainterPath fore;
  fore.moveTo(7.4, 2.8);
  fore.lineTo(7.4, 8.8);
  fore.lineTo(3, 8.8);
  fore.closeSubpath();
  p.setPen(g.pen(outlineOf(sail), 0.9));
  p.setBrush(lit(sail, 6, 2, 14, 9));
  p.drawPath(main);
  p.drawPath(fore);
  QPainterPath h;
  h.moveTo(0.8, 9.6);
  h.lineTo(15.2, 9.6);
  h.quadTo(13.6, 13.6, 11.8, 13.8);
  h.lineTo(4.2, 13.8);
  h.quadTo(2.4, 13.6, 0.8, 9.6);
  h.closeSubpath();
  p.setPen(g.pen(outlineOf(hull)));
  // Equal x values make this gradient purely vertical, from the deck to the keel.
  p.setBrush(lit(hull, 1, 9, 1, 14));
  p.drawPath(h);
  p.setPen(g.pen(QColor(60, 130, 200), 0.9));
  QPainterPath wave;
  wave.moveTo(0.6, 15);
  // Each arc begins where the last one ended and moves 4 units on. The control point at 13.8 lifts
  // the curve to just 14.4 halfway, since a quadratic curve covers half the distance to it.
  for (int i = 0; i < 4; ++i) wave.quadTo(2.5 + i * 4, 13.8, 4.4 + i * 4, 15);
  // The wave is an open path, and the hull's brush would otherwise fill the space under each
  // crest.
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

void drawPawn(QPainter& p, const QRectF& box, const QColor& body) {
  Grid g(p, box);
  p.setPen(g.pen(outlineOf(body)));
  // The highlight sits up and to the left of the head's centre at (8, 4.4), which gives the ball
  // its roundness.
  QRadialGradient head(6.8, 3.2, 3.4);
  head.setColorAt(0, shade(body, 1.45));
  head.setColorAt(1, shade(body, 0.85));
  QPainterPath b;
  b.moveTo(3.2, 14.6);
  b.quadTo(4.6, 9.5, 6.6, 7.2);
  b.lineTo(9.4, 7.2);
  b.quadTo(11.4, 9.5, 12.8, 14.6);
  b.closeSubpath();
  p.setBrush(lit(body, 4, 7, 12, 15));
  p.drawPath(b);
  p.setBrush(head);
  // The head reaches down to 7.5 and so overlaps the shoulders at 7.2; it has to follow the body
  // to hide that edge.
  p.drawEllipse(QPointF(8, 4.4), 3.1, 3.1);
}

void drawRoad(QPainter& p, const QRectF& box, const QColor& wood) {
  Grid g(p, box);
  // Two road pieces along the edges of hexagons, meeting at a corner.
  const QPointF a(1.5, 12.5), b(6.5, 9.6), c(6.5, 4.2), d(14.5, 2.2);
  // All dark strokes are laid before any wood, or the outline of one piece would cut across its
  // neighbour. These pens are in design units, so the road thickens with the box; 4.2 under 2.4
  // leaves a 0.9 border on each side.
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}}) {
    p.setPen(QPen(outlineOf(wood), 4.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
  }
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}}) {
    p.setPen(QPen(wood, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.setPen(QPen(shade(wood, 1.35), 0.7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from + QPointF(-0.3, -0.5), to + QPointF(-0.3, -0.5));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(outlineOf(wood));
  // Flat caps leave a wedge open at the bends b and c. A dark disc closes it, and the smaller
  // wooden disc on top leaves a ring that marks the joint.
  p.drawEllipse(b, 1.6, 1.6);
  p.drawEllipse(c, 1.6, 1.6);
  p.setBrush(wood);
  p.drawEllipse(b, 0.9, 0.9);
  p.drawEllipse(c, 0.9, 0.9);
}

void drawShield(QPainter& p, const QRectF& box, const QColor& field, const QColor& rim) {
  Grid g(p, box);
  QPainterPath s;
  s.moveTo(2, 1.5);
  s.lineTo(14, 1.5);
  s.lineTo(14, 7);
  s.quadTo(13.5, 12.5, 8, 15);
  s.quadTo(2.5, 12.5, 2, 7);
  s.closeSubpath();
  // The rim straddles the outline, 0.8 units to either side, and scales with the box. The thin
  // dark line drawn later follows the same path along its middle.
  p.setPen(QPen(rim, 1.6));
  p.setBrush(lit(field, 2, 1, 14, 15));
  p.drawPath(s);
  p.setPen(g.pen(outlineOf(field), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(s);
  // An upright sword across the shield, drawn without outline so it stays bright when small.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 246, 250));
  p.drawPolygon(QPolygonF({QPointF(7.1, 4.4), QPointF(8, 2.6), QPointF(8.9, 4.4),
                           QPointF(8.9, 10.2), QPointF(7.1, 10.2)}));
  p.setBrush(QColor(150, 150, 160));
  // Shading just the half right of x = 8 gives the blade a ridge.
  p.drawRect(QRectF(8, 4.4, 0.9, 5.8));
  p.setBrush(rim);
  // The crossguard starts at 10 and covers the end of the blade at 10.2.
  p.drawRect(QRectF(4.6, 10, 6.8, 1.6));
  p.drawRect(QRectF(7.2, 11.6, 1.6, 2.2));
}

void drawFlame(QPainter& p, const QRectF& box) {
  Grid g(p, box);
  QPainterPath f;
  f.moveTo(8, 0.5);
  f.cubicTo(12, 5, 14.5, 8, 13, 12);
  f.cubicTo(12, 15, 4, 15, 3, 12);
  f.cubicTo(2, 9, 5, 8, 5.5, 4.5);
  // This last curve returns to the starting point, so the outline is closed without
  // closeSubpath().
  f.cubicTo(7, 6.5, 7.5, 4, 8, 0.5);
  // The gradient runs upwards, from yellow at the foot to red at the tip.
  QLinearGradient grad(8, 15, 8, 1);
  grad.setColorAt(0, QColor(255, 230, 90));
  grad.setColorAt(0.5, QColor(255, 140, 20));
  grad.setColorAt(1, QColor(210, 40, 10));
  p.setPen(g.pen(QColor(120, 30, 5), 0.8));
  p.setBrush(grad);
  p.drawPath(f);
}

// No Grid is used here: sizes are fractions of the box width in the caller's own units, while the
// outline stays one unit wide. A value outside 1 to 6 gives a blank die.
void drawDie(QPainter& p, const QRectF& box, const QColor& body, const QColor& pips, int value) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The half-unit inset keeps the whole outline inside the box.
  const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = box.width() * 0.18;
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, shade(body, 1.3));
  g.setColorAt(0.5, body);
  g.setColorAt(1, shade(body, 0.62));
  p.setPen(QPen(outlineOf(body), 1.0));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  // The face: a slightly raised inner square with a soft highlight at the top left.
  const double inset = box.width() * 0.09;
  const QRectF face = r.adjusted(inset, inset, -inset, -inset);
  QRadialGradient fg(face.topLeft() + QPointF(face.width() * 0.3, face.height() * 0.25),
                     face.width() * 0.9);
  fg.setColorAt(0, shade(body, 1.22));
  fg.setColorAt(1, shade(body, 0.95));
  p.setPen(Qt::NoPen);
  p.setBrush(fg);
  p.drawRoundedRect(face, radius * 0.7, radius * 0.7);
  // The test also guards the table index below.
  if (value >= 1 && value <= 6) {
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double d = box.width() * 0.245;
    const double pr = box.width() * 0.085;
    // The row is the value, and each entry is a step of -1, 0 or 1 from the centre, with y
    // downwards. For a box 40 wide d is 9.8 and the pip radius 3.4, so a corner pip reaches 13.2
    // from the centre, inside the face's half width of 15.9.
    static const int layout[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    for (int i = 0; i < value; ++i) {
      const QPointF c(cx + layout[value][i][0] * d, cy + layout[value][i][1] * d);
      // A pip is a small hollow: a dark rim below, the pip's colour above.
      p.setBrush(QColor(0, 0, 0, 90));
      p.drawEllipse(c + QPointF(0.35, 0.45), pr, pr);
      QRadialGradient pg(c - QPointF(pr * 0.3, pr * 0.3), pr * 1.2);
      pg.setColorAt(0, pips);
      pg.setColorAt(1, shade(pips, 0.82));
      p.setBrush(pg);
      p.drawEllipse(c, pr, pr);
    }
  }
  p.restore();
}

}  // namespace kolva
