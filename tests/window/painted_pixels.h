// Counting what a drawing layer holds inside a rectangle.
#pragma once

#include <QImage>
#include <QRect>

namespace kolva {

// The pixels of `r` that the layer has drawn on (not transparent).
inline int paintedIn(const QImage& layer, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qAlpha(layer.pixel(x, y)) != 0;
  return n;
}

}  // namespace kolva
