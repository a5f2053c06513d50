// The picture cutting tool: reading the boxes, cutting, and the window's Load, GetIt and Save.
#include "window/frm_pg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../record/test_files.h"
#include "forms/command_button.h"
#include "forms/picture_area.h"
#include "forms/text_box.h"
#include "started_program.h"

namespace kolva {
namespace {

// Checks the number reader and the rectangle cutter on their own, then drives the cutting window
// with clicks and typed numbers. Load reads see_back.jpg from the working folder, GetIt cuts the
// rectangle in the four text boxes out of the loaded picture into a second area, and Save writes
// that area to EXPORT.BMP. The window tests share a fixture that starts the program in a temporary
// folder and keeps its own copy of the picture for comparison. A cut needs Load and four valid
// numbers first.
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
  // The two marks are the first and last pixel of the cut: 10 + 100 - 1 = 109 across and 20 + 50 -
  // 1 = 69 down. An edge that is off by one would lose one of them.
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
  // Each rectangle breaks one limit, such as 191 + 10 = 201 in a picture 200 wide. In the last one
  // x + w does not fit an int, so a plain sum could wrap round to a negative number and pass the
  // check.
  for (const auto r :
       {Rect{-1, 0, 10, 10}, Rect{0, -1, 10, 10}, Rect{0, 0, 0, 10}, Rect{0, 0, 10, -5},
        Rect{191, 0, 10, 10}, Rect{0, 91, 10, 10}, Rect{1, 1, 2147483647, 10}})
    EXPECT_FALSE(CutRectangle(pic, r.x, r.y, r.w, r.h))
        << r.x << "," << r.y << " " << r.w << "x" << r.h;
  EXPECT_FALSE(CutRectangle(QImage(), 0, 0, 1, 1));
}

// QImage compares unequal when the formats differ, even with the same colours, so both sides are
// brought to one format first.
QImage rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

// The tool opened by hand in a working folder that holds a copy of the sea background.
struct CuttingTool : ::testing::Test {
  // Must stay ahead of the program, which is started with this path and has to be gone before the
  // folder is deleted.
  QTemporaryDir folder;
  StartedProgram p{folder.path().toStdString()};
  FrmPG& pg = *p.program->pg;
  QImage source;
  std::size_t boxesAtStart = 0;  // start-up may have said something already

  void SetUp() override {
    ASSERT_TRUE(QFile::copy(QString(KOLVA_DATA) + "/img/see_back.jpg",
                            QDir(folder.path()).filePath("see_back.jpg")));
    // The tests and the tool name see_back.jpg without a folder, so the working folder has to be
    // this one.
    ASSERT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath());
    ASSERT_TRUE(source.load("see_back.jpg"));
    boxesAtStart = p.platform.boxes.shown.size();
    pg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pg));
  }
  // The boxes take left, top, width and height in this order. They are cleared first because key
  // clicks add to the text already there.
  void type(const QString& x, const QString& y, const QString& w, const QString& h) {
    TextBox* boxes[] = {pg.Text1, pg.Text2, pg.Text3, pg.Text4};
    const QString values[] = {x, y, w, h};
    for (int i = 0; i < 4; ++i) {
      boxes[i]->clear();
      QTest::keyClicks(boxes[i], values[i]);
    }
  }
  void click(CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Gives a null image when the file is missing or is not a readable bitmap, so a failed Save
  // shows up as a failed comparison.
  QImage saved() const { return QImage(QDir(folder.path()).filePath("EXPORT.BMP"), "BMP"); }
};

TEST_F(CuttingTool, LoadGetItSaveCutsThatPartOfThePicture) {
  EXPECT_EQ(pg.windowTitle(), "Form1");
  click(pg.cmdLoad);
  EXPECT_EQ(rgb(pg.picPG->picture().toImage()), rgb(source));

  type("10", "20", "100", "50");
  click(pg.cmdGetIt);
  EXPECT_EQ(pg.picPG2->size(), QSize(100, 50));
  const QImage expected = rgb(source.copy(10, 20, 100, 50));
  EXPECT_EQ(rgb(pg.picPG2->rendered()), expected);

  click(pg.cmdSave);
  QFile file(QDir(folder.path()).filePath("EXPORT.BMP"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray header = file.read(30);
  EXPECT_TRUE(header.startsWith("BM"));
  EXPECT_EQ(header[28], 24);  // bits per pixel: a plain 24-bit Windows bitmap
  EXPECT_EQ(rgb(saved()), expected);
  EXPECT_EQ(p.platform.boxes.shown.size(), boxesAtStart);
}

TEST_F(CuttingTool, SecondGetItReplacesSizeAndContentAndSaveReplacesTheFile) {
  click(pg.cmdLoad);
  type("10", "20", "100", "50");
  click(pg.cmdGetIt);
  click(pg.cmdSave);
  ASSERT_EQ(saved().size(), QSize(100, 50));

  // Narrower but taller than the first cut, so a size that was only enlarged, or pixels left from
  // before, would show.
  type("200", "150", "40", "80");
  click(pg.cmdGetIt);
  EXPECT_EQ(pg.picPG2->size(), QSize(40, 80));
  const QImage expected = rgb(source.copy(200, 150, 40, 80));
  EXPECT_EQ(rgb(pg.picPG2->rendered()), expected);
  click(pg.cmdSave);
  EXPECT_EQ(rgb(saved()), expected);
}

TEST_F(CuttingTool, PictureLargerThanTheAreaIsCutAlsoWhereItDoesNotShow) {
  // Unless the area is smaller than the picture in both directions, the test would not reach any
  // hidden part.
  ASSERT_LT(pg.picPG->width(), 1000);
  ASSERT_LT(pg.picPG->height(), 700);
  const QImage large = source.scaled(1000, 700);
  ASSERT_TRUE(QFile::remove("see_back.jpg"));
  ASSERT_TRUE(large.save("see_back.jpg", "JPEG"));
  QImage whole;
  // JPEG loses detail when saved, so the comparison uses the file read back and not the scaled
  // image in memory.
  ASSERT_TRUE(whole.load("see_back.jpg"));
  click(pg.cmdLoad);
  EXPECT_EQ(rgb(pg.picPG->picture().toImage()), rgb(whole));

  type("900", "650", "60", "40");
  click(pg.cmdGetIt);
  EXPECT_EQ(rgb(pg.picPG2->rendered()), rgb(whole.copy(900, 650, 60, 40)));
}

TEST_F(CuttingTool, GetItClearsTheDrawingButKeepsThePicture) {
  click(pg.cmdLoad);
  // Draws on the layer above the picture. GetIt must leave that layer transparent again without
  // dropping the picture beneath it.
  pg.picPG->canvas().box(0, 0, 5, 5, Colour{255, 0, 0});
  type("0", "0", "10", "10");
  click(pg.cmdGetIt);
  EXPECT_EQ(pg.picPG->layer().pixel(2, 2), qRgba(0, 0, 0, 0));
  EXPECT_FALSE(pg.picPG->picture().isNull());
}

TEST_F(CuttingTool, CommandsItCannotCarryOutAreIgnoredSilently) {
  // GetIt before any picture is loaded.
  const QSize designSize = pg.picPG2->size();
  // The numbers are valid, so the missing picture is the one thing that can stop this cut.
  type("10", "20", "100", "50");
  click(pg.cmdGetIt);
  EXPECT_EQ(pg.picPG2->size(), designSize);

  click(pg.cmdLoad);
  type("10", "20", "100", "50");
  click(pg.cmdGetIt);
  const QImage before = rgb(pg.picPG2->rendered());

  struct Typed {
    const char *x, *y, *w, *h;
  };
  const QString width = QString::number(source.width());
  // Each row has a single bad value among good ones. After it the earlier 100 by 50 result must
  // still be there, both in size and in content.
  const Typed ignored[] = {{"", "20", "100", "50"},     {"10", "zwanzig", "100", "50"},
                           {"10", "20", "10.5", "50"},  {"10", "20", "100", ""},
                           {"-1", "20", "100", "50"},   {"10", "20", "0", "50"},
                           {"10", "20", "100", "99999"}};
  for (const auto& t : ignored) {
    SCOPED_TRACE(std::string(t.x) + " " + t.y + " " + t.w + " " + t.h);
    type(t.x, t.y, t.w, t.h);
    click(pg.cmdGetIt);
    EXPECT_EQ(pg.picPG2->size(), QSize(100, 50));
    EXPECT_EQ(rgb(pg.picPG2->rendered()), before);
  }
  type(width, "0", "1", "1");  // one pixel past the right edge
  click(pg.cmdGetIt);
  EXPECT_EQ(pg.picPG2->size(), QSize(100, 50));

  // A missing picture file keeps the picture that was loaded, and so does a FIFO in its place,
  // at once.
  ASSERT_TRUE(QFile::remove("see_back.jpg"));
  click(pg.cmdLoad);
  EXPECT_EQ(rgb(pg.picPG->picture().toImage()), rgb(source));
  // Opening a FIFO for reading normally blocks until something writes to it, so a Load that merely
  // opened the name would hang here.
  ASSERT_TRUE(testing::makeFifo("see_back.jpg"));
  click(pg.cmdLoad);
  EXPECT_EQ(rgb(pg.picPG->picture().toImage()), rgb(source));

  // A file that cannot be written: the folder entry is taken by a folder.
  ASSERT_TRUE(QDir(folder.path()).mkdir("EXPORT.BMP"));
  click(pg.cmdSave);
  EXPECT_TRUE(QFileInfo(QDir(folder.path()).filePath("EXPORT.BMP")).isDir());
  EXPECT_EQ(p.platform.boxes.shown.size(), boxesAtStart);
}

TEST_F(CuttingTool, Screenshot) {
  click(pg.cmdLoad);
  type("10", "20", "100", "50");
  click(pg.cmdGetIt);
  QDir().mkpath(KOLVA_SHOTS);
  EXPECT_TRUE(pg.grab().save(QDir(KOLVA_SHOTS).filePath("frm_pg_cut.png")));
}

TEST_F(CuttingTool, FrameCloseLeavesTheMainWindowAsItIs) {
  // Disabled by hand so that the check means something: closing this window must not enable the
  // main window, as closing the dice and settings dialogs does.
  p.f1().setFormEnabled(false);
  pg.close();
  EXPECT_FALSE(pg.isVisible());
  EXPECT_FALSE(p.f1().formEnabled());
}

}  // namespace
}  // namespace kolva
