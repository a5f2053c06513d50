// The image lists: their sizes, 1-based numbering and the pictures compiled into the program.
#include "forms/image_list.h"

#include <gtest/gtest.h>

namespace kolva {
namespace {

// Checks that each image list cuts its resource strip into equal pictures numbered from 1, and
// that numbers outside the list give a null picture. A list or name without a resource falls back
// to placeholders of the requested size.
TEST(ImageList, TheFourListsFromTheResources) {
  struct Case {
    ImageListId id;
    int count;
    QSize size;
  } cases[] = {{ImageListId::W, 19, {31, 31}},
               {ImageListId::Icons, 11, {16, 16}},
               {ImageListId::GameType, 5, {48, 48}},
               {ImageListId::Toolbar, 11, {24, 24}}};
  for (const Case& c : cases) {
    const ImageList& l = ImageList::of(c.id);
    EXPECT_TRUE(l.fromResource());
    EXPECT_EQ(l.count(), c.count);
    for (int n = 1; n <= c.count; ++n) EXPECT_EQ(l.picture(n).size(), c.size) << n;
    EXPECT_TRUE(l.picture(0).isNull());
    EXPECT_TRUE(l.picture(c.count + 1).isNull());
  }
}

TEST(ImageList, NumberOneIsTheStripsFirstPicture) {
  const QImage strip(":/images/imlW.png");
  ASSERT_FALSE(strip.isNull());
  const ImageList& l = ImageList::of(ImageListId::W);
  // The way through a pixmap can change the pixel format, so both sides are brought to the strip's
  // format before comparing.
  EXPECT_EQ(l.picture(1).toImage().convertToFormat(strip.format()), strip.copy(0, 0, 31, 31));
  // Picture n starts at (n - 1) * 31, so number 19 starts at x = 558.
  EXPECT_EQ(l.picture(19).toImage().convertToFormat(strip.format()),
            strip.copy(18 * 31, 0, 31, 31));
}

TEST(ImageList, MissingStripGivesPlaceholdersOfTheRightSize) {
  const ImageList l("noSuchList", 3, {20, 10});
  EXPECT_FALSE(l.fromResource());
  EXPECT_EQ(l.count(), 3);
  EXPECT_EQ(l.picture(3).size(), QSize(20, 10));
  // Placeholders differ by number, so they can be told apart.
  EXPECT_NE(l.picture(1).toImage(), l.picture(2).toImage());
}

TEST(ImageList, NamedPictures) {
  for (const char* name : {"logo", "arrow", "winner"})
    EXPECT_FALSE(namedPicture(name, {8, 8}).isNull()) << name;
  // Unequal sides would reveal swapped width and height.
  EXPECT_EQ(namedPicture("noSuchPicture", {8, 9}).size(), QSize(8, 9));
}

}  // namespace
}  // namespace kolva
