// The clock tick's drawing: the totals line, the clocks, "PAUSE", the caps and time formats.
#include "display/totals_line.h"

#include <gtest/gtest.h>

#include "forms/recording_canvas.h"

namespace kolva {
namespace {

// Runs single clock ticks on a recording canvas and compares the recorded drawing with operations
// the test builds itself, or searches it for a text. The expected operations are recorded by the
// same canvas class, so they compare directly with what ClockTick drew, including their order.
// ClockTick changes two of its arguments: it advances the seconds in the state while the clock
// runs, and it can leave another font size in size, which the next tick then draws with.
constexpr Colour White{255, 255, 255};
constexpr int W = 9615;  // an outer size: client area plus frame, title and menu
constexpr int H = 9120;

DrawOp text(int x, int y, const std::string& s, double size) {
  RecordingCanvas c;
  c.text(x, y, s, Font{"Verdana", size, false}, White);
  return c.ops[0];
}

DrawOp icon(int n, int x, int y) {
  RecordingCanvas c;
  c.picture(ImageListId::Icons, n, x, y);
  return c.ops[0];
}

DrawOp clear() {
  RecordingCanvas c;
  c.clear();
  return c.ops[0];
}

// Slots 5 and 6 get two settlements as well, although only four players take part. The right total
// is therefore 4 * 2 = 8, and a count over all six slots would show 12. ClockRunning keeps its
// default, which the tests of the stopped clock rely on.
GameState startState() {
  GameState s;
  s.PlayerCount = 4;
  s.GameType = GameTypeBase;
  for (int n = 1; n <= 6; ++n) {
    s.Players[static_cast<std::size_t>(n)].Settlements = 2;
    s.Players[static_cast<std::size_t>(n)].Active = yesNo(n <= 4);
  }
  s.GameTimeVisible = Yes;
  s.PlayerTimeVisible = Yes;
  s.UiText[113] = "Spielzeit";
  s.UiText[114] = "Zugzeit";
  return s;
}

// The five operations that open a tick without metropolis line: the clear, then a text and its
// icon per row. Rows lie 300 apart, and an icon sits 50 above its text.
std::vector<DrawOp> totals(int S, int C, double size) {
  return {clear(), text(W - 1000, 6650, std::to_string(S) + " x", size), icon(1, W - 600, 6600),
          text(W - 1000, 6950, std::to_string(C) + " x", size), icon(2, W - 600, 6900)};
}

TEST(ClockTick, StoppedWithBothOptionsShowsTotalsAndPause) {
  GameState s = startState();
  s.ClockSeconds = {754, 12};
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  std::vector<DrawOp> expected = totals(8, 0, 8.25);
  // PAUSE uses the size passed in and leaves it unchanged. The integer division puts it at x =
  // 4807 - 500 = 4307.
  expected.push_back(text(W / 2 - 500, H - 1000, "PAUSE", 8.25));
  EXPECT_EQ(c.ops, expected);
  EXPECT_EQ(s.ClockSeconds, (std::array<std::int16_t, 2>{754, 12}));
  EXPECT_EQ(size, 8.25);
}

TEST(ClockTick, StoppedWithoutOptionsShowsOnlyTheTotals) {
  GameState s = startState();
  s.GameTimeVisible = No;
  s.PlayerTimeVisible = No;
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  EXPECT_EQ(c.ops, totals(8, 0, 8.25));
}

TEST(ClockTick, StoppedWithOneOptionStillShowsPause) {
  GameState s = startState();
  s.GameTimeVisible = No;
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  EXPECT_NE(c.findText("PAUSE"), nullptr);
}

TEST(ClockTick, RunningWithOnlyThePlayerTime) {
  GameState s = startState();
  s.ClockRunning = Yes;
  s.GameTimeVisible = No;
  s.ClockSeconds = {754, 0};
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  std::vector<DrawOp> expected = totals(8, 0, 8.25);
  expected.push_back(text(W - 2200, H - 1400, "Zugzeit", 8.25));
  expected.push_back(text(W - 2200, H - 1200, "00:01", 16));
  EXPECT_EQ(c.ops, expected);
  // Both counts advance although only the player time is drawn: 754 becomes 755 and 0 becomes 1.
  // Hiding a time must not stop its count.
  EXPECT_EQ(s.ClockSeconds, (std::array<std::int16_t, 2>{755, 1}));
  EXPECT_EQ(size, 8);
}

TEST(ClockTick, RunningWithBothTimesThenEightPointFromTheFirstTimeOn) {
  GameState s = startState();
  s.ClockRunning = Yes;
  s.ClockSeconds = {3599, 64};
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  std::vector<DrawOp> expected = totals(8, 0, 8.25);
  expected.push_back(text(200, H - 1400, "Spielzeit", 8.25));
  expected.push_back(text(200, H - 1200, "1:00:00", 16));
  // Drawing the first time leaves the size at 8, so this label is already smaller than "Spielzeit"
  // in the same tick. The times themselves stay at 16. The seconds are advanced before drawing:
  // 3599 shows as 1:00:00 and 64 as 01:05.
  expected.push_back(text(W - 2200, H - 1400, "Zugzeit", 8));
  expected.push_back(text(W - 2200, H - 1200, "01:05", 16));
  EXPECT_EQ(c.ops, expected);

  RecordingCanvas next;
  ClockTick(s, next, W, H, size);
  EXPECT_EQ(next.ops[1], text(W - 1000, 6650, "8 x", 8));
  // Index 5 is the first operation after the five of the totals.
  EXPECT_EQ(next.ops[5], text(200, H - 1400, "Spielzeit", 8));
}

TEST(ClockTick, MetropolisLineOnlyInStaedteUndRitter) {
  GameState s = startState();
  s.Players[1].PoliticsMetropolis = Yes;
  s.Players[1].ScienceMetropolis = Yes;
  s.Players[3].TradeMetropolis = Yes;
  s.Players[2].Cities = 3;
  s.GameTimeVisible = No;
  s.PlayerTimeVisible = No;
  RecordingCanvas base;
  double size = ClockDesignFontSize;
  ClockTick(s, base, W, H, size);
  // The three metropolis flags are set here too, but the base game draws no line for them.
  EXPECT_EQ(base.ops, totals(8, 3, 8.25));

  s.GameType = GameTypeStaedteRitter;
  RecordingCanvas sr;
  // The size can be reused because a stopped clock without time options left it at 8.25.
  ClockTick(s, sr, W, H, size);
  std::vector<DrawOp> expected = totals(8, 3, 8.25);
  expected.push_back(text(W - 1000, 7250, "3 x", 8.25));
  expected.push_back(icon(11, W - 600, 7200));
  EXPECT_EQ(sr.ops, expected);
}

TEST(ClockTick, CountsSlotsUpToPlayerCountWhateverTheirActiveFlag) {
  GameState s = startState();
  s.Players[2].Active = No;      // counted: within PlayerCount
  s.Players[5].Settlements = 7;  // not counted: above PlayerCount
  s.Players[6].Cities = 4;
  s.Players[6].PoliticsMetropolis = Yes;
  s.GameType = GameTypeStaedteRitter;
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  EXPECT_NE(c.findText("8 x"), nullptr);
  // The texts come in row order: settlements, cities, metropolises. Slot 6 lies above PlayerCount,
  // so its cities and its metropolis leave both counts at 0.
  EXPECT_EQ(c.ofKind(DrawOp::Text)[1].text, "0 x");
  EXPECT_EQ(c.ofKind(DrawOp::Text)[2].text, "0 x");
}

TEST(ClockTick, CountsStopAt32767) {
  GameState s = startState();
  s.ClockRunning = Yes;
  // One count starts at the limit and the other one below it, so the first tick tests staying and
  // arriving, the second staying for both. One step more would not fit in std::int16_t.
  s.ClockSeconds = {ClockLimit, 32766};
  RecordingCanvas c;
  double size = ClockDesignFontSize;
  ClockTick(s, c, W, H, size);
  EXPECT_EQ(s.ClockSeconds, (std::array<std::int16_t, 2>{32767, 32767}));
  ClockTick(s, c, W, H, size);
  EXPECT_EQ(s.ClockSeconds, (std::array<std::int16_t, 2>{32767, 32767}));
  EXPECT_NE(c.findText("9:06:07"), nullptr);
}

// Hours appear only from 3600 on and without a leading zero, while minutes and seconds keep two
// digits. For 32767 that is 9 * 3600 + 6 * 60 + 7, shown as 9:06:07.
TEST(ClockTime, Formats) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},      {5, "00:05"},           {65, "01:05"},
      {600, "10:00"},    {3599, "59:59"},        {3600, "1:00:00"},
      {3661, "1:01:01"}, {36000 - 1, "9:59:59"}, {32767, "9:06:07"}};
  for (const auto& [t, shown] : cases) EXPECT_EQ(FormatClockTime(t), shown) << t;
}

}  // namespace
}  // namespace kolva
