// The canvas on a Qt paint device: a picture area's drawing layer, an image or a printer page.
#include "forms/qt_canvas.h"

#include <QPainter>
#include <algorithm>

#include "forms/image_list.h"

namespace kolva {

// Carries out canvas operations with QPainter, either on an image or through a painter that is
// already active. The drawing methods wrap their work in a lambda and hand it to paint, which
// picks the target and, for an image, runs the two callbacks around the work. The constructor sets
// exactly one of m_image and m_painter; neither is owned, so the target must outlive the canvas.
QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }

QFont toQFont(const Font& f, const QFont& deviceDefault) {
  QFont q = deviceDefault;
  if (!f.face.empty()) q.setFamily(QString::fromStdString(f.face));
  q.setPointSizeF(f.sizePt > 0 ? f.sizePt : 8.25);
  q.setBold(f.bold);
  q.setItalic(false);
  q.setUnderline(false);
  return q;
}

QtCanvas::QtCanvas(QImage& image, std::function<void()> before, std::function<void()> changed)
    : m_image(&image), m_before(std::move(before)), m_changed(std::move(changed)) {}

QtCanvas::QtCanvas(QPainter& painter) : m_painter(&painter) {}

void QtCanvas::paint(const std::function<void(QPainter&)>& op) {
  if (m_painter) {
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    op(*m_painter);
    m_painter->restore();
    return;
  }
  if (m_before) m_before();
  // Tested after m_before, which may give the image its size. A null image cannot be painted, and
  // m_changed is then not run.
  if (m_image->isNull()) return;
  {
    // The inner block ends this painter before m_changed runs, so the callback finds the drawing
    // finished.
    QPainter p(m_image);
    op(p);
  }
  if (m_changed) m_changed();
}

void QtCanvas::clear() {
  if (!m_image) return;
  if (m_before) m_before();
  m_image->fill(Qt::transparent);
  if (m_changed) m_changed();
}

void QtCanvas::line(int x1, int y1, int x2, int y2, Colour c) {
  paint([&](QPainter& p) {
    QPen pen(toQColor(c));
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
    // Both end points belong to the line, whatever the paint engine does with the last one.
    p.drawPoint(x2, y2);
  });
}

void QtCanvas::box(int x1, int y1, int x2, int y2, Colour c) {
  paint([&](QPainter& p) {
    // A QRect built from two points includes both, so equal corners fill one pixel; min and max
    // let the corners come in any order.
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2))),
               toQColor(c));
  });
}

void QtCanvas::outline(int x1, int y1, int x2, int y2, Colour c) {
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int t = std::min(y1, y2), b = std::max(y1, y2);
  paint([&](QPainter& p) {
    const QColor q = toQColor(c);
    p.fillRect(QRect(QPoint(l, t), QPoint(r, t)), q);
    p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), q);
    p.fillRect(QRect(QPoint(l, t), QPoint(l, b)), q);
    p.fillRect(QRect(QPoint(r, t), QPoint(r, b)), q);
  });
}

void QtCanvas::text(int x, int y, const std::string& s, const Font& f, Colour c) {
  paint([&](QPainter& p) {
    p.setFont(toQFont(f, p.font()));
    p.setPen(toQColor(c));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // y is the top of the text but drawText wants the baseline, so the ascent is added, measured
    // for the device being drawn on.
    const QFontMetrics fm(p.font(), p.device());
    p.drawText(x, y + fm.ascent(), QString::fromStdString(s));
  });
}

void QtCanvas::picture(ImageListId list, int n, int x, int y) {
  const QPixmap pm = ImageList::of(list).picture(n);
  if (pm.isNull()) return;
  paint([&](QPainter& p) { p.drawPixmap(x, y, pm); });
}

}  // namespace kolva
