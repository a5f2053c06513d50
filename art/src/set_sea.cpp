// The "see" picture set: open sea, a compass rose, sea charts and rope-bound panels.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "noise.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "textures.h"

namespace kolva {

namespace {

const QColor kGold(236, 186, 72);
const QColor kRope(128, 106, 74);

// Everything is laid out around c as origin, so each length below is a fraction of r, and
// restore() undoes the shift, pen and brush. The alpha goes into every colour, so back() can ink
// the rose at 110 and chart() hold it at 34.
void compassRose(QPainter& p, const QPointF& c, double r, int alpha) {
  p.save();
  p.translate(c);
  QColor line = kGold;
  line.setAlpha(alpha);
  p.setPen(QPen(line, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), r, r);
  p.drawEllipse(QPointF(0, 0), r * 0.86, r * 0.86);
  for (int i = 0; i < 32; ++i) {
    const double a = i * M_PI / 16;
    // The ticks stand 11.25 degrees apart. Every fourth one starts further in, at 0.78 r, which
    // marks the eight points; the rest start on the inner ring.
    const double inner = i % 4 == 0 ? r * 0.78 : r * 0.86;
    p.drawLine(QPointF(std::cos(a) * inner, std::sin(a) * inner),
               QPointF(std::cos(a) * r, std::sin(a) * r));
  }
  for (int i = 0; i < 8; ++i) {
    // The quarter turn makes i = 0 point up, since y grows downwards. Even i give the four long
    // points, odd i the short diagonals.
    const double a = i * M_PI / 4 - M_PI / 2;
    const double len = i % 2 == 0 ? r * 0.95 : r * 0.6;
    const double side = r * 0.12;
    const QPointF tip(std::cos(a) * len, std::sin(a) * len);
    // This offset is at right angles to the point. For i = 0 it is (-side, 0), so the bright half
    // lies left of the axis and the dark half, built with -l, right of it.
    const QPointF l(std::cos(a - M_PI / 2) * side, std::sin(a - M_PI / 2) * side);
    QColor dark = shade(kGold, 0.55);
    dark.setAlpha(alpha);
    QColor bright = shade(kGold, 1.1);
    bright.setAlpha(alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(bright);
    p.drawPolygon(QPolygonF({QPointF(0, 0), tip, l}));
    p.setBrush(dark);
    p.drawPolygon(QPolygonF({QPointF(0, 0), tip, -l}));
  }
  p.restore();
}

QImage back() {
  QImage image =
      seaSurface(kBackWidth, kBackHeight, 51, QColor(6, 24, 52), QColor(30, 104, 138), 0.7);
  // The vignette goes on before the rose, so the gold keeps its own strength.
  vignette(image, 0.55);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  compassRose(p, QPointF(316, 500), 46, 110);
  return image;
}

QImage seaChart(int w, int h, std::uint32_t seed) {
  QImage image = seaSurface(w, h, seed, QColor(6, 22, 44), QColor(20, 62, 86), 0.12);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  bevel(p, QRectF(0, 0, w, h), QColor(90, 130, 150), QColor(2, 8, 16), 1);
  return image;
}

QImage chart() {
  QImage image = seaChart(kChartWidth, kChartHeight, 61);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The grid of a sea chart, faint enough to stay behind the bars.
  p.setPen(QPen(QColor(160, 200, 220, 26), 1));
  // The lines stop short of x = 500 and leave the right-hand column to the rose, which spans 511
  // to 599.
  for (int x = 40; x < 500; x += 60) p.drawLine(x, 18, x, 236);
  for (int y = 48; y < 236; y += 60) p.drawLine(2, y, 498, y);
  compassRose(p, QPointF(555, 105), 44, 34);
  p.fillRect(QRect(2, 2, 605, 13), QColor(0, 0, 0, 55));
  return image;
}

// A twisted rope along the edge: a band with diagonal strands.
void rope(QPainter& p, const QRectF& r, const QColor& colour, int width) {
  p.save();
  QPainterPath band;
  // Two nested rectangles under the odd-even rule leave just the frame between them, so the clip
  // keeps the strands out of the middle.
  band.addRect(r);
  band.addRect(r.adjusted(width, width, -width, -width));
  band.setFillRule(Qt::OddEvenFill);
  p.setClipPath(band);
  p.fillRect(r, shade(colour, 0.9));
  p.setRenderHint(QPainter::Antialiasing);
  // Each strand ends r.height() further left than it starts, so d has to run past the width by
  // that height for the strands to reach the bottom right corner.
  for (double d = -r.height(); d < r.width() + r.height(); d += 3.2) {
    p.setPen(QPen(shade(colour, 1.3), 1.1));
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
    p.setPen(QPen(shade(colour, 0.5), 0.8));
    p.drawLine(QPointF(r.left() + d + 1.4, r.top()),
               QPointF(r.left() + d + 1.4 - r.height(), r.bottom()));
  }
  // This drops the clip and the antialiasing hint, so the two outlines are drawn with the caller's
  // settings.
  p.restore();
  p.setPen(QPen(shade(colour, 0.35), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.drawRect(r.adjusted(width - 0.5, width - 0.5, -width + 0.5, -width + 0.5));
}

QImage panel(int slot, bool leader) {
  QImage image = seaSurface(kPanelWidth, kPanelHeight, 400 + slot, QColor(4, 18, 36),
                            leader ? QColor(24, 88, 104) : QColor(14, 50, 70), 0.1);
  if (leader) innerGlow(image, QColor(255, 200, 90), 14, 0.95);
  QPainter p(&image);
  rope(p, QRectF(0, 0, kPanelWidth, kPanelHeight), leader ? kGold : kRope, leader ? 4 : 3);
  if (leader) {
    p.setPen(QColor(255, 236, 160, 170));
    // The outline stays hollow because rope() leaves the painter without a brush.
    p.drawRect(QRectF(4.5, 4.5, kPanelWidth - 10, kPanelHeight - 10));
  }
  return image;
}

}  // namespace

PictureSet makeSeaSet() {
  PictureSet set;
  set.word = "see";
  set.back = back();
  set.chart = chart();
  set.lastSix = seaChart(kLineWidth, kLineHeight, 63);
  for (int i = 0; i < 6; ++i) {
    set.panel[i] = panel(i + 1, false);
    set.leaderPanel[i] = panel(i + 1, true);
  }
  return set;
}

}  // namespace kolva
