// The clock's W and H under the window manager: the main window's outer size with its frame.
#include "../window/painted_pixels.h"
#include "forms/twips.h"
#include "wm_program.h"

namespace kolva {
namespace {

using ClockUnderWm = WmProgram;

TEST_F(ClockUnderWm, WidthAndHeightAreTheFramesOuterSize) {
  const QRect frame = f1().frameGeometry();
  ASSERT_NE(frame, f1().geometry());
  EXPECT_EQ(f1().outerWidthTwips(), toTwips(frame.width()));
  EXPECT_EQ(f1().outerHeightTwips(), toTwips(frame.height()));

  // The tick prints where those give: "PAUSE" at W \ 2 - 500, H - 1000.
  program().timSpielzeit_Timer();
  const int W = toTwips(frame.width()), H = toTwips(frame.height());
  const QRect pause(toPixels(W / 2 - 500), toPixels(H - 1000), 50, 14);
  EXPECT_GT(paintedIn(f1().surface->layer(), pause), 0);
  EXPECT_EQ(paintedIn(f1().surface->layer(), pause.translated(-pause.width(), 0)), 0);
}

}  // namespace
}  // namespace kolva
