// Image lists of the main window, addressed by 1-based picture number, and its single pictures.
#include "forms/image_list.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>

// The pictures are compiled into the forms library; a static library needs them named once.
static void initPictureResources() { Q_INIT_RESOURCE(images); }

namespace kolva {
namespace {

void ensureResources() {
  // The static initialiser runs on the first call only, so both callers may ask freely, provided
  // they do so before looking up a ":/images" path.
  static const bool done = (initPictureResources(), true);
  (void)done;
}

QPixmap placeholder(QSize size, int n, const QString& tag) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  // The hue steps by 53 degrees and wraps at 360, so neighbouring numbers differ clearly: picture
  // 7 gives 371 % 360 = 11.
  img.fill(QColor::fromHsv((n * 53) % 360, 90, 200));
  QPainter p(&img);
  p.setPen(Qt::black);
  // A one-pixel outline reaches one pixel beyond the given width and height; without the -1 its
  // right and bottom edges would fall outside the image.
  p.drawRect(0, 0, size.width() - 1, size.height() - 1);
  QFont f = p.font();
  f.setPixelSize(std::max(6, size.height() / 2));
  p.setFont(f);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, tag.isEmpty() ? QString::number(n) : tag);
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace

ImageList::ImageList(const QString& name, int count, QSize size) : m_size(size) {
  ensureResources();
  QImage strip(QStringLiteral(":/images/%1.png").arg(name));
  // The strip may lie across or down, but must fit exactly: 19 pictures of 31 by 31 need 589 by 31
  // or 31 by 589. A missing file loads as a null image of size 0 by 0 and so fails both tests.
  const bool across = strip.width() == size.width() * count && strip.height() == size.height();
  const bool down = strip.height() == size.height() * count && strip.width() == size.width();
  m_fromResource = across || down;
  for (int i = 0; i < count; ++i) {
    if (m_fromResource) {
      QRect r = across ? QRect(i * size.width(), 0, size.width(), size.height())
                       : QRect(0, i * size.height(), size.width(), size.height());
      m_pictures.push_back(QPixmap::fromImage(strip.copy(r)));
    } else {
      m_pictures.push_back(placeholder(size, i + 1, {}));
    }
  }
}

// Each list is built when first asked for and then lives until the program ends, so the reference
// stays valid. An unlisted id gets the toolbar list.
const ImageList& ImageList::of(ImageListId id) {
  switch (id) {
    case ImageListId::W: {
      static const ImageList l("imlW", 19, {31, 31});
      return l;
    }
    case ImageListId::Icons: {
      static const ImageList l("imlIcons", 11, {16, 16});
      return l;
    }
    case ImageListId::GameType: {
      static const ImageList l("imlGameType", 5, {48, 48});
      return l;
    }
    case ImageListId::Toolbar:
    default: {
      static const ImageList l("imlToolbar", 11, {24, 24});
      return l;
    }
  }
}

QPixmap ImageList::picture(int n) const {
  // The range is tested while n is still signed; 0 or a negative number would turn into a huge
  // index in the cast below.
  if (n < 1 || n > count()) return {};
  return m_pictures[static_cast<std::size_t>(n - 1)];
}

QPixmap namedPicture(const QString& name, QSize placeholderSize) {
  ensureResources();
  QPixmap p(QStringLiteral(":/images/%1.png").arg(name));
  if (!p.isNull()) return p;
  return placeholder(placeholderSize, 1, name.left(1).toUpper());
}

}  // namespace kolva
