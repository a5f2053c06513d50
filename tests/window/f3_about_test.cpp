// The About window: its version label, ticker, OK and frame close, and the readme button.
#include "window/f3_about.h"

#include <gtest/gtest.h>

using namespace kolva;

TEST(AboutVersionLabel, RevisionShownOnlyWhenNotZero) {
  EXPECT_EQ(VersionLabel(3, 1, 302), "V3.1.302");
  EXPECT_EQ(VersionLabel(3, 1, 0), "V3.1");
  EXPECT_EQ(VersionLabel(10, 0, 7), "V10.0.7");
}
