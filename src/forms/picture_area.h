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
// MaxPictureBytes bytes whose whole picture has at most MaxPicturePixels pixels; a null image
// otherwise. Given `shown`, only the part of the picture inside 0, 0 .. shown is decoded.
inline constexpr qint64 MaxPicturePixels = qint64{16} << 20;
QImage ReadPictureFile(const std::string& path);
QImage ReadPictureFile(const std::string& path, QSize shown);

class PictureArea : public QWidget {
  Q_OBJECT
 public:
  explicit PictureArea(QWidget* parent = nullptr);

  // The background picture from a JPEG (or any image) file, read by ReadPictureFile; false when
  // it cannot be read, and then the old picture stays. Only the part inside the area is decoded,
  // and read again should the area grow, unless the area keeps whole pictures.
  bool setPicture(const std::string& path);
  void setPicture(const QPixmap& picture);
  // For an area whose picture is used beyond the part that shows.
  void setKeepsWholePicture(bool whole) { m_keepsWhole = whole; }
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
  void fitPicture();
  QPixmap m_picture;
  QString m_picturePath;
  bool m_keepsWhole = false;
  // The file and the area's size the picture was decoded for; none for a whole picture.
  std::string m_pictureFile;
  QSize m_decodedFor;
  QImage m_layer;
  QtCanvas m_painted;
  KeptCanvas m_canvas{m_painted};
};

}  // namespace kolva
