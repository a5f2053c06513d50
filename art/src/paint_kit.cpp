// Small drawing helpers shared by all pictures: colour mixing, frames, shapes, files.
#include "paint_kit.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kolva {

namespace {
// Holds the shared tools the pictures are built from. Some work on colours, some change the pixels
// of an image in place, some return paths or draw frames through a caller's painter, and two write
// files. The painter helpers save and restore the painter's state, so their pens and hints do not
// reach the caller. The luminance functions build on each other: linear undoes the sRGB curve,
// luminance weighs the channels, and meanLuminance averages that over a region for contrastRatio.
double linear(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

QColor mix(const QColor& a, const QColor& b, double t) {
  // Values of t outside 0..1 give plain a or b instead of a colour beyond them.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(
      a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
      a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor shade(const QColor& c, double factor) {
  // Rounds to the nearest step and limits the result: 200 at factor 1.3 would be 260 and becomes
  // 255. Alpha is left alone.
  auto ch = [factor](int v) { return std::clamp(static_cast<int>(v * factor + 0.5), 0, 255); };
  return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

double luminance(const QColor& c) {
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double meanLuminance(const QImage& image, const QRect& region) {
  // Cutting the region to the image keeps the loops from reading pixels outside it. A region
  // wholly outside becomes empty and yields 0 below rather than a division by zero.
  const QRect r = region.intersected(image.rect());
  double sum = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    // Averages the pixels' luminance, not their colours: half black and half white gives 0.5,
    // whereas the mid grey between them has about 0.21.
    for (int x = r.left(); x <= r.right(); ++x) sum += luminance(image.pixelColor(x, y));
  }
  return r.isEmpty() ? 0 : sum / (r.width() * r.height());
}

double contrastRatio(double lumA, double lumB) {
  // The order of the arguments does not matter. The added 0.05 keeps black from causing a division
  // by zero, and black against white gives 21.
  return (std::max(lumA, lumB) + 0.05) / (std::min(lumA, lumB) + 0.05);
}

void vignette(QImage& image, double strength) {
  const double cx = image.width() / 2.0;
  const double cy = image.height() / 2.0;
  for (int y = 0; y < image.height(); ++y) {
    // Reading the row as QRgb needs an image with 32 bits per pixel.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double dx = (x - cx) / cx;
      const double dy = (y - cy) / cy;
      // The distance is scaled to 1 at the corner. The middle of an edge has about 0.71, squared
      // 0.5, so with strength 0.4 the corner keeps 60 percent of its brightness and the edge's
      // middle 80.
      const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0));
      const double f = 1.0 - strength * d * d;
      const QRgb c = line[x];
      line[x] = qRgba(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f), qAlpha(c));
    }
  }
}

void darken(QImage& image, double factor) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      // The results are limited at the top alone, so the factor must not be negative.
      line[x] = qRgba(std::min(255, int(qRed(c) * factor)), std::min(255, int(qGreen(c) * factor)),
                      std::min(255, int(qBlue(c) * factor)), qAlpha(c));
    }
  }
}

QPainterPath hexagonPath(const QPointF& centre, double radius, bool pointyTop) {
  QPainterPath path;
  for (int i = 0; i < 6; ++i) {
    // Corners lie every 60 degrees. The 30-degree start puts one at 90 degrees, straight below the
    // centre since y grows downward, and another straight above.
    const double a = (60.0 * i + (pointyTop ? 30.0 : 0.0)) * M_PI / 180.0;
    const QPointF pt(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath starPath(const QPointF& centre, double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top and alternates outer and inner corners. With five points the step is 36
    // degrees, so outer corners fall at -90, -18, 54 and so on.
    const double a = (-90.0 + 180.0 / points * i) * M_PI / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

void bevel(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark, int width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < width; ++i) {
    // The extra 1 keeps the far lines on the rectangle's last pixels: for a width of 10 the first
    // ring runs from 0 to 9.
    const QRectF q = r.adjusted(i, i, -i - 1, -i - 1);
    p.setPen(light);
    p.drawLine(q.topLeft(), q.topRight());
    p.drawLine(q.topLeft(), q.bottomLeft());
    // The dark sides come second, so they own the two corners they share with the light ones.
    p.setPen(dark);
    p.drawLine(q.bottomLeft(), q.bottomRight());
    p.drawLine(q.topRight(), q.bottomRight());
  }
  p.restore();
}

void metalFrame(QPainter& p, const QRectF& r, const QColor& base, int width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < width; ++i) {
    // Bright in the middle of the band, darker at its two edges: a rounded metal rim.
    const double t = width == 1 ? 0.5 : double(i) / (width - 1);
    const double f = 0.7 + 0.55 * std::sin(t * M_PI);
    const QRectF q = r.adjusted(i, i, -i - 1, -i - 1);
    QLinearGradient g(q.topLeft(), q.bottomRight());
    g.setColorAt(0.0, shade(base, f * 1.25));
    g.setColorAt(0.45, shade(base, f));
    g.setColorAt(0.55, shade(base, f * 1.15));
    g.setColorAt(1.0, shade(base, f * 0.7));
    p.setPen(QPen(QBrush(g), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(q);
  }
  p.restore();
}

void innerGlow(QImage& image, const QColor& colour, int depth, double strength) {
  const int w = image.width();
  const int h = image.height();
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int d = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      // Pixels deeper than the glow stay as they are. A depth of zero leaves here for each pixel,
      // before the division by it.
      if (d >= depth) continue;
      const double t = 1.0 - double(d) / depth;
      // The glow falls off with the square: at depth 4, a pixel 2 away from the edge gets a
      // quarter of the strength.
      const double a = strength * t * t;
      const QRgb c = line[x];
      // Screen blend, so the glow lightens without washing out the texture.
      auto scr = [a](int base, int glow) {
        const double s = 255.0 - (255.0 - base) * (255.0 - glow) / 255.0;
        return std::clamp(int(base + (s - base) * a), 0, 255);
      };
      line[x] = qRgba(scr(qRed(c), colour.red()), scr(qGreen(c), colour.green()),
                      scr(qBlue(c), colour.blue()), qAlpha(c));
    }
  }
}

QImage transparentImage(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is painted on it.
  image.fill(Qt::transparent);
  return image;
}

bool saveJpeg(const QImage& image, const QString& path) {
  QImageWriter writer(path, "jpg");
  writer.setQuality(85);
  writer.setOptimizedWrite(true);
  writer.setProgressiveScanWrite(false);
  // JPEG stores no transparency, so the image is brought to an opaque format first.
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

bool savePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setQuality(0);  // the PNG writer takes quality 0 as the strongest compression
  if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace kolva
