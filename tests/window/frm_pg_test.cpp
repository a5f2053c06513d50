// The picture cutting tool: reading the boxes, cutting, and the window's Load, GetIt and Save.
#include "window/frm_pg.h"

#include <gtest/gtest.h>

using namespace kolva;

TEST(CuttingToolNumbers, OnlyWholeNumbersCount) {
  struct Case {
    const char* typed;
    std::optional<int> value;
  };
  const Case cases[] = {{"10", 10},
                        {" 20 ", 20},
                        {"-3", -3},
                        {"+7", 7},
                        {"", std::nullopt},
                        {"1 0", std::nullopt},
                        {"10.5", std::nullopt},
                        {"abc", std::nullopt},
                        {"99999999999", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(WholeNumber(QString::fromUtf8(c.typed)), c.value) << c.typed;
}

TEST(CuttingToolNumbers, RectangleMustLieInsideThePicture) {
  QImage pic(200, 100, QImage::Format_RGB32);
  pic.fill(Qt::white);
  pic.setPixel(10, 20, qRgb(255, 0, 0));
  pic.setPixel(109, 69, qRgb(0, 0, 255));
  const auto cut = CutRectangle(pic, 10, 20, 100, 50);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->size(), QSize(100, 50));
  EXPECT_EQ(cut->pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(cut->pixel(99, 49), qRgb(0, 0, 255));

  EXPECT_TRUE(CutRectangle(pic, 0, 0, 200, 100));
  struct Rect {
    int x, y, w, h;
  };
  for (const auto r :
       {Rect{-1, 0, 10, 10}, Rect{0, -1, 10, 10}, Rect{0, 0, 0, 10}, Rect{0, 0, 10, -5},
        Rect{191, 0, 10, 10}, Rect{0, 91, 10, 10}, Rect{1, 1, 2147483647, 10}})
    EXPECT_FALSE(CutRectangle(pic, r.x, r.y, r.w, r.h))
        << r.x << "," << r.y << " " << r.w << "x" << r.h;
  EXPECT_FALSE(CutRectangle(QImage(), 0, 0, 1, 1));
}
