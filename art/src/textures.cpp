// Procedural surfaces the background pictures are made of: wood, parchment, stone, sea.
#include "textures.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "paint_kit.h"

namespace kolva {

namespace {

// Packs a colour into the 32-bit form that a scan line of a Format_RGB32 image holds; qRgb sets
// the alpha to 255, so the surfaces are opaque.
QRgb rgb(const QColor& c) { return qRgb(c.red(), c.green(), c.blue()); }

// Multiplies each channel by f, cuts off the fraction and clamps, so factors above 1 are allowed:
// 200 at 1.18 gives 236, while 230 would give 271 and stays at 255.
QColor scaled(const QColor& c, double f) {
  return QColor(std::clamp(int(c.red() * f), 0, 255), std::clamp(int(c.green() * f), 0, 255),
                std::clamp(int(c.blue() * f), 0, 255));
}

}  // namespace

QImage woodSurface(int w, int h, std::uint32_t seed, const WoodStyle& style) {
  QImage image(w, h, QImage::Format_RGB32);
  const Noise n(seed);
  const Noise fine(seed + 101);
  // Without planks the divisor is larger than the picture is high, so every line falls into row 0
  // and the seam arithmetic below never divides by zero.
  const int plank = style.plankHeight > 0 ? style.plankHeight : h + 1;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int row = y / plank;
    const int inPlank = y % plank;
    // Taken from row, not y, so that all lines of one board share the same shift and tone, and the
    // grain breaks from board to board.
    const double rowShift = n.lattice(row, 7) * 400.0;
    const double rowTone = 0.9 + 0.2 * n.lattice(row, 3);
    // Boards are laid in a staggered pattern; each row has its end joint elsewhere.
    const int joint = style.plankHeight > 0 ? int(150 + n.lattice(row, 11) * 300) : -100;
    for (int x = 0; x < w; ++x) {
      // Past the end joint the grain is sampled 900 units further on, so the two boards of a row
      // do not continue each other's pattern.
      const double gx = x + rowShift + (x > joint ? 900 : 0);
      const double warp = n.fbm(gx * 0.004, y * 0.03, 4);
      const double rings = 0.5 + 0.5 * std::sin(y * style.ringDensity + warp * 18.0 + rowShift);
      const double streak = fine.fbm(gx * 0.02, y * 0.45, 3);
      // Cubing the rings narrows their bright bands. The next line stretches the sum for contrast:
      // 0.25 and below becomes fully dark, 0.7 becomes 0.675, and about 0.92 and above is fully
      // light.
      double t = 0.45 * warp + 0.3 * std::pow(rings, 3.0) + 0.35 * streak;
      t = std::clamp((t - 0.25) * 1.5, 0.0, 1.0);
      QColor c = scaled(mix(style.dark, style.light, t), rowTone);
      if (style.plankHeight > 0) {
        if (inPlank == 0 || x == joint) {
          c = scaled(style.dark, 0.35);
        } else if (inPlank == 1 || x == joint + 1) {
          c = scaled(c, 1.18);
        } else if (inPlank == plank - 1 || x == joint - 1) {
          c = scaled(c, 0.72);
        }
      }
      line[x] = rgb(c);
    }
  }
  return image;
}

QImage parchmentSurface(int w, int h, std::uint32_t seed, const QColor& base, double edgeBurn) {
  QImage image(w, h, QImage::Format_RGB32);
  const Noise n(seed);
  const Noise fibre(seed + 7);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double blot = n.fbm(x * 0.012, y * 0.012, 5);
      // The noise advances four times as fast down as across, which draws the grain out into
      // horizontal fibres.
      const double grain = fibre.fbm(x * 0.15, y * 0.6, 2);
      // Distance to the nearest edge, roughened so the burn does not follow a ruler.
      const double ex = std::min(x, w - 1 - x) / (w * 0.5);
      // Both distances run from 0 at the edge to about 1 in the middle. Times 3, the burn ends a
      // third of the way in: at width 600 and no roughening, x = 100 gives 1 and no burn. At the
      // very edge an edgeBurn of 1 leaves a factor of 0.4.
      const double ey = std::min(y, h - 1 - y) / (h * 0.5);
      const double edge = std::min(ex * 3.0, ey * 3.0) + (n.fbm(x * 0.05, y * 0.05, 3) - 0.5) * 0.4;
      const double burn = edgeBurn * std::clamp(1.0 - edge, 0.0, 1.0);
      const double f = (0.82 + 0.32 * blot + 0.08 * (grain - 0.5)) * (1.0 - burn * 0.6);
      line[x] = rgb(scaled(base, f));
    }
  }
  return image;
}

QImage ashlarSurface(int w, int h, std::uint32_t seed, const QColor& base, int course) {
  QImage image(w, h, QImage::Format_RGB32);
  const Noise n(seed);
  const Noise speck(seed + 3);
  const int mortar = 2;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // course must be at least 1, because it divides here and on the next line.
    const int row = y / course;
    const int inRow = y % course;
    for (int x = 0; x < w; ++x) {
      // Block widths vary per course; the joints come from a running sum of lattice values.
      int left = -int(n.lattice(row, 1) * 60);
      int index = 0;
      int width = 0;
      for (;;) {
        // The walk restarts for each pixel and ends with left, width and index describing its
        // block. With every lattice value 0.5, left starts at -30 and blocks are 85 wide, so x =
        // 60 lands in block 1 with left 55 and inBlock 5.
        width = 55 + int(n.lattice(row, 100 + index) * 60);
        if (x < left + width) break;
        left += width;
        ++index;
      }
      const int inBlock = x - left;
      // The key gives each block its own tone and tint; two courses share keys only where a course
      // has more than 31 blocks.
      const double tone = 0.82 + 0.3 * n.lattice(row * 31 + index, 5);
      const double tint = n.lattice(row * 31 + index, 9) - 0.5;
      const double rough = n.fbm(x * 0.05, y * 0.05, 4);
      const double grit = speck.value(x * 0.7, y * 0.7);
      double f = tone * (0.78 + 0.35 * rough + 0.1 * (grit - 0.5));
      // The order matters: mortar replaces the block's tone altogether, then the lit top and left
      // edges win over the shaded bottom and right ones where they meet.
      if (inRow < mortar || inBlock < mortar) {
        f = 0.32 + 0.08 * grit;
      } else if (inRow < mortar + 2 || inBlock < mortar + 2) {
        f *= 1.16;  // chamfered edge catching the light
      } else if (inRow >= course - 2 || inBlock >= width - 2) {
        f *= 0.74;
      }
      QColor c = scaled(base, f);
      // Shifts the block between warm and cool: a tint of 0.5 adds 7 to red and takes 5 from blue,
      // with green unchanged.
      c = QColor(std::clamp(int(c.red() + tint * 14), 0, 255), c.green(),
                 std::clamp(int(c.blue() - tint * 10), 0, 255));
      line[x] = rgb(c);
    }
  }
  return image;
}

QImage slateSurface(int w, int h, std::uint32_t seed, const QColor& base) {
  QImage image(w, h, QImage::Format_RGB32);
  const Noise n(seed);
  const Noise vein(seed + 5);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double cloud = n.fbm(x * 0.008, y * 0.015, 5);
      const double v = vein.ridged(x * 0.006 + y * 0.002, y * 0.02, 4);
      const double grit = n.value(x * 0.9, y * 0.9);
      // The sixth power leaves only the ridge tops as veins: 0.9 still counts 0.53, but 0.5 only
      // 0.016.
      const double f = 0.8 + 0.35 * cloud + 0.22 * std::pow(v, 6.0) + 0.06 * (grit - 0.5);
      line[x] = rgb(scaled(base, f));
    }
  }
  return image;
}

QImage seaSurface(int w, int h, std::uint32_t seed, const QColor& deep, const QColor& shallow,
                  double foam) {
  QImage image(w, h, QImage::Format_RGB32);
  const Noise n(seed);
  const Noise crest(seed + 17);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Runs from 0 at the top to 1 at the bottom; the lower bound of 1 avoids a division by zero in
    // a picture one line high.
    const double depth = double(y) / std::max(1, h - 1);
    for (int x = 0; x < w; ++x) {
      const double swell = n.fbm(x * 0.006, y * 0.012, 4);
      // Long crests run across the picture, bent by the swell.
      const double wave = crest.ridged(x * 0.012 + swell * 1.5, y * 0.05 + swell * 2.0, 3);
      double t = 0.55 * swell + 0.45 * wave - 0.35 * depth + 0.15;
      QColor c = mix(deep, shallow, t);
      // The clamp comes before the power, which keeps foam to the highest crests: a wave of 0.9
      // gives 0.39, one of 0.5 only 0.002. A foam of 0 gives no spray.
      const double spray = std::pow(std::clamp(wave, 0.0, 1.0), 9.0) * foam;
      c = mix(c, QColor(220, 235, 240), spray);
      line[x] = rgb(c);
    }
  }
  return image;
}

}  // namespace kolva
