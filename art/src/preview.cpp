// Proof pictures for people: the main window as the program will show it, and a contact sheet.
#include "preview.h"

#include <QFont>
#include <QPainter>

#include "paint_kit.h"

namespace kolva {

namespace {

// Composes proof pictures from finished sets and image lists, with made-up names, points and
// throws. mainWindowProof paints a toolbar strip and the background, then lets drawPanel,
// drawChart and drawLastSix add their parts at given places; each of them moves the origin to its
// own corner and restores the painter at the end. contactSheet instead lays out the raw pictures
// for comparison. Single pictures are cut from the strips by piece, which counts from 0.
QImage piece(const QImage& strip, int index, int size) {
  return strip.copy(index * size, 0, size, size);
}

void text(QPainter& p, int x, int y, const QString& s) {
  // Top left corner at (x, y), as the program prints.
  const QFontMetrics m(p.font());
  // drawText expects the baseline, so the ascent is added to get there from the top edge. The
  // ascent comes from the painter's current font, which therefore has to be set before this is
  // called.
  p.drawText(x, y + m.ascent(), s);
}

void drawPanel(QPainter& p, const QPoint& at, const QImage& picture, const ImageLists& lists,
               bool leader, int slot, const QString& name, int points) {
  p.save();
  p.translate(at);
  p.drawImage(0, 0, picture);
  // These are icon numbers counted from 1, as in makeIconList, hence the - 1 when cutting: a gate,
  // a city, two houses, a road and a star.
  const int icons[] = {3, 2, 1, 1, 7, 9};
  for (int i = 0; i < 6; ++i) p.drawImage(1 + 16 * i, 1, piece(lists.icons, icons[i] - 1, 16));
  p.setPen(leader ? QColor(255, 255, 0) : QColor(204, 153, 0));
  QFont f("Liberation Sans");
  f.setPixelSize(11);
  p.setFont(f);
  text(p, 1, 16, QString("Spieler %1").arg(slot));
  f.setPixelSize(24);
  f.setBold(true);
  // The painter keeps its own copy of the font, so each change to f takes effect only after
  // another setFont.
  p.setFont(f);
  text(p, 1, 28, name);
  f.setPixelSize(43);
  p.setFont(f);
  // A single digit starts 20 pixels further right, so that one-digit and two-digit scores end at
  // about the same place.
  text(p, points < 10 ? 135 : 115, 11, " " + QString::number(points));
  p.restore();
}

void drawChart(QPainter& p, const QPoint& at, const PictureSet& set, const ImageLists& lists) {
  p.save();
  p.translate(at);
  p.drawImage(0, 0, set.chart);
  const QColor grey(153, 153, 153);
  const QColor black(0, 0, 0);
  auto line = [&](int x1, int y1, int x2, int y2, const QColor& c) {
    p.setPen(c);
    p.drawLine(x1, y1, x2, y2);
  };
  // Each dividing line is a black stroke between two grey ones, with the black one pixel longer at
  // both ends.
  line(2, 15, 599, 15, grey);
  line(1, 16, 600, 16, black);
  line(2, 17, 599, 17, grey);
  line(499, 2, 499, 249, grey);
  line(500, 1, 500, 250, black);
  line(501, 2, 501, 249, grey);
  line(501, 193, 599, 193, grey);
  line(500, 194, 600, 194, black);
  line(501, 195, 599, 195, grey);
  for (int y : {62, 105, 148}) {
    line(501, y - 1, 599, y - 1, grey);
    line(500, y, 600, y, black);
    line(501, y + 1, 599, y + 1, grey);
  }
  // Throws of the sums 2 to 12. They add up to 36, which the percentages and the total printed
  // below rely on.
  const int counts[] = {1, 3, 2, 5, 4, 7, 6, 2, 4, 1, 1};
  QFont f("DejaVu Sans");
  f.setPixelSize(12);
  p.setFont(f);
  p.setPen(QColor(232, 232, 232));
  text(p, 35, 1, "Anzahl");
  text(p, 400, 1, "Ist");
  text(p, 450, 1, "Soll");
  for (int k = 2; k <= 12; ++k) {
    const int y = 20 * (k - 1);
    const int c = counts[k - 2];
    // One throw is 36 pixels long. Seven throws end at x 332, and more than eight would run into
    // the text column at 400.
    const int bar = 80 + c * 36;
    // Two dice give the sum k in k - 1 ways up to 7 and in 13 - k ways above, out of 36. With 36
    // throws that is also the expected count: 6 for a 7, ending at x 296, and 3 for a 10.
    const int expected = 80 + (k <= 7 ? (k - 1) : (13 - k)) * 36;
    // A QRect made from two points includes both, so this strip is three rows high. With the one
    // below and the closing column it frames the expected length.
    p.fillRect(QRect(QPoint(80, y), QPoint(expected, y + 2)), QColor(65, 105, 225));
    p.fillRect(QRect(QPoint(80, y + 13), QPoint(expected, y + 15)), QColor(65, 105, 225));
    // Green means more throws than expected: seven 7s against 6 are green, while one 2 against 1
    // is equal and stays orange.
    p.fillRect(QRect(QPoint(80, y + 2), QPoint(bar, y + 13)),
               c * 36 > (expected - 80) ? QColor(34, 139, 34) : QColor(255, 69, 0));
    // Drawn after the bar, so the expected end stays visible even where the bar runs past it.
    p.fillRect(QRect(QPoint(expected, y), QPoint(expected, y + 15)), QColor(65, 105, 225));
    p.setPen(QColor(232, 232, 232));
    f.setBold(true);
    p.setFont(f);
    text(p, 5, y, QString::number(k));
    f.setBold(false);
    p.setFont(f);
    text(p, 35, y, QString::number(c) + " x");
    text(p, 400, y, QString::number(c * 100.0 / 36, 'f', 1) + "%");
    text(p, 450, y, "8,3%");
  }
  const int eventY[] = {33, 75, 119, 162};
  const char* names[] = {"Politik", "Handel", "Wissen", "Schiff"};
  for (int i = 0; i < 4; ++i) {
    // The event faces follow the twelve numbered ones in the dice strip. The names above must keep
    // the strip's order: three gates, then the ship.
    p.drawImage(506, eventY[i], piece(lists.dice, 12 + i, 31));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    text(p, 505, 20 + 43 * i, "(P)");
    f.setBold(false);
    p.setFont(f);
    text(p, 530, 20 + 43 * i, names[i]);
    f.setPixelSize(11);
    p.setFont(f);
    text(p, 545, 43 + 43 * i, "9");
    text(p, 570, 43 + 43 * i, "25%");
  }
  f.setPixelSize(11);
  p.setFont(f);
  text(p, 503, 195, "Würfe");
  f.setPixelSize(27);
  f.setBold(true);
  p.setFont(f);
  text(p, 520, 205, "36x");
  p.restore();
}

void drawLastSix(QPainter& p, const QPoint& at, const PictureSet& set) {
  p.save();
  p.translate(at);
  p.drawImage(0, 0, set.lastSix);
  QFont f("DejaVu Sans");
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(232, 232, 232));
  text(p, 5, 1, "Letzte Würfe:");
  const QColor marks[] = {QColor(30, 144, 255), QColor(255, 255, 0), QColor(0, 150, 0),
                          QColor(232, 232, 232)};
  for (int c = 0; c < 6; ++c) {
    p.setPen(QColor(232, 232, 232));
    // The columns run from right to left, 70 pixels apart: the first number is at x 485 and the
    // sixth at 135.
    text(p, 485 - 70 * c, 1, QString::number(5 + c));
    p.setPen(marks[c % 4]);
    text(p, 505 - 70 * c, 1, c % 4 == 3 ? "(B)" : "(3)");
  }
  p.restore();
}

}  // namespace

QImage mainWindowProof(const PictureSet& set, const ImageLists& lists) {
  // The 30 extra rows hold the toolbar strip above the client area of 633 x 557.
  QImage image(633, 557 + 30, QImage::Format_RGB32);
  image.fill(QColor(236, 236, 236));
  QPainter p(&image);
  // A plain toolbar strip above the client area, with the toolbar pictures.
  for (int i = 0; i < 11; ++i) {
    // Pictures follow every 30 pixels, with a gap of 8 more before the sixth and again before the
    // tenth, which therefore starts at x 292.
    p.drawImage(6 + i * 30 + (i >= 5 ? 8 : 0) + (i >= 9 ? 8 : 0), 3, piece(lists.toolbar, i, 24));
  }
  // From here on all positions count from the client area's corner, not the image's.
  p.translate(0, 30);
  p.drawImage(0, 0, set.back);
  const QPoint places[] = {{8, 36}, {8, 100}, {200, 36}, {200, 100}, {392, 36}, {392, 100}};
  const char* names[] = {"Anna", "Bernd", "Carla", "Dieter", "Eva", "Frank"};
  const int points[] = {7, 9, 9, 4, 10, 3};
  for (int i = 0; i < 6; ++i) {
    // Compares with the highest value in the sample points, so a change to them has to be matched
    // here.
    const bool leader = points[i] == 10;
    drawPanel(p, places[i], leader ? set.leaderPanel[i] : set.panel[i], lists, leader, i + 1,
              names[i], points[i]);
  }
  drawChart(p, QPoint(8, 168), set, lists);
  drawLastSix(p, QPoint(8, 416), set);
  // Indexes 9, 3 and 14 are the black four, the red four and the third gate of the event die.
  p.drawImage(580, 40, piece(lists.dice, 9, 31));
  p.drawImage(580, 80, piece(lists.dice, 3, 31));
  p.drawImage(580, 120, piece(lists.dice, 14, 31));
  QFont f("DejaVu Sans");
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(Qt::white);
  text(p, 570, 443, "8 x");
  p.drawImage(597, 440, piece(lists.icons, 0, 16));
  text(p, 570, 463, "6 x");
  p.drawImage(597, 460, piece(lists.icons, 1, 16));
  text(p, 570, 483, "1 x");
  p.drawImage(597, 480, piece(lists.icons, 10, 16));
  text(p, 13, 485, "Spielzeit");
  text(p, 486, 485, "Zeit seit letztem Wurf");
  f.setPixelSize(21);
  p.setFont(f);
  text(p, 13, 499, "1:02:07");
  text(p, 486, 499, "00:41");
  return image;
}

QImage contactSheet(const std::vector<PictureSet>& sets, const ImageLists& lists) {
  const int w = 1500;
  // main.cpp cuts the lists off this sheet using the same 400 rows per set, so both places must
  // change together.
  const int setsHeight = 400 * int(sets.size());
  const int listHeight = 560;
  QImage image(w, setsHeight + listHeight * 2, QImage::Format_RGB32);
  image.fill(QColor(90, 90, 96));
  QPainter p(&image);
  int y = 10;
  for (const PictureSet& s : sets) {
    p.drawImage(10, y, s.back.scaled(320, 280, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(340, y, s.chart);
    p.drawImage(340, y + 245, s.lastSix);
    for (int i = 0; i < 6; ++i) {
      // Two columns and three rows: the sixth panel lands at x 1230, 260 below the set's top. Its
      // leader version follows 62 lower, which leaves 5 pixels between panels 57 high.
      p.drawImage(960 + (i % 2) * 270, y + (i / 2) * 130, s.panel[i]);
      p.drawImage(960 + (i % 2) * 270, y + (i / 2) * 130 + 62, s.leaderPanel[i]);
    }
    y += 400;
  }
  // The lists twice, on a light and on a dark ground, since they are shown on both.
  const QColor grounds[] = {QColor(236, 236, 236), QColor(40, 30, 24)};
  for (const QColor& ground : grounds) {
    p.fillRect(QRect(0, y, w, listHeight), ground);
    int x = 10;
    int yy = y + 10;
    // Draws at x and yy, moves x on for the next picture and returns the scaled height. Starting a
    // new row, by raising yy and resetting x, is left to the caller.
    auto put = [&](const QImage& img, int scale) {
      // Unsmoothed scaling by a whole number shows the true pixels as larger squares.
      const QImage big = img.scaled(img.width() * scale, img.height() * scale,
                                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
      if (x + big.width() > w - 10) {
        x = 10;
        yy += 10;
      }
      p.drawImage(x, yy, big);
      x += big.width() + 16;
      return big.height();
    };
    // The returned height sets the distance to the next row, so the first picture in a row has to
    // be the tallest. The last row is free of this: it starts 388 below the band's top, and its
    // tallest picture, 110 high, still ends inside the 560.
    int row = put(lists.dice.copy(0, 0, 31 * 12, 31), 3);
    yy += row + 10;
    x = 10;
    row = put(lists.dice.copy(31 * 12, 0, 31 * 7, 31), 3);
    put(lists.dice, 1);
    yy += row + 10;
    x = 10;
    row = put(lists.icons, 5);
    put(lists.icons, 1);
    put(lists.winner, 1);
    put(lists.arrow, 1);
    yy += row + 10;
    x = 10;
    row = put(lists.toolbar, 3);
    put(lists.toolbar, 1);
    yy += row + 10;
    x = 10;
    row = put(lists.gameType, 2);
    put(lists.logo, 1);
    put(lists.winner, 2);
    put(lists.arrow, 2);
    put(lists.gameType, 1);
    y += listHeight;
  }
  return image;
}

}  // namespace kolva
