// The background picture sets: the nine pictures in their order and the rules that choose a set.
#include "display/background_sets.h"

#include <gtest/gtest.h>

using namespace kolva;

// Checks set 2 in full and one picture each of sets 1 and 3. The order matters because
// LoadBackgroundSet stops at the first missing picture, so it decides which ones have already
// changed.
TEST(BackgroundSets, NinePicturesInLoadingOrder) {
  const auto pictures = BackgroundSetPictures(2);
  ASSERT_EQ(pictures.size(), 9u);
  const char* files[] = {"img/sr_back.jpg", "img/sr_picw.jpg", "img/sr_s1.jpg",
                         "img/sr_s2.jpg",   "img/sr_s3.jpg",   "img/sr_s4.jpg",
                         "img/sr_s5.jpg",   "img/sr_s6.jpg",   "img/sr_last6.jpg"};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(pictures[i].file, files[i]) << i;
  EXPECT_EQ(pictures[0].target, BackgroundTarget::MainWindow);
  EXPECT_EQ(pictures[1].target, BackgroundTarget::Chart);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(pictures[2 + k].target, BackgroundTarget::Panel);
    EXPECT_EQ(pictures[2 + k].panel, k);
  }
  EXPECT_EQ(pictures[8].target, BackgroundTarget::LastSix);
  EXPECT_EQ(BackgroundSetPictures(1)[0].file, "img/basis_back.jpg");
  EXPECT_EQ(BackgroundSetPictures(3)[8].file, "img/see_last6.jpg");
}

// 0 and 4 lie just outside the valid range of 1 to 3. LoadBackgroundSet relies on the empty list
// to leave the state alone.
TEST(BackgroundSets, OtherNumbersNameNoSet) {
  EXPECT_TRUE(BackgroundSetPictures(0).empty());
  EXPECT_TRUE(BackgroundSetPictures(4).empty());
  EXPECT_EQ(BackgroundSetWord(4), "");
}

// A second argument of 1 gives set 3 whatever the first one is. With 0 there, 2 leads to set 1 and
// 3 to set 2, while 0 selects nothing.
TEST(BackgroundSets, SetFollowingTheGame) {
  EXPECT_EQ(BackgroundSetForGame(2, 0), 1);
  EXPECT_EQ(BackgroundSetForGame(3, 0), 2);
  EXPECT_EQ(BackgroundSetForGame(3, 1), 3);
  EXPECT_EQ(BackgroundSetForGame(2, 1), 3);
  EXPECT_EQ(BackgroundSetForGame(0, 0), 0);
}

// Case must match and a beginning such as "Städte" is not enough. Among equal entries the last one
// wins: "Gleich" at positions 2 and 3 gives 3, at positions 1 and 2 it gives 2. A list shorter
// than three entries is accepted.
TEST(BackgroundSets, ChoiceByExactListEntry) {
  const std::vector<std::string> german = {"Basisspiel", "Städte & Ritter Erweiterung",
                                           "Seefahrer Erweiterung"};
  EXPECT_EQ(BackgroundSetOfChoice("Seefahrer Erweiterung", german), 3);
  EXPECT_EQ(BackgroundSetOfChoice("seefahrer erweiterung", german), 0);
  EXPECT_EQ(BackgroundSetOfChoice("Städte", german), 0);
  EXPECT_EQ(BackgroundSetOfChoice("Basisspiel", {"Basisspiel"}), 1);
  EXPECT_EQ(BackgroundSetOfChoice("Gleich", {"Basisspiel", "Gleich", "Gleich"}), 3);
  EXPECT_EQ(BackgroundSetOfChoice("Gleich", {"Gleich", "Gleich", "See"}), 2);
}
