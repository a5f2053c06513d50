// The printed page painted by Qt onto a 300-dpi sheet: pure colours at their places, to PNG.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <memory>

#include "forms/qt_canvas.h"
#include "print/printout_page.h"
#include "printed_game.h"

namespace kolva {
namespace {

constexpr int DotsPerMeter300 = 11811;  // 300 dots per inch
constexpr int Margin = 42;              // the PDF printer's unprintable edge at 300 dpi

// An A4 sheet at 300 dpi with the page drawn from the top left of its printable area.
QImage paintSheet(const GameState& s) {
  QImage sheet(2480, 3508, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(DotsPerMeter300);
  sheet.setDotsPerMeterY(DotsPerMeter300);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.translate(Margin, Margin);
  QtCanvas canvas(p);
  PrintGameReport(s, canvas, ",");
  p.end();
  return sheet;
}

QRgb at(const QImage& sheet, int x, int y) {
  return sheet.pixel(Margin + x, Margin + y) & 0xFFFFFF;
}

bool anyDarkIn(const QImage& sheet, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (qGray(sheet.pixel(Margin + i, Margin + j)) < 128) return true;
  return false;
}

TEST(QtPrintedPage, KnightsGameInPureColoursAtItsPlaces) {
  auto s = std::make_unique<GameState>();
  ASSERT_TRUE(SetUpStartTexts(*s, KOLVA_DATA));
  SetUpPrintedGame(*s);
  const QImage sheet = paintSheet(*s);

  EXPECT_EQ(at(sheet, PrintedGame::SevenBarInsideX, PrintedGame::SevenBarY), 0x00FF00u);
  EXPECT_EQ(at(sheet, PrintedGame::SevenMarkX, PrintedGame::SevenBarY), 0x0000FFu);
  EXPECT_EQ(at(sheet, 1400 + 200, 970 + 5), 0x0000FFu);  // the upper strip up to the mark
  EXPECT_EQ(at(sheet, 1400 + 300, 970 + 5), 0xFFFFFFu);
  // Sum 3 was never thrown: a bar one red pixel wide, its mark at 1400 + 74.6 rounded.
  EXPECT_EQ(at(sheet, 1401, 590 + 45), 0xFFFFFFu);
  EXPECT_EQ(at(sheet, 1475, 590 + 45), 0x0000FFu);
  EXPECT_EQ(at(sheet, 1400, 590 + 45), 0xFF0000u);
  // The panel frame of slot 1 and nothing of slot 5, which does not take part.
  EXPECT_EQ(at(sheet, 500, 400), 0x000000u);
  EXPECT_EQ(at(sheet, 500, 1200), 0xFFFFFFu);
  // Title, icons (at their own 16 pixels), points and the event pictures are painted.
  EXPECT_TRUE(anyDarkIn(sheet, 100, 100, 400, 80));
  EXPECT_NE(at(sheet, 101 + 8, 401 + 8), 0xFFFFFFu);
  EXPECT_EQ(at(sheet, 101 + 20, 401 + 8), 0xFFFFFFu);
  EXPECT_NE(at(sheet, 1000 + 15, 1600 + 15), 0xFFFFFFu);

  QDir().mkpath(KOLVA_SHOTS);
  EXPECT_TRUE(sheet.save(QDir(KOLVA_SHOTS).filePath("printed_page_knights.png")));
}

}  // namespace
}  // namespace kolva
