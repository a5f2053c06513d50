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

// The whole picture, or with a non-empty `shown` only its part inside 0, 0 .. shown.
QImage readPicture(const std::string& path, QSize shown) {
  const auto file = ReadRegularFile(path, MaxPictureBytes);
  if (!file || file->cut) return {};
  QByteArray bytes = QByteArray::fromRawData(file->bytes.data(), qsizetype(file->bytes.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // A small file can claim a huge picture; its size is known before it is decoded.
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) return {};
  const QRect part = QRect(QPoint(0, 0), shown) & QRect(QPoint(0, 0), size);
  // A clip past the picture would come back padded, so the clip is set only where the size is
  // known; the decoder then skips the rest, and what it gives is the same pixels.
  const bool clipped = size.isValid() && !shown.isEmpty() && part != QRect(QPoint(0, 0), size);
  if (clipped) reader.setClipRect(part);
  QImage image = reader.read();
  if (image.isNull() || qint64(image.width()) * image.height() > MaxPicturePixels) return {};
  if (!shown.isEmpty() && !QRect(QPoint(0, 0), shown).contains(image.rect()))
    image = image.copy(image.rect() & QRect(QPoint(0, 0), shown));
  return image;
}

}  // namespace

PictureArea::PictureArea(QWidget* parent)
    : QWidget(parent),
      m_layer(makeLayer({1, 1})),
      m_painted(
          m_layer, [this] { fitLayer(); }, [this] { update(); }) {
  setFocusPolicy(Qt::NoFocus);
}

QImage ReadPictureFile(const std::string& path) { return readPicture(path, {}); }

QImage ReadPictureFile(const std::string& path, QSize shown) {
  // Even an area of no size gets a picture, so that the read does not count as failed.
  return readPicture(path, shown.expandedTo({1, 1}));
}

bool PictureArea::setPicture(const std::string& path) {
  const QSize shown = size().expandedTo({1, 1});
  const QImage image = m_keepsWhole ? ReadPictureFile(path) : ReadPictureFile(path, shown);
  if (image.isNull()) return false;
  m_picture = QPixmap::fromImage(image);
  m_picturePath = QString::fromStdString(path);
  m_pictureFile = m_keepsWhole ? std::string() : path;
  m_decodedFor = m_keepsWhole ? QSize() : shown;
  update();
  return true;
}

void PictureArea::setPicture(const QPixmap& picture) {
  m_picture = picture;
  m_picturePath.clear();
  m_pictureFile.clear();
  m_decodedFor = {};
  update();
}

QImage PictureArea::rendered() {
  QImage out(size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  out.fill(palette().color(QPalette::Window));
  fitPicture();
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

void PictureArea::resizeEvent(QResizeEvent*) {
  fitLayer();
  fitPicture();
}

// An area that grows past the part of its picture that was decoded reads its file again, so
// that it shows what the whole picture would; should that fail, the part it has stays.
void PictureArea::fitPicture() {
  if (m_pictureFile.empty()) return;
  const QSize shown = size().expandedTo({1, 1});
  if (shown.width() <= m_decodedFor.width() && shown.height() <= m_decodedFor.height()) return;
  const QImage image = ReadPictureFile(m_pictureFile, shown);
  m_decodedFor = shown;
  if (image.isNull()) return;
  m_picture = QPixmap::fromImage(image);
  update();
}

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
