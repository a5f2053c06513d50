// The text viewer under the window manager: a window of its own, placed and stacked as any.
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "wm_program.h"

namespace kolva {
namespace {

using TextViewer = WmProgram;

// Position in the window manager's stacking order, bottom first; -1 when it is not listed.
int stackingPlace(const QWidget& w) {
  const auto stack = windowList("_NET_CLIENT_LIST_STACKING");
  const auto it = std::find(stack.begin(), stack.end(), w.winId());
  return it == stack.end() ? -1 : static_cast<int>(it - stack.begin());
}

TEST_F(TextViewer, GoesBehindTheMainWindowWhenTheMainWindowIsClicked) {
  F2& f2 = *program().f2;
  pressKeys({"F11"});
  ASSERT_TRUE(eventually([&] { return isActive(f2); }));
  ASSERT_TRUE(framed(f2));
  EXPECT_TRUE(xprop(&f2, "WM_TRANSIENT_FOR").contains("not found"));
  const QPoint centred(
      f1().frameGeometry().x() + (f1().frameGeometry().width() - f2.frameGeometry().width()) / 2,
      f1().frameGeometry().y() + (f1().frameGeometry().height() - f2.frameGeometry().height()) / 2);
  EXPECT_NE(f2.frameGeometry().topLeft(), centred);
  EXPECT_GT(stackingPlace(f2), stackingPlace(f1()));

  clickAt(*f1().surface, freeSpot({&f2}));
  EXPECT_TRUE(eventually([&] { return isActive(f1()); }));
  EXPECT_TRUE(eventually([&] { return stackingPlace(f1()) > stackingPlace(f2); }))
      << "the main window stands in front of the viewer";
  EXPECT_TRUE(f2.isVisible());
  EXPECT_TRUE(f1().formEnabled());
}

TEST_F(TextViewer, ReadmeFromTheAboutWindowStandsAboveItWhileTheMainWindowWaitsForTheAbout) {
  F2& f2 = *program().f2;
  F3& f3 = *program().f3;
  pressKeys({"F12"});
  ASSERT_TRUE(eventually([&] { return isActive(f3); }));
  clickAt(*f3.cmdShowReadme, f3.cmdShowReadme->rect().center());
  ASSERT_TRUE(eventually([&] { return isActive(f2); }));
  EXPECT_GT(stackingPlace(f2), stackingPlace(f3));
  EXPECT_FALSE(f1().formEnabled());

  // The main window, still disabled by the About window, hands a click on it to that window.
  clickAt(*f1().surface, freeSpot({&f2, &f3}));
  settle();
  EXPECT_TRUE(eventually([&] { return isActive(f3); }));
  EXPECT_TRUE(f2.isVisible());
}

}  // namespace
}  // namespace kolva
