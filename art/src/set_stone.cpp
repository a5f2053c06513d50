// The "sr" picture set: a castle wall with hanging banners, slate boards and iron fittings.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "noise.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "symbols.h"
#include "textures.h"

namespace kolva {

namespace {

const QColor kGold(236, 186, 72);
const QColor kIron(112, 114, 122);

// A banner hanging from a rod, swallow-tailed, with folds and a gold tower at its foot.
void banner(QPainter& p, double centre, double width, double bottom, const QColor& field) {
  // The cloth, its trim and the rod are all placed from these two edges, so a change of width
  // moves them together.
  const double left = centre - width / 2;
  const double right = centre + width / 2;
  // The notch between the two tails is this deep: with bottom = 540 its point lies at y = 514.
  const double tail = 26;
  QPainterPath cloth;
  cloth.moveTo(left, 8);
  cloth.lineTo(right, 8);
  cloth.lineTo(right, bottom);
  cloth.lineTo(centre, bottom - tail);
  cloth.lineTo(left, bottom);
  cloth.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // The same outline, shifted right and down, serves as the shadow and must be painted before the
  // cloth that covers most of it.
  p.drawPath(cloth.translated(5, 4));
  QLinearGradient folds(left, 0, right, 0);
  const double stops[] = {0, 0.16, 0.33, 0.5, 0.66, 0.84, 1};
  const double light[] = {0.7, 1.05, 0.8, 1.1, 0.82, 1.0, 0.66};
  // Light and dark stops alternate across the width to suggest folds. Both arrays need exactly the
  // seven entries this loop reads.
  for (int i = 0; i < 7; ++i) folds.setColorAt(stops[i], shade(field, light[i]));
  p.setBrush(folds);
  p.setPen(QPen(shade(field, 0.45), 1));
  p.drawPath(cloth);
  QPainterPath trim;
  trim.moveTo(left + 4, 8);
  trim.lineTo(left + 4, bottom - 7);
  trim.lineTo(centre, bottom - tail - 6);
  trim.lineTo(right - 4, bottom - 7);
  trim.lineTo(right - 4, 8);
  // The trim path is left open so that no gold line runs along the top. Without this the cloth's
  // brush would fill the path and paint over the cloth.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(shade(kGold, 0.85), 2));
  p.drawPath(trim);
  const double emblem = width * 0.56;
  // The emblem ends 22 above the notch. For width 72 and bottom 540 it is 40.32 high and runs from
  // y = 451.68 to 492. The transparent flag makes drawGate() leave out pole and pennant.
  drawGate(p, QRectF(centre - emblem / 2, bottom - tail - emblem - 22, emblem, emblem),
           shade(kGold, 0.95), Qt::transparent);
  QLinearGradient rod(0, 3, 0, 10);
  rod.setColorAt(0, QColor(150, 110, 60));
  rod.setColorAt(1, QColor(60, 36, 16));
  p.setPen(QPen(QColor(30, 18, 8), 1));
  p.setBrush(rod);
  // Drawn after the cloth, the rod covers its top edge at y = 8.
  p.drawRoundedRect(QRectF(left - 7, 3, width + 14, 7), 3, 3);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(left - 8, 6.5), 3.5, 3.5);
  p.drawEllipse(QPointF(right + 8, 6.5), 3.5, 3.5);
}

QImage back() {
  QImage image = ashlarSurface(kBackWidth, kBackHeight, 31, QColor(92, 92, 100), 40);
  {
    // Torchlight from below, where the clocks and totals stand.
    QPainter p(&image);
    // On the centre line the glow fades to nothing at y = 120, which is 640 less the radius of
    // 520.
    QRadialGradient light(QPointF(316, 640), 520);
    light.setColorAt(0, QColor(255, 160, 80, 40));
    light.setColorAt(1, QColor(255, 160, 80, 0));
    p.fillRect(image.rect(), light);
  }
  // The block above ends its painter before the image is changed as a whole here. The banners come
  // later, so they keep their full colours.
  darken(image, 0.78);
  vignette(image, 0.55);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  banner(p, 200, 72, 540, QColor(150, 22, 30));
  banner(p, 433, 72, 540, QColor(28, 56, 140));
  return image;
}

QImage board(int w, int h, std::uint32_t seed) {
  QImage image = slateSurface(w, h, seed, QColor(48, 52, 60));
  QPainter p(&image);
  bevel(p, QRectF(0, 0, w, h), QColor(120, 124, 134), QColor(16, 18, 22), 1);
  // One pixel further in, the light and dark colours swap places, which turns the edge into a
  // narrow ridge.
  bevel(p, QRectF(1, 1, w - 2, h - 2), QColor(16, 18, 22, 160), QColor(90, 94, 104, 120), 1);
  return image;
}

QImage chart() {
  QImage image = board(kChartWidth, kChartHeight, 41);
  QPainter p(&image);
  // These two rectangles match the ones in chart() of set_basis.cpp, so the header band and
  // right-hand column fall in the same place in both sets.
  p.fillRect(QRect(2, 2, 605, 13), QColor(0, 0, 0, 50));
  p.fillRect(QRect(502, 18, 105, 217), QColor(0, 0, 0, 35));
  // Faint chiselled bands behind every other row of sums.
  for (int k = 3; k <= 12; k += 2) {
    // k runs over 3, 5, 7, 9 and 11, so the first band covers y = 38 to 58 and the last 198 to
    // 218. Each ends at x = 498, before the column at 502.
    p.fillRect(QRect(2, 20 * (k - 1) - 2, 496, 20), QColor(255, 255, 255, 9));
  }
  return image;
}

void rivet(QPainter& p, const QPointF& c, const QColor& metal) {
  // The gradient's centre sits up and to the left of the rivet's, which makes the head look domed.
  QRadialGradient g(c - QPointF(0.8, 0.8), 2.6);
  g.setColorAt(0, shade(metal, 1.6));
  g.setColorAt(1, shade(metal, 0.55));
  p.setPen(QPen(shade(metal, 0.3), 0.6));
  p.setBrush(g);
  p.drawEllipse(c, 2.1, 2.1);
}

QImage panel(int slot, bool leader) {
  QImage image;
  if (leader) {
    // A leader's panel is a banner cloth: deep red velvet behind gold.
    image = slateSurface(kPanelWidth, kPanelHeight, 300 + slot, QColor(82, 16, 22));
    innerGlow(image, QColor(255, 190, 70), 12, 0.8);
  } else {
    // The seed is the same as for this slot's leader panel; only the colour differs.
    image = slateSurface(kPanelWidth, kPanelHeight, 300 + slot, QColor(48, 50, 58));
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, kPanelWidth, kPanelHeight);
  const QColor metal = leader ? kGold : kIron;
  metalFrame(p, r, metal, leader ? 3 : 2);
  // The rivets move inwards by one pixel together with the frame, whose last argument goes from 2
  // to 3.
  const double in = leader ? 6.5 : 5.5;
  for (const QPointF c :
       {QPointF(in, in), QPointF(kPanelWidth - in, in), QPointF(in, kPanelHeight - in),
        QPointF(kPanelWidth - in, kPanelHeight - in)}) {
    rivet(p, c, metal);
  }
  return image;
}

}  // namespace

PictureSet makeStoneSet() {
  PictureSet set;
  set.word = "sr";
  set.back = back();
  set.chart = chart();
  set.lastSix = board(kLineWidth, kLineHeight, 43);
  for (int i = 0; i < 6; ++i) {
    set.panel[i] = panel(i + 1, false);
    set.leaderPanel[i] = panel(i + 1, true);
  }
  return set;
}

}  // namespace kolva
