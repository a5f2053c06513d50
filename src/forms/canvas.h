// The drawing surface that every chart, panel, table and printed page is drawn onto.
#pragma once

#include <cstdint>
#include <string>

namespace kolva {

struct Colour {
  int r = 0, g = 0, b = 0;
  // A 24-bit value as the program spells it: red in the lowest byte ("&HBBGGRR").
  static constexpr Colour fromBgr(std::uint32_t v) {
    return Colour{static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF)};
  }
  bool operator==(const Colour&) const = default;
};

// An empty face means the device's default typeface (the printer's, for a page).
struct Font {
  std::string face;
  double sizePt = 8.25;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class ImageListId { W, Icons, GameType, Toolbar };

// Coordinates are pixels of the area, origin top left. Lines and boxes include both end
// points; a box's corners may come in any order.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Removes the drawing; the background picture stays.
  virtual void clear() = 0;
  virtual void line(int x1, int y1, int x2, int y2, Colour c) = 0;
  virtual void box(int x1, int y1, int x2, int y2, Colour c) = 0;
  virtual void outline(int x1, int y1, int x2, int y2, Colour c) = 0;
  // Letters only, top left corner of the text at (x, y); text is UTF-8.
  virtual void text(int x, int y, const std::string& s, const Font& f, Colour c) = 0;
  // Picture n (1-based) of an image list at its own size, top left at (x, y).
  virtual void picture(ImageListId list, int n, int x, int y) = 0;
};

}  // namespace kolva
