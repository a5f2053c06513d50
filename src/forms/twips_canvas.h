// A canvas addressed in twips that draws onto a canvas addressed in pixels.
#pragma once

#include "forms/canvas.h"

namespace kolva {

// The main window's own surface is laid out in twips; drawing functions for it use twips
// positions, so tests compare them with the design numbers directly.
class TwipsCanvas : public Canvas {
 public:
  explicit TwipsCanvas(Canvas& pixels) : m_pixels(pixels) {}

  void clear() override { m_pixels.clear(); }
  void line(int x1, int y1, int x2, int y2, Colour c) override {
    m_pixels.line(px(x1), px(y1), px(x2), px(y2), c);
  }
  void box(int x1, int y1, int x2, int y2, Colour c) override {
    m_pixels.box(px(x1), px(y1), px(x2), px(y2), c);
  }
  void outline(int x1, int y1, int x2, int y2, Colour c) override {
    m_pixels.outline(px(x1), px(y1), px(x2), px(y2), c);
  }
  void text(int x, int y, const std::string& s, const Font& f, Colour c) override {
    m_pixels.text(px(x), px(y), s, f, c);
  }
  void picture(ImageListId list, int n, int x, int y) override {
    m_pixels.picture(list, n, px(x), px(y));
  }

 private:
  static int px(int twips) { return twips / 15; }
  Canvas& m_pixels;
};

}  // namespace kolva
