// Design positions in twips, as the windows are laid out, and their conversion to pixels.
#pragma once

#include <QRect>
#include <QWidget>

namespace kolva {

constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / TwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// Places a control at its design place in twips, relative to its parent's client area.
inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twipsRect(left, top, width, height));
}

// The same for the few windows designed in pixels.
inline void placePixels(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(left, top, width, height);
}

}  // namespace kolva
