// The About window's credits ticker on the recording canvas.
#include "display/credits_ticker.h"

#include <gtest/gtest.h>

#include "forms/recording_canvas.h"

using namespace kolva;

namespace {
// Steps the credits ticker by hand and checks the recorded draw operations against fixed texts and
// positions. CreditsStep in the GameState is the only thing carried from one call to the next, so
// a test can start anywhere by setting it. The canvas keeps its operations over several calls,
// which lets a test look at a whole round or just the newest operation.
struct Placed {
  int x, y;
  std::string text;
};
}  // namespace

TEST(CreditsTicker, NineStepsDrawEverythingOnceAndClearOnce) {
  GameState s;
  RecordingCanvas c;
  for (int i = 0; i < 9; ++i) CreditsTimerStep(s, c);

  // Nine calls make one full round, so the counter is back at its starting value.
  EXPECT_EQ(s.CreditsStep, 0);
  ASSERT_EQ(c.ofKind(DrawOp::Clear).size(), 1u);
  EXPECT_EQ(c.ops.back().kind, DrawOp::Clear);  // step 0 comes last, after step 8

  // Labels stand at x 0, values at x 162 and rows are 12 apart; the last value continues the row
  // above and has no label.
  const std::vector<Placed> expected = {{0, 0, "Kolva Assistent Homepage:"},
                                        {162, 0, "siehe / see Readme.txt"},
                                        {0, 12, "Private Homepage:"},
                                        {162, 12, "keine / none"},
                                        {0, 24, "e-mail:"},
                                        {162, 24, "keine / none"},
                                        {0, 36, "Danke / Thanks to:"},
                                        {162, 36, "the players at the table"},
                                        {162, 48, "(beta-testing & support)"}};
  const auto texts = c.ofKind(DrawOp::Text);
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(texts[i].x1, expected[i].x);
    EXPECT_EQ(texts[i].y1, expected[i].y);
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].font, CreditsFont);
    EXPECT_EQ(texts[i].colour, CreditsColour);
  }
}

TEST(CreditsTicker, GoesOnFromWhereItStoodAndWrapsAfterEight) {
  GameState s;
  s.CreditsStep = 4;
  RecordingCanvas c;
  CreditsTimerStep(s, c);
  EXPECT_EQ(s.CreditsStep, 5);
  // One step adds one operation here; earlier lines are not drawn again.
  ASSERT_EQ(c.ops.size(), 1u);
  EXPECT_EQ(c.ops[0].text, "e-mail:");

  s.CreditsStep = 8;
  CreditsTimerStep(s, c);
  EXPECT_EQ(s.CreditsStep, 0);
  EXPECT_EQ(c.ops.back().kind, DrawOp::Clear);
  CreditsTimerStep(s, c);
  EXPECT_EQ(s.CreditsStep, 1);
  EXPECT_EQ(c.ops.back().text, "Kolva Assistent Homepage:");
}
