// The canvas primitives on a real image, and a picture area's drawing over its picture.
#include "forms/qt_canvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include "forms/image_list.h"
#include "forms/picture_area.h"
#include "forms/twips_canvas.h"

namespace kolva {
namespace {

constexpr Colour Red{255, 0, 0};

// QImage leaves new pixels uninitialised, so the fill is what makes alpha 0 mean "not drawn on"
// for the helpers below.
QImage blank(int w = 40, int h = 30) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Tests alpha and not colour, so drawing in black counts too, but the image must have started
// transparent.
bool painted(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)) != 0; }

// The painted pixels' bounding box.
QRect paintedRect(const QImage& img) {
  // Starts null, and uniting with a null rectangle gives the other one, so an image without
  // drawing yields a null result.
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (painted(img, x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

// Complements the bounding box, which cannot tell a filled shape from its outline: each painted
// pixel adds 1.
int paintedCount(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += painted(img, x, y);
  return n;
}

TEST(QtCanvas, BoxIncludesBothCornersGivenInAnyOrder) {
  // The same box named from each of its four corners, so the expectations below are the same for
  // every row.
  const int corners[4][4] = {{5, 4, 12, 9}, {12, 9, 5, 4}, {12, 4, 5, 9}, {5, 9, 12, 4}};
  for (const auto& c : corners) {
    QImage img = blank();
    QtCanvas canvas(img);
    canvas.box(c[0], c[1], c[2], c[3], Red);
    EXPECT_EQ(paintedRect(img), QRect(QPoint(5, 4), QPoint(12, 9)));
    // Both ends count: x 5 to 12 is 8 columns and y 4 to 9 is 6 rows, 48 pixels in all.
    EXPECT_EQ(paintedCount(img), 8 * 6);
    EXPECT_EQ(QColor(img.pixel(12, 9)), QColor(255, 0, 0));
  }
}

TEST(QtCanvas, BoxWhoseCornersShareAnXIsAOnePixelLine) {
  QImage img = blank();
  QtCanvas canvas(img);
  // The y values run backwards as well; rows 3 to 20 inclusive make the 18 pixels expected.
  canvas.box(7, 20, 7, 3, Red);
  EXPECT_EQ(paintedRect(img), QRect(QPoint(7, 3), QPoint(7, 20)));
  EXPECT_EQ(paintedCount(img), 18);
}

TEST(QtCanvas, LineIncludesBothEnds) {
  const int lines[3][4] = {{2, 5, 30, 5}, {30, 5, 2, 5}, {4, 2, 4, 25}};
  for (const auto& l : lines) {
    QImage img = blank();
    QtCanvas canvas(img);
    canvas.line(l[0], l[1], l[2], l[3], Red);
    EXPECT_EQ(paintedRect(img), QRect(QPoint(std::min(l[0], l[2]), std::min(l[1], l[3])),
                                      QPoint(std::max(l[0], l[2]), std::max(l[1], l[3]))));
    // The lines are horizontal or vertical, so one difference is 0 and the other plus 1 is the
    // length: 2 to 30 gives 28 + 0 + 1 = 29.
    EXPECT_EQ(paintedCount(img), std::abs(l[2] - l[0]) + std::abs(l[3] - l[1]) + 1);
  }
}

TEST(QtCanvas, OutlineIsTheBoxEdgeOnly) {
  QImage img = blank();
  QtCanvas canvas(img);
  canvas.outline(20, 15, 10, 5, Red);
  EXPECT_EQ(paintedRect(img), QRect(QPoint(10, 5), QPoint(20, 15)));
  EXPECT_FALSE(painted(img, 15, 10));
  // Top and bottom have 11 pixels each, and the two sides add 9 each because their corners are
  // already counted: 22 + 18 = 40.
  EXPECT_EQ(paintedCount(img), 2 * 11 + 2 * 9);
}

TEST(QtCanvas, TextStartsAtItsTopLeftAndIsLettersOnly) {
  QImage img = blank(120, 40);
  QtCanvas canvas(img);
  canvas.text(10, 8, "Hallo", Font{"Verdana", 12, false}, Red);
  const QRect r = paintedRect(img);
  // Without any painted pixel the edges checked below would mean nothing, so the test stops here.
  ASSERT_FALSE(r.isNull());
  // A few pixels of play on the left and at the top, since the gap before the first letter and
  // above it depends on the font in use.
  EXPECT_GE(r.left(), 10);
  EXPECT_LE(r.left(), 13);
  EXPECT_GE(r.top(), 8);
  EXPECT_LE(r.top(), 14);
  // Between the letters the image stays untouched.
  EXPECT_LT(paintedCount(img), r.width() * r.height() * 3 / 4);
}

TEST(QtCanvas, PictureOfAnImageListAtItsOwnSize) {
  QImage img = blank(80, 60);
  QtCanvas canvas(img);
  canvas.picture(ImageListId::W, 7, 3, 4);
  const QRect r = paintedRect(img);
  // Containment rather than equality, because transparent edges of the picture leave the painted
  // part smaller than 31 by 31.
  EXPECT_TRUE(QRect(3, 4, 31, 31).contains(r));
  EXPECT_GT(r.width(), 20);
  canvas.picture(ImageListId::W, 20, 40, 4);  // no such picture: nothing
  // The second call aimed at x 40, right of the first picture's last column 33, so anything it
  // drew would push the bounding box out of this rectangle.
  EXPECT_TRUE(QRect(3, 4, 31, 31).contains(paintedRect(img)));
}

TEST(QtCanvas, TwipsCanvasDividesByFifteen) {
  QImage img = blank();
  QtCanvas pixels(img);
  TwipsCanvas twips(pixels);
  // In pixels the corners are 150/15 = 10, 75/15 = 5 and 300/15 = 20, 150/15 = 10.
  twips.box(150, 75, 300, 150, Red);
  EXPECT_EQ(paintedRect(img), QRect(QPoint(10, 5), QPoint(20, 10)));
}

// Direct neighbours always differ in colour, so a picture shifted by one pixel in x or y no longer
// compares equal.
QPixmap checkerPicture(QSize size) {
  QImage img(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      img.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 200) : qRgb(0, 200, 0));
  return QPixmap::fromImage(img);
}

TEST(PictureArea, ClearRemovesTheDrawingAndKeepsThePicture) {
  PictureArea area;
  area.resize(30, 20);
  const QPixmap picture = checkerPicture({30, 20});
  area.setPicture(picture);
  // Covers the area to its last pixel, so any trace left by an incomplete clearing shows in the
  // comparison of the whole image.
  area.canvas().box(0, 0, 29, 19, Colour{255, 255, 255});
  EXPECT_EQ(QColor(area.rendered().pixel(4, 4)), QColor(255, 255, 255));
  area.clearDrawing();
  // QImage's comparison also demands the same format, hence the conversion to the one the area
  // renders in.
  EXPECT_EQ(area.rendered(),
            picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(PictureArea, DrawingBeforeTheAreaIsShownIsKept) {
  QWidget parent;
  auto* area = new PictureArea(&parent);
  // Qt holds back the resize event of a hidden widget until it is shown, so the drawing surface
  // must get its size without it. The box ends at (184, 56), the last pixel of a 185 by 57 area.
  area->setGeometry(8, 36, 185, 57);
  area->canvas().box(180, 50, 184, 56, Red);
  EXPECT_EQ(QColor(area->rendered().pixel(184, 56)), QColor(255, 0, 0));
}

TEST(PictureArea, MissingPictureFileKeepsTheOldPicture) {
  PictureArea area;
  area.resize(10, 10);
  area.setPicture(checkerPicture({10, 10}));
  // The std::string picks the overload that loads a file, which reports failure by its result.
  EXPECT_FALSE(area.setPicture(std::string("no/such/file.jpg")));
  EXPECT_FALSE(area.picture().isNull());
}

// A JPEG of noise in `dir`: every pixel then depends on how its neighbours were decoded.
std::string noiseJpeg(const QTemporaryDir& dir, QSize size, bool progressive = false) {
  QImage img(size, QImage::Format_RGB32);
  // The seed comes from the size alone, so a picture is the same on every run; 700 by 500 starts
  // from 12345 + 21700 + 500 = 34545.
  quint32 seed = 12345u + quint32(size.width()) * 31u + quint32(size.height());
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      // Unsigned arithmetic wraps at 32 bits, which the generator relies on; red and blue are then
      // taken from the upper half of the number.
      seed = seed * 1664525u + 1013904223u;
      img.setPixel(x, y, qRgb(int(seed >> 24), (x * 255) / size.width(), int(seed >> 16) & 255));
    }
  // The "p" keeps the progressive 700x500 file from overwriting the baseline one in the same
  // folder.
  const QString path = QDir(dir.path())
                           .filePath(QStringLiteral("%1x%2%3.jpg")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(progressive ? "p" : ""));
  QImageWriter writer(path, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a function
  // that returns one.
  EXPECT_TRUE(writer.write(img)) << writer.errorString().toStdString();
  return path.toStdString();
}

// The picture decoded whole, drawn from the area's top left corner as the area shows it.
QImage shownWhole(const std::string& file, const PictureArea& area) {
  QImage whole;
  EXPECT_TRUE(whole.load(QString::fromStdString(file)));
  QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
  // A picture smaller than the area leaves a rest, which must show the window colour; 120x40 in
  // 185x57 leaves a strip on the right and below.
  out.fill(area.palette().color(QPalette::Window));
  // The temporary painter ends with this statement, so the image is no longer being painted on
  // when it is returned.
  QPainter(&out).drawImage(0, 0, whole);
  return out;
}

TEST(PictureArea, PictureFileIsDecodedOnlyWhereItShowsAndDrawnTheSame) {
  QTemporaryDir dir;
  struct Case {
    QSize picture;
    bool progressive;
  };
  // Larger both ways in both JPEG kinds, smaller both ways, wider only, taller only, and an exact
  // fit.
  const Case cases[] = {{{700, 500}, false}, {{700, 500}, true},  {{120, 40}, false},
                        {{400, 40}, false},  {{100, 300}, false}, {{185, 57}, false}};
  QWidget parent;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()) +
                 (c.progressive ? " progressive" : ""));
    // A panel's place and size; hidden, as a panel of a slot that does not take part.
    auto* area = new PictureArea(&parent);
    area->setGeometry(8, 36, 185, 57);
    const std::string file = noiseJpeg(dir, c.picture, c.progressive);
    ASSERT_TRUE(area->setPicture(file));
    // Each side is cut separately: 400x40 becomes 185x40, and 100x300 becomes 100x57.
    EXPECT_EQ(area->picture().size(), c.picture.boundedTo({185, 57}));
    // An exact comparison: noise reveals even slight differences at the edge of the part that was
    // decoded.
    EXPECT_EQ(area->rendered(), shownWhole(file, *area));
  }
}

TEST(PictureArea, AreaThatGrowsShowsMoreOfItsPicture) {
  QTemporaryDir dir;
  QWidget parent;
  auto* area = new PictureArea(&parent);
  area->setGeometry(8, 36, 185, 57);
  const std::string file = noiseJpeg(dir, {700, 500});
  ASSERT_TRUE(area->setPicture(file));
  // The picture held so far was cut to 185 by 57, so the newly uncovered part needs pixels that
  // were not kept at loading.
  area->setGeometry(8, 36, 400, 300);
  EXPECT_EQ(area->rendered(), shownWhole(file, *area));
  EXPECT_EQ(area->picture().size(), QSize(400, 300));
}

}  // namespace
}  // namespace kolva
