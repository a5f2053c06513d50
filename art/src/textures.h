// Procedural surfaces the background pictures are made of: wood, parchment, stone, sea.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace kolva {

struct WoodStyle {
  QColor dark;
  QColor light;
  int plankHeight = 0;  // 0: one board without seams
  double ringDensity = 0.3;
};

QImage woodSurface(int w, int h, std::uint32_t seed, const WoodStyle& style);
// Aged parchment in the given base tone, with blotches and burnt, darker edges.
QImage parchmentSurface(int w, int h, std::uint32_t seed, const QColor& base, double edgeBurn);
// Dressed stone blocks in courses of the given height, with mortar joints.
QImage ashlarSurface(int w, int h, std::uint32_t seed, const QColor& base, int course);
// A smooth, slightly veined slab of slate.
QImage slateSurface(int w, int h, std::uint32_t seed, const QColor& base);
// Open water seen from above, deep at the bottom; foam on the wave crests by strength 0..1.
QImage seaSurface(int w, int h, std::uint32_t seed, const QColor& deep, const QColor& shallow,
                  double foam);

}  // namespace kolva
