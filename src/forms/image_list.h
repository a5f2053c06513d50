// Image lists of the main window, addressed by 1-based picture number, and its single pictures.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

#include "forms/canvas.h"

namespace kolva {

class ImageList {
 public:
  // The list loaded from its strip in the program's resources (":/images/<name>.png"); a
  // missing or ill-sized strip gives plain numbered placeholder pictures of the right size.
  ImageList(const QString& name, int count, QSize size);

  // The program's four lists, loaded once.
  static const ImageList& of(ImageListId id);

  int count() const { return static_cast<int>(m_pictures.size()); }
  QSize size() const { return m_size; }
  // Picture n, 1..count; an empty pixmap for any other n.
  QPixmap picture(int n) const;
  bool fromResource() const { return m_fromResource; }

 private:
  QSize m_size;
  std::vector<QPixmap> m_pictures;
  bool m_fromResource = false;
};

// A single picture of the resources (":/images/<name>.png": "logo", "arrow", "winner"), or a
// placeholder of the given size when it is missing.
QPixmap namedPicture(const QString& name, QSize placeholderSize);

}  // namespace kolva
