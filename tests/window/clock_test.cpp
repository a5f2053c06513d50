// The game clock in the main window: the clock command's captions and the tick on its surface.
#include <gtest/gtest.h>

#include <QTest>

#include "painted_pixels.h"
#include "started_program.h"
#include "window/f7_dice_entry.h"

namespace kolva {
namespace {

// Checks the game clock through the started program: its menu command, the F7 shortcut and the
// timer tick that counts and draws. The command flips ClockRunning and the caption; a tick then
// reads that flag to decide whether the game time advances. Ticks are mostly run by calling the
// timer's handler, and one test waits for the real timer. The two captions are set here because
// the tests compare them with the menu's text.
struct ClockProgram : StartedProgram {
  ClockProgram() {
    s().UiText[111] = "&Uhr anhalten";
    s().UiText[112] = "&Uhr starten";
  }
};

// The caption names what the next trigger will do, so it reads "anhalten" while the clock runs.
// The game time goes from 754 to 755 on the running tick and stays there on the stopped one.
TEST(ClockCommand, StopsAndStartsWithItsCaptionAndKeepsTheCounts) {
  ClockProgram p;
  p.s().ClockSeconds = {754, 3};
  ASSERT_EQ(p.s().ClockRunning, No);
  p.f1().mnuExtraClock->trigger();
  EXPECT_EQ(p.s().ClockRunning, Yes);
  EXPECT_EQ(p.f1().mnuExtraClock->text(), "&Uhr anhalten");
  p.program->timSpielzeit_Timer();
  EXPECT_EQ(p.s().ClockSeconds[ClockGame], 755);
  p.f1().mnuExtraClock->trigger();
  EXPECT_EQ(p.s().ClockRunning, No);
  EXPECT_EQ(p.f1().mnuExtraClock->text(), "&Uhr starten");
  p.program->timSpielzeit_Timer();
  EXPECT_EQ(p.s().ClockSeconds, (std::array<std::int16_t, 2>{755, 4}));
}

TEST(ClockCommand, F7GoesDownOnTheMenuShortcut) {
  ClockProgram p;
  p.f1().activateWindow();
  // A window shortcut works only in the active window, so the key must not be sent before
  // activation has arrived.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.f1()));
  QTest::keyPress(p.f1().windowHandle(), Qt::Key_F7);
  EXPECT_EQ(p.s().ClockRunning, Yes);
  QTest::keyRelease(p.f1().windowHandle(), Qt::Key_F7);
  EXPECT_EQ(p.s().ClockRunning, Yes) << "the release only clamps";
}

TEST(ClockTick, DrawsOnTheMainWindowsSurfaceAndClearsItNextTime) {
  ClockProgram p;
  F1& f1 = p.f1();
  p.program->timSpielzeit_Timer();
  const int W = f1.outerWidthTwips(), H = f1.outerHeightTwips();
  const QImage& layer = f1.surface->layer();
  // Positions are in twips, 15 to a pixel, and the layer is in pixels: 1000 twips above the bottom
  // edge become 66 pixels.
  const QRect pause((W / 2 - 500) / 15, (H - 1000) / 15, 50, 14);
  const QRect settlements((W - 1000) / 15, 6600 / 15, 50, 20);
  EXPECT_GT(paintedIn(layer, pause), 0);
  EXPECT_GT(paintedIn(layer, settlements), 0);
  // Starting the clock makes the next tick draw something else, so the place of PAUSE must be
  // empty again.
  f1.mnuExtraClock->trigger();
  p.program->timSpielzeit_Timer();
  EXPECT_EQ(paintedIn(f1.surface->layer(), pause), 0) << "the last tick's PAUSE is cleared";
  EXPECT_GT(paintedIn(f1.surface->layer(), QRect(200 / 15, (H - 1200) / 15, 60, 20)), 0);
}

TEST(ClockTick, RunsWhileADialogHasDisabledTheMainWindow) {
  ClockProgram p;
  // The game time advances only while the clock runs, so this must be set before waiting for the
  // counter.
  p.s().ClockRunning = Yes;
  p.program->OpenDiceEntry(0);
  ASSERT_FALSE(p.f1().formEnabled());
  // The main window's own timer, not a call of its handler.
  EXPECT_TRUE(QTest::qWaitFor([&] { return p.s().ClockSeconds[ClockGame] >= 1; }, 3000));
  EXPECT_TRUE(p.program->f7->isVisible());
  EXPECT_FALSE(p.f1().formEnabled());
}

}  // namespace
}  // namespace kolva
