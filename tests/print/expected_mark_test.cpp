// The chart and the printed page place their expected marks from the same table of shares.
#include <gtest/gtest.h>

#include <map>

#include "display/dice_chart.h"
#include "forms/recording_canvas.h"
#include "print/printout_page.h"

namespace kolva {
namespace {

// The expected mark of a row: the last of its four boxes, a vertical line from its top.
int markOf(const RecordingCanvas& c, int sum, int rowTop) {
  const std::vector<DrawOp> boxes = c.ofKind(DrawOp::Box);
  const std::size_t last = static_cast<std::size_t>(sum - 2) * 4 + 3;
  if (boxes.size() <= last || boxes[last].y1 != rowTop || boxes[last].x1 != boxes[last].x2)
    return -1;
  return boxes[last].x1;
}

TEST(ExpectedMark, ChartAndPageReadTheSameTwoDecimalShares) {
  // Each case puts a mark of the chart or of the page exactly on a half: a 32-bit share
  // widened to 64 bits lies just beside it and moves the mark by a pixel (three throws, two of
  // them a 5: the chart's mark of 5 at 129 instead of 130).
  const struct {
    std::map<int, int> counts;
    int sum, chartX, pageX;
  } cases[] = {
      {{{5, 2}, {7, 1}}, 5, 130, 1475},
      {{{5, 2}, {7, 1}}, 7, 154, 1512},
      {{{2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 2}, {9, 2}, {10, 2}, {11, 1}, {12, 1}},
       3,
       153,
       1566},
      {{{3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 2}}, 6, 260, 1920},
      {{{7, 1}}, 3, 96, 1425},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "sum " << c.sum << " after " << c.counts.size() << " sums thrown");
    GameState s;
    s.GameType = GameTypeBase;
    for (const auto& [sum, count] : c.counts) s.SumCounts[sum] = static_cast<std::int16_t>(count);
    RecordingCanvas chart, lastSix, page;
    DrawDiceStatistics(s, chart, lastSix, ".");
    PrintGameReport(s, page, ".");
    EXPECT_EQ(markOf(chart, c.sum, 20 * (c.sum - 1)), c.chartX);
    EXPECT_EQ(markOf(page, c.sum, 400 + 95 * (c.sum - 1)), c.pageX);
  }
}

}  // namespace
}  // namespace kolva
