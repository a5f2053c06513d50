// A picture area: a background picture with a drawing layer over it that clearing removes.
#include "forms/picture_area.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "forms/key_codes.h"
#include "record/regular_file.h"

namespace kolva {
namespace {

// 96 dots per inch, so a font's point size gives the same pixels on every screen.
constexpr int DotsPerMeter = 3780;

QImage makeLayer(QSize size) {
  QImage img(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  img.setDotsPerMeterX(DotsPerMeter);
  img.setDotsPerMeterY(DotsPerMeter);
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

PictureArea::PictureArea(QWidget* parent)
    : QWidget(parent),
      m_layer(makeLayer({1, 1})),
      m_painted(
          m_layer, [this] { fitLayer(); }, [this] { update(); }) {
  setFocusPolicy(Qt::NoFocus);
}

QImage ReadPictureFile(const std::string& path) {
  const auto file = ReadRegularFile(path, MaxPictureBytes);
  if (!file || file->cut) return {};
  QByteArray bytes = QByteArray::fromRawData(file->bytes.data(), qsizetype(file->bytes.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // A small file can claim a huge picture; its size is known before it is decoded.
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) return {};
  QImage image = reader.read();
  if (image.isNull() || qint64(image.width()) * image.height() > MaxPicturePixels) return {};
  return image;
}

bool PictureArea::setPicture(const std::string& path) {
  const QImage image = ReadPictureFile(path);
  if (image.isNull()) return false;
  m_picture = QPixmap::fromImage(image);
  m_picturePath = QString::fromStdString(path);
  update();
  return true;
}

void PictureArea::setPicture(const QPixmap& picture) {
  m_picture = picture;
  m_picturePath.clear();
  update();
}

QImage PictureArea::rendered() {
  QImage out(size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  out.fill(palette().color(QPalette::Window));
  QPainter p(&out);
  p.drawPixmap(0, 0, m_picture);
  fitLayer();
  p.drawImage(0, 0, m_layer);
  return out;
}

void PictureArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_picture);
  p.drawImage(0, 0, m_layer);
}

void PictureArea::resizeEvent(QResizeEvent*) { fitLayer(); }

// A hidden area gets its resize event only when shown; drawing into it before must not be cut.
void PictureArea::fitLayer() {
  if (m_layer.size() == size().expandedTo({1, 1})) return;
  // Keep what was drawn where it still fits.
  QImage bigger = makeLayer(size());
  QPainter p(&bigger);
  p.drawImage(0, 0, m_layer);
  p.end();
  m_layer = bigger;
}

void PictureArea::mouseReleaseEvent(QMouseEvent* e) {
  const int button = buttonOf(e->button());
  if (button == 0) return;
  const QPoint pos = e->position().toPoint();
  emit mouseUp(button, shiftMaskOf(e->modifiers()), pos.x(), pos.y());
}

}  // namespace kolva
