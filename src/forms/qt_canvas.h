// The canvas on a Qt paint device: a picture area's drawing layer, an image or a printer page.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <functional>

#include "forms/canvas.h"

class QPainter;

namespace kolva {

QColor toQColor(Colour c);
// The font of a canvas text; an empty face keeps the family of `deviceDefault`.
QFont toQFont(const Font& f, const QFont& deviceDefault);

class QtCanvas : public Canvas {
 public:
  // Draws onto an image; clear makes it fully transparent. `before` runs before and `changed`
  // after each operation (a picture area fits its layer to its size, then repaints).
  explicit QtCanvas(QImage& image, std::function<void()> before = {},
                    std::function<void()> changed = {});
  // Draws with a painter that is already active on its device (a printer page); clear does
  // nothing there.
  explicit QtCanvas(QPainter& painter);

  void clear() override;
  void line(int x1, int y1, int x2, int y2, Colour c) override;
  void box(int x1, int y1, int x2, int y2, Colour c) override;
  void outline(int x1, int y1, int x2, int y2, Colour c) override;
  void text(int x, int y, const std::string& s, const Font& f, Colour c) override;
  void picture(ImageListId list, int n, int x, int y) override;

 private:
  void paint(const std::function<void(QPainter&)>& op);
  QImage* m_image = nullptr;
  QPainter* m_painter = nullptr;
  std::function<void()> m_before;
  std::function<void()> m_changed;
};

}  // namespace kolva
