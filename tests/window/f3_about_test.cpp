// The About window: its version label, ticker, OK and frame close, and the readme button.
#include "window/f3_about.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/picture_area.h"
#include "started_program.h"
#include "window/f2_text_viewer.h"

namespace kolva {
namespace {

// A zero third number goes together with its dot, so 3, 1, 0 gives V3.1. A zero in the middle
// stays, as in V10.0.7.
TEST(AboutVersionLabel, RevisionShownOnlyWhenNotZero) {
  EXPECT_EQ(VersionLabel(3, 1, 302), "V3.1.302");
  EXPECT_EQ(VersionLabel(3, 1, 0), "V3.1");
  EXPECT_EQ(VersionLabel(10, 0, 7), "V10.0.7");
}

// Whether anything is drawn in the ticker's rows: row r spans y 12r .. 12r + 11.
bool rowDrawn(const QImage& layer, int x0, int x1, int row) {
  // The bounds clip the row to the layer, so a row below its lower edge counts as not drawn
  // instead of reading outside the image. x1 and the row's last y + 1 are exclusive. Drawn means
  // not fully transparent, whatever the colour.
  for (int y = row * 12; y < row * 12 + 12 && y < layer.height(); ++y)
    for (int x = x0; x < x1 && x < layer.width(); ++x)
      if (qAlpha(layer.pixel(x, y)) != 0) return true;
  return false;
}
// Looks at rows 0 to 4, that is y 0 to 59. A ticker with a sixth row would need another term here.
bool nothingDrawn(const QImage& layer) {
  return !rowDrawn(layer, 0, layer.width(), 0) && !rowDrawn(layer, 0, layer.width(), 1) &&
         !rowDrawn(layer, 0, layer.width(), 2) && !rowDrawn(layer, 0, layer.width(), 3) &&
         !rowDrawn(layer, 0, layer.width(), 4);
}

// f3 and s refer into the program that p holds, and members are built in the order they stand, so
// p has to stay first.
struct AboutFixture : ::testing::Test {
  StartedProgram p;
  F3& f3 = *p.program->f3;
  GameState& s = p.s();

  // A failed ASSERT in here ends open() but not the test that called it, which then runs on with
  // the window in an unknown state.
  void open() {
    p.program->mnuHelpInfo_Click();
    // The real two seconds are not waited for here; the steps are driven by hand.
    ASSERT_TRUE(f3.timClock->isActive());
    f3.timClock->setInterval(3600 * 1000);
  }
};

TEST_F(AboutFixture, TimerRunsFromCreationEveryTwoSeconds) {
  StartedProgram fresh({}, false);
  EXPECT_TRUE(fresh.program->f3->timClock->isActive());
  EXPECT_EQ(fresh.program->f3->timClock->interval(), 2000);
  EXPECT_FALSE(fresh.program->f3->isVisible());
  // The timer really drives the ticker.
  fresh.program->f3->timClock->setInterval(1);
  // qWait runs the event loop; without it no timeout would reach the ticker, however short the
  // interval.
  QTest::qWait(30);
  EXPECT_GT(fresh.s().CreditsStep, 0);
}

TEST_F(AboutFixture, OpeningShowsTitleVersionAndDisablesTheMainWindow) {
  // UiText[15] supplies the window title, so it is set before the window opens.
  s.UiText[15] = "Info";
  open();
  EXPECT_TRUE(f3.isVisible());
  EXPECT_EQ(f3.windowTitle(), "Info");
  EXPECT_EQ(f3.lblFreeware->text().toStdString(),
            VersionLabel(KOLVA_VERSION_MAJOR, KOLVA_VERSION_MINOR, KOLVA_VERSION_PATCH));
  EXPECT_EQ(f3.lblPN->text(), "Kolva Assistent");
  EXPECT_FALSE(p.f1().formEnabled());
  EXPECT_FALSE(f3.picLogo->picture().isNull());
}

TEST_F(AboutFixture, ToolbarButtonAndF12OpenIt) {
  p.program->tbrMenu_ButtonClick(13);
  EXPECT_TRUE(f3.isVisible());
  EXPECT_FALSE(p.f1().formEnabled());
  // Closed again so that F12 has a hidden window to open and an enabled main window to be pressed
  // in.
  f3.cmdOK_Click();

  p.f1().activateWindow();
  // The key enters at the window handle, as one from the system does, and a window's shortcut
  // matches only while that window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.f1()));
  QTest::keyClick(p.f1().windowHandle(), Qt::Key_F12);
  EXPECT_TRUE(f3.isVisible());
  EXPECT_TRUE(f3.timClock->isActive());
}

TEST_F(AboutFixture, NineStepsDrawEverythingOnceAndClearOnce) {
  // The timer runs from the program's creation, so the count is put at zero here rather than taken
  // to be there.
  s.CreditsStep = 0;
  open();
  // Fetched once and read after each tick, so layer() has to hand out the live image; a copy would
  // still be blank.
  const QImage& layer = f3.picFlash->layer();
  for (int step = 1; step <= 8; ++step) {
    f3.timClock_Timer();
    EXPECT_EQ(s.CreditsStep, step);
    // Odd steps add a label on the left, even steps its value from x 162 on.
    const int row = (step - 1) / 2;
    // Two steps share a row: step 3 puts a label in row (3 - 1) / 2 = 1, and step 4 its value in
    // the same row, since 3 / 2 is 1 too.
    EXPECT_TRUE(step % 2 ? rowDrawn(layer, 0, 160, row) : rowDrawn(layer, 162, 321, row)) << step;
  }
  EXPECT_TRUE(rowDrawn(layer, 162, 321, 4));  // the last line of step 8
  // The ninth step draws nothing: it empties the layer and sets the count back to 0, from where
  // the next round starts.
  f3.timClock_Timer();
  EXPECT_EQ(s.CreditsStep, 0);
  EXPECT_TRUE(nothingDrawn(layer));
}

TEST_F(AboutFixture, OkThenReopeningContinuesTheTicker) {
  open();
  // Three steps leave row 1 half done: its label is drawn by step 3, its value is due with step 4.
  for (int i = 0; i < 3; ++i) f3.timClock_Timer();
  QTest::mouseClick(f3.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(f3.isVisible());
  EXPECT_FALSE(f3.timClock->isActive());
  EXPECT_TRUE(p.f1().formEnabled());
  EXPECT_EQ(s.CreditsStep, 3);

  open();
  // Opening by itself draws no step; the value of row 1 appears with the next tick.
  EXPECT_FALSE(rowDrawn(f3.picFlash->layer(), 162, 321, 1));
  f3.timClock_Timer();
  EXPECT_EQ(s.CreditsStep, 4);  // the step after the last one drawn, not a fresh start
  EXPECT_TRUE(rowDrawn(f3.picFlash->layer(), 162, 321, 1));
}

TEST_F(AboutFixture, FrameCloseAndEnterActAsOk) {
  open();
  f3.close();
  EXPECT_FALSE(f3.isVisible());
  EXPECT_FALSE(f3.timClock->isActive());
  EXPECT_TRUE(p.f1().formEnabled());

  open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f3));
  // Enter is sent to the widget holding the focus, so this check pins down that it is the OK
  // button that gets it.
  EXPECT_EQ(QApplication::focusWidget(), f3.cmdOK);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(f3.isVisible());
  EXPECT_TRUE(p.f1().formEnabled());
}

TEST_F(AboutFixture, ReadmeShowsOverTheAboutWindowAndTheMainWindowStaysDisabled) {
  std::ofstream(QDir::current().filePath("readme.txt").toStdString(), std::ios::binary)
      << "Zeile\r\n";
  open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f3));
  QTest::mouseClick(f3.cmdShowReadme, Qt::LeftButton);
  F2& f2 = *p.program->f2;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f2));
  // The viewer puts an empty line before the text and drops the final line break, so one line of
  // file gives two lines of text.
  EXPECT_EQ(f2.txtInfo->toPlainText(), "\nZeile");
  EXPECT_EQ(QApplication::activeWindow(), &f2);
  EXPECT_TRUE(f3.isVisible());
  EXPECT_FALSE(p.f1().formEnabled());

  QTest::mouseClick(f2.cmdOK, Qt::LeftButton);
  // Closing the viewer must not enable the main window while the About window is still open; that
  // is left to the About window's own OK.
  EXPECT_FALSE(p.f1().formEnabled());
  QTest::mouseClick(f3.cmdOK, Qt::LeftButton);
  EXPECT_TRUE(p.f1().formEnabled());
}

TEST(AboutScreenshot, AfterTheTickerHasDrawnEverything) {
  StartedProgram p(KOLVA_DATA);
  F3& f3 = *p.program->f3;
  p.program->mnuHelpInfo_Click();
  // Stopped so that no real tick comes in while the window is waited for. Eight steps are then
  // made by hand, because a ninth would clear the picture before it is taken.
  f3.timClock->stop();
  p.s().CreditsStep = 0;
  for (int i = 0; i < 8; ++i) f3.timClock_Timer();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f3));
  QDir().mkpath(KOLVA_SHOTS);
  EXPECT_TRUE(f3.grab().save(QDir(KOLVA_SHOTS).filePath("f3_about_ticker.png")));
}

}  // namespace
}  // namespace kolva
