// A picture area: a background picture with a drawing layer over it that clearing removes.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "forms/qt_canvas.h"
#include "forms/recording_canvas.h"

namespace kolva {

// The picture of a JPEG (or other image) file, read only from a regular file of at most
// MaxPictureBytes bytes that decodes to at most MaxPicturePixels pixels; a null image otherwise.
inline constexpr qint64 MaxPicturePixels = qint64{16} << 20;
QImage ReadPictureFile(const std::string& path);

class PictureArea : public QWidget {
  Q_OBJECT
 public:
  explicit PictureArea(QWidget* parent = nullptr);

  // The background picture from a JPEG (or any image) file, read by ReadPictureFile; false when
  // it cannot be read, and then the old picture stays.
  bool setPicture(const std::string& path);
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return m_picture; }
  QString picturePath() const { return m_picturePath; }

  // The drawing layer in pixels of the area; its clear keeps the background picture.
  Canvas& canvas() { return m_canvas; }
  void clearDrawing() { m_canvas.clear(); }
  // The operations drawn since the last clear, in order.
  const std::vector<DrawOp>& drawn() const { return m_canvas.ops(); }
  // Background and drawing together, as shown.
  QImage rendered();
  const QImage& layer() const { return m_layer; }

 signals:
  // Button 1 left, 2 right, 4 middle; shift is the Shift/Ctrl/Alt mask; x and y in pixels.
  void mouseUp(int button, int shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void fitLayer();
  QPixmap m_picture;
  QString m_picturePath;
  QImage m_layer;
  QtCanvas m_painted;
  KeptCanvas m_canvas{m_painted};
};

}  // namespace kolva
