// The dice chart and the last-six line against the worked numbers, on the recording canvas.
#include "display/dice_chart.h"

#include <gtest/gtest.h>

#include "forms/recording_canvas.h"

using namespace kolva;

namespace {

// Draws the dice chart and the last-six line from a prepared GameState and compares the recorded
// operations with numbers worked out by hand. chartState supplies the settings, addThrow or direct
// writes to SumCounts supply the throws, and draw runs DrawDiceStatistics with a separate canvas
// for each part. The helpers then pick boxes by row and texts by position. Drawing also writes
// ThrowCount, MaxSumCount and SumPercent back into the state, so tests check these only after
// draw. The final test covers the rounding and share formatting on their own.
constexpr Colour Grey{153, 153, 153};
constexpr Colour Black{0, 0, 0};
constexpr Colour Light{232, 232, 232};
constexpr Colour Bracket{65, 105, 225};
constexpr Colour StrongGreen{0, 255, 0};
constexpr Colour StrongRed{255, 0, 0};

// RedGreenContrast 1 selects the strong bar colours most tests compare with. A state made here has
// no throws yet.
GameState chartState(std::int16_t type = GameTypeStaedteRitter) {
  GameState s;
  s.GameType = type;
  s.RedGreenContrast = 1;
  s.LastSixVisible = Yes;
  // Slot 0 is a filler; slots 1 to 4 hold character codes, so 80 appears as (P) and 66 as (B).
  s.EventHotkeys = {0, 80, 72, 87, 66};
  // Indexed by the sum itself, so entries 0 and 1 are fillers. These rounded values are what the
  // chart prints as expected share; the marks and bar colours follow finer ones.
  const float expected[13] = {0,     0,     2.8f,  5.6f, 8.3f, 11.1f, 13.9f,
                              16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
  for (int k = 0; k <= 12; ++k) s.ExpectedPercent[k] = expected[k];
  const char* texts[] = {"Anzahl", "Anteil",       "Anz.",   "Erwartet",      "Politik",
                         "Handel", "Wissenschaft", "Schiff", "Letzte Würfe:", "Würfe"};
  // Texts 17 to 26 are filled in order, so "Anzahl" lands in slot 17 and "Würfe" in slot 26.
  for (int n = 17; n <= 26; ++n) s.UiText[n] = texts[n - 17];
  return s;
}

// Keeps the counters and the history in step: the slot is the total of all sums after this throw
// is counted. The first throw therefore goes to slot 1, and slot 0 stays unused. The history ends
// at slot 500, so a state may take at most 500 throws this way.
void addThrow(GameState& s, int black, int red, int event) {
  // This must come before the history write, because the slot number below is computed from the
  // updated counters.
  s.SumCounts[black + red]++;
  s.EventCounts[event]++;
  s.ThrowHistory[s.SumCounts[2] + s.SumCounts[3] + s.SumCounts[4] + s.SumCounts[5] +
                 s.SumCounts[6] + s.SumCounts[7] + s.SumCounts[8] + s.SumCounts[9] +
                 s.SumCounts[10] + s.SumCounts[11] + s.SumCounts[12]] =
      ThrowRecord{static_cast<std::int16_t>(black), static_cast<std::int16_t>(red),
                  static_cast<std::int16_t>(event)};
}

// Two canvases keep the operation counts of the chart and of the last-six line apart.
struct Drawn {
  RecordingCanvas chart, lastSix;
  bool lastSixShown = false;
};

// Changes the state as well as drawing it; sep is the decimal separator used in the shares.
Drawn draw(GameState& s, const std::string& sep = ".") {
  Drawn d;
  d.lastSixShown = DrawDiceStatistics(s, d.chart, d.lastSix, sep);
  return d;
}

// Corners are kept in the order given. The lower strip of a row runs upwards, from y + 15 to y +
// 13, so swapping them would break the comparison.
DrawOp box(int x1, int y1, int x2, int y2, Colour c) {
  return DrawOp::shape(DrawOp::Box, x1, y1, x2, y2, c);
}

DrawOp line(int x1, int y1, int x2, int y2, Colour c) {
  return DrawOp::shape(DrawOp::Line, x1, y1, x2, y2, c);
}

DrawOp text(int x, int y, Colour c, const std::string& t, Font f) {
  // A text has one position, which fills both corners so that whole operations can be compared.
  DrawOp op = DrawOp::shape(DrawOp::Text, x, y, x, y, c);
  op.text = t;
  op.font = f;
  return op;
}

// The four boxes of row k: upper strip, lower strip, bar, expected mark.
std::vector<DrawOp> rowBoxes(const RecordingCanvas& c, int k) {
  // Relies on the chart drawing four boxes per row, rows from 2 to 12 in order, and no other boxes
  // before them. Row 7 is boxes 20 to 23. The range is not checked, so k must lie in 2 to 12 and
  // the chart must be fully drawn.
  const auto boxes = c.ofKind(DrawOp::Box);
  return {boxes.begin() + 4 * (k - 2), boxes.begin() + 4 * (k - 1)};
}

int expectedX(const RecordingCanvas& c, int k) { return rowBoxes(c, k)[3].x1; }
DrawOp bar(const RecordingCanvas& c, int k) { return rowBoxes(c, k)[2]; }

// Texts drawn at one position, in drawing order.
std::vector<std::string> textsAt(const RecordingCanvas& c, int x, int y) {
  std::vector<std::string> out;
  for (const auto& op : c.ops)
    if (op.kind == DrawOp::Text && op.x1 == x && op.y1 == y) out.push_back(op.text);
  return out;
}

std::string textAt(const RecordingCanvas& c, int x, int y) {
  const auto t = textsAt(c, x, y);
  // A missing text and one drawn twice both give a readable placeholder such as "<0 texts>", so
  // either fails the comparison.
  return t.size() == 1 ? t[0] : "<" + std::to_string(t.size()) + " texts>";
}

}  // namespace

TEST(DiceChart, NoThrows) {
  GameState s = chartState();
  s.SumPercent[5] = 42.0f;  // left over from an earlier game
  Drawn d = draw(s);
  EXPECT_EQ(s.ThrowCount, 0);
  EXPECT_EQ(s.MaxSumCount, 0);
  // With no throws the scale still has a defined value, although there is no highest count to
  // derive it from.
  EXPECT_EQ(DiceBarScale(s, 0), 300);
  for (int k = 2; k <= 12; ++k) {
    // Row 2 starts at y 20 and row 12 at y 220.
    const int y = 20 * (k - 1);
    EXPECT_EQ(s.SumPercent[k], 0.0f);
    EXPECT_EQ(textAt(d.chart, 35, y), "0 x");
    // A zero share is printed without decimals, unlike "100,0%" or "2.8%" elsewhere.
    EXPECT_EQ(textAt(d.chart, 400, y), "0%");
    const auto b = rowBoxes(d.chart, k);
    // With nothing thrown all four boxes shrink to zero width at the left edge, x 80, but are
    // still drawn. The bar is red because a share of 0 does not exceed the expected one.
    EXPECT_EQ(b[0], box(80, y, 80, y + 2, Bracket));
    EXPECT_EQ(b[1], box(80, y + 15, 80, y + 13, Bracket));
    EXPECT_EQ(b[2], box(80, y + 2, 80, y + 13, StrongRed));
    EXPECT_EQ(b[3], box(80, y, 80, y + 15, Bracket));
  }
  for (int y : {43, 86, 129, 172}) {
    EXPECT_EQ(textAt(d.chart, 545, y), "0");
    EXPECT_EQ(textAt(d.chart, 570, y), "0%");
  }
  EXPECT_EQ(textAt(d.chart, 530, 205), "0x");
  EXPECT_TRUE(d.lastSixShown);
  // Only the clearing and the caption are left when there are no throws to list.
  ASSERT_EQ(d.lastSix.ops.size(), 2u);
  EXPECT_EQ(d.lastSix.ops[0].kind, DrawOp::Clear);
  EXPECT_EQ(d.lastSix.ops[1], text(5, 1, Light, "Letzte Würfe:", Font{"Verdana", 9, true}));
}

TEST(DiceChart, OneThrowOfSeven) {
  GameState s = chartState();
  addThrow(s, 3, 4, EventShip);
  Drawn d = draw(s, ",");
  EXPECT_EQ(DiceBarScale(s, 1), 300);
  // A mark is 80 plus the expected share of throws times scale, cut to a whole pixel. For sum 7
  // that is 16.66 % of 1 x 300 = 49.98, giving 129; the printed 16.7 would give 130, which shows
  // that the finer value is used.
  const int marks[13] = {0, 0, 88, 96, 104, 113, 121, 129, 121, 113, 104, 96, 88};
  for (int k = 2; k <= 12; ++k) {
    EXPECT_EQ(expectedX(d.chart, k), marks[k]) << "sum " << k;
    if (k == 7) continue;
    EXPECT_EQ(bar(d.chart, k), box(80, 20 * (k - 1) + 2, 80, 20 * (k - 1) + 13, StrongRed));
    EXPECT_EQ(textAt(d.chart, 400, 20 * (k - 1)), "0%");
  }
  // The bar is count times scale long: 80 + 1 x 300 = 380. It is green since 100 % lies above the
  // expected share.
  EXPECT_EQ(bar(d.chart, 7), box(80, 122, 380, 133, StrongGreen));
  EXPECT_EQ(textAt(d.chart, 35, 120), "1 x");
  // The separator passed to draw applies to the actual and the expected share alike.
  EXPECT_EQ(textAt(d.chart, 400, 120), "100,0%");
  EXPECT_EQ(textAt(d.chart, 450, 120), "16,7%");
  EXPECT_EQ(s.SumPercent[7], 100.0f);
  EXPECT_EQ(s.MaxSumCount, 1);
}

TEST(DiceChart, ThirtySixThrowsExactlyAsExpected) {
  GameState s = chartState();
  const int counts[13] = {0, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
  // Only the counters are set, so the history stays empty; this test therefore looks at the chart
  // alone.
  for (int k = 2; k <= 12; ++k) s.SumCounts[k] = static_cast<std::int16_t>(counts[k]);
  Drawn d = draw(s);
  EXPECT_EQ(s.ThrowCount, 36);
  EXPECT_EQ(s.MaxSumCount, 6);
  EXPECT_EQ(DiceBarScale(s, 36), 36);
  // At scale 36, sum 7 is expected at 16.66 % of 36 x 36 = 215.9, which is cut to 215 and gives
  // 295.
  const int marks[13] = {0, 0, 115, 151, 187, 223, 259, 295, 259, 223, 187, 151, 115};
  const char* shares[13] = {"",      "",      "2.8%",  "5.6%", "8.3%", "11.1%", "13.9%",
                            "16.7%", "13.9%", "11.1%", "8.3%", "5.6%", "2.8%"};
  for (int k = 2; k <= 12; ++k) {
    const int y = 20 * (k - 1);
    EXPECT_EQ(expectedX(d.chart, k), marks[k]) << "sum " << k;
    // The bar for sum 7 is 6 x 36 = 216 long and ends at 296, one pixel past its mark. The cut
    // expected values lie just below the true shares, so even a perfect distribution comes out
    // green.
    EXPECT_EQ(bar(d.chart, k), box(80, y + 2, marks[k] + 1, y + 13, StrongGreen)) << "sum " << k;
    EXPECT_EQ(textAt(d.chart, 400, y), shares[k]);
    EXPECT_EQ(textAt(d.chart, 450, y), shares[k]);
  }
  EXPECT_EQ(textAt(d.chart, 520, 205), "36x");
}

TEST(DiceChart, ShareEqualToTheFineExpectedValueIsRed) {
  // Only counters from a file reach a share of exactly 5.55: 111 of 2000 throws.
  for (int threes : {111, 112}) {
    GameState s = chartState();
    s.SumCounts[3] = static_cast<std::int16_t>(threes);
    s.SumCounts[7] = static_cast<std::int16_t>(2000 - threes);
    Drawn d = draw(s);
    // 111 of 2000 is exactly 5.55 % and stays red, because green needs a share above the expected
    // value. 112 gives 5.6 % and turns green. Against the printed 5.6 the second case would not be
    // above.
    EXPECT_EQ(bar(d.chart, 3).colour, threes == 111 ? StrongRed : StrongGreen);
  }
}

TEST(DiceChart, SumThrownOverThreeHundredTimesFlattensEveryBar) {
  GameState s = chartState(GameTypeBase);
  s.SumCounts[7] = 301;
  s.SumCounts[6] = 150;
  Drawn d = draw(s);
  // Once the highest count passes 300 the whole-number scale falls to 0. Bars and marks are
  // products with it, so they all end at x 80, while counts and shares are still printed.
  EXPECT_EQ(DiceBarScale(s, 451), 0);
  for (int k = 2; k <= 12; ++k)
    for (const DrawOp& b : rowBoxes(d.chart, k)) {
      EXPECT_EQ(b.x1, 80);
      EXPECT_EQ(b.x2, 80);
    }
  EXPECT_EQ(textAt(d.chart, 35, 120), "301 x");
  // 301 of 451 throws is 66.74 %.
  EXPECT_EQ(textAt(d.chart, 400, 120), "66.7%");
}

TEST(DiceChart, SharesBeyondSixteenBitsStayExact) {
  GameState s = chartState();
  // 328 x 100 = 32800 no longer fits a signed 16-bit number, whose limit is 32767, so the share
  // has to be computed in a wider type. 328 of 400 is 82 %.
  s.SumCounts[7] = 328;
  s.SumCounts[8] = 72;
  Drawn d = draw(s);
  EXPECT_EQ(textAt(d.chart, 400, 120), "82.0%");
  EXPECT_EQ(textAt(d.chart, 400, 140), "18.0%");
  EXPECT_EQ(textAt(d.chart, 520, 205), "400x");
}

TEST(DiceChart, EventSharesDropTheRemainder) {
  GameState s = chartState();
  addThrow(s, 1, 1, EventPolitics);
  addThrow(s, 2, 2, EventTrade);
  addThrow(s, 3, 3, EventShip);
  Drawn d = draw(s);
  EXPECT_EQ(textAt(d.chart, 545, 172), "1");
  // One of three throws gives a whole 33 % in the event panel, while the row for sum 2 keeps a
  // decimal and shows 33.3%.
  EXPECT_EQ(textAt(d.chart, 570, 172), "33%");
  EXPECT_EQ(textAt(d.chart, 545, 129), "0");
  EXPECT_EQ(textAt(d.chart, 570, 129), "0%");
  EXPECT_EQ(textAt(d.chart, 400, 20), "33.3%");
}

TEST(DiceChart, EventPanelLayout) {
  GameState s = chartState();
  // Code 196 lies outside ASCII, so it has to be converted to the text "Ä" and not passed on as a
  // single byte.
  s.EventHotkeys[3] = 196;  // "Ä" from a settings file
  Drawn d = draw(s);
  const auto pics = d.chart.ofKind(DrawOp::Picture);
  ASSERT_EQ(pics.size(), 4u);
  const int ys[4] = {33, 75, 119, 162};
  for (int i = 0; i < 4; ++i) {
    // The four event pictures are numbered 13 to 16 from top to bottom.
    EXPECT_EQ(pics[i].picture, 13 + i);
    EXPECT_EQ(pics[i].x1, 506);
    EXPECT_EQ(pics[i].y1, ys[i]);
  }
  EXPECT_EQ(textAt(d.chart, 505, 20), "(P)");
  EXPECT_EQ(textAt(d.chart, 505, 63), "(H)");
  EXPECT_EQ(textAt(d.chart, 505, 106), "(Ä)");
  EXPECT_EQ(textAt(d.chart, 505, 149), "(B)");
  EXPECT_EQ(d.chart.findText("(B)")->font, (Font{"Verdana", 8, true}));
  EXPECT_EQ(textAt(d.chart, 530, 149), "Schiff");
  EXPECT_EQ(d.chart.findText("Schiff")->font, (Font{"Verdana", 8, false}));
  EXPECT_EQ(textAt(d.chart, 545, 1), "Anz.");
  EXPECT_EQ(textAt(d.chart, 570, 1), "Anteil");
  // Twice the nine frame lines that the base game draws; the event panel adds the other nine.
  EXPECT_EQ(d.chart.ofKind(DrawOp::Line).size(), 18u);
}

TEST(DiceChart, BaseGameDrawsNoEventPanel) {
  GameState s = chartState(GameTypeBase);
  addThrow(s, 2, 5, EventNone);
  Drawn d = draw(s);
  EXPECT_TRUE(d.chart.ofKind(DrawOp::Picture).empty());
  EXPECT_EQ(d.chart.findText("Schiff"), nullptr);
  EXPECT_EQ(d.chart.findText("(P)"), nullptr);
  // Each divider is a black line between two grey ones. The vectors are compared as a whole, so
  // the drawing order counts too.
  const std::vector<DrawOp> frame = {
      line(2, 15, 599, 15, Grey),     line(1, 16, 600, 16, Black),
      line(2, 17, 599, 17, Grey),     line(499, 2, 499, 249, Grey),
      line(500, 1, 500, 250, Black),  line(501, 2, 501, 249, Grey),
      line(501, 193, 599, 193, Grey), line(500, 194, 600, 194, Black),
      line(501, 195, 599, 195, Grey)};
  EXPECT_EQ(d.chart.ofKind(DrawOp::Line), frame);
  EXPECT_EQ(d.chart.ops.front().kind, DrawOp::Clear);
  EXPECT_EQ(*d.chart.findText("Würfe"), text(503, 195, Light, "Würfe", Font{"Verdana", 8, false}));
  EXPECT_EQ(*d.chart.findText("1x"), text(530, 205, Light, "1x", Font{"Verdana", 20, true}));
}

TEST(DiceChart, TotalMovesLeftAtTenThrows) {
  // The total moves 10 pixels left when it gains a second digit; a third digit moves it no
  // further.
  struct Case {
    int throws, x;
  } cases[] = {{9, 530}, {10, 520}, {500, 520}};
  for (Case c : cases) {
    GameState s = chartState();
    s.SumCounts[8] = static_cast<std::int16_t>(c.throws);
    Drawn d = draw(s);
    EXPECT_EQ(textAt(d.chart, c.x, 205), std::to_string(c.throws) + "x");
  }
}

TEST(DiceChart, RowTextsAndHeaders) {
  GameState s = chartState();
  addThrow(s, 6, 6, EventShip);
  Drawn d = draw(s);
  // The headers are drawn with every row, as the rows come.
  EXPECT_EQ(textsAt(d.chart, 35, 1), std::vector<std::string>(11, "Anzahl"));
  EXPECT_EQ(textsAt(d.chart, 400, 1), std::vector<std::string>(11, "Anteil"));
  EXPECT_EQ(textsAt(d.chart, 450, 1), std::vector<std::string>(11, "Erwartet"));
  // The last-six line shows a 12 as well, but on its own canvas, so this finds the row label.
  const DrawOp* sum12 = d.chart.findText("12");
  ASSERT_NE(sum12, nullptr);
  EXPECT_EQ(*sum12, text(5, 220, Light, "12", Font{"Verdana", 9, true}));
  EXPECT_EQ(d.chart.findText("1 x")->font, (Font{"Verdana", 9, false}));
}

TEST(DiceChart, ContrastSettingChoosesTheBarColours) {
  struct Case {
    std::int16_t contrast;
    Colour green, red;
  } cases[] = {{0, {34, 139, 34}, {255, 69, 0}}, {1, {0, 255, 0}, {255, 0, 0}}};
  for (Case c : cases) {
    GameState s = chartState();
    s.RedGreenContrast = c.contrast;
    addThrow(s, 3, 4, EventShip);
    Drawn d = draw(s);
    // With a single throw of 7, row 7 has 100 % and is green and row 2 has 0 % and is red, so one
    // drawing shows both colours.
    EXPECT_EQ(bar(d.chart, 7).colour, c.green);
    EXPECT_EQ(bar(d.chart, 2).colour, c.red);
    // The strips keep their colour under either contrast setting.
    EXPECT_EQ(rowBoxes(d.chart, 2)[0].colour, Bracket);
  }
}

TEST(LastSixLine, BaseGameAfterThreeAndAfterEightThrows) {
  GameState s = chartState(GameTypeBase);
  addThrow(s, 1, 1, EventNone);
  addThrow(s, 1, 2, EventNone);
  addThrow(s, 2, 2, EventNone);
  Drawn three = draw(s);
  // The newest throw stands leftmost at x 150, and each older one is 70 further right.
  EXPECT_EQ(textAt(three.lastSix, 290, 1), "2");
  EXPECT_EQ(textAt(three.lastSix, 220, 1), "3");
  EXPECT_EQ(textAt(three.lastSix, 150, 1), "4");
  // The caption plus one text per throw.
  EXPECT_EQ(three.lastSix.ofKind(DrawOp::Text).size(), 4u);
  for (int b = 1; b <= 5; ++b) addThrow(s, b, 6, EventNone);
  Drawn eight = draw(s);
  // Of eight throws, the third to the eighth remain. The third, a 4, has moved out to x 500, and
  // the first two are gone.
  const int xs[6] = {500, 430, 360, 290, 220, 150};
  const char* sums[6] = {"4", "7", "8", "9", "10", "11"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(textAt(eight.lastSix, xs[c], 1), sums[c]);
}

TEST(LastSixLine, CityGateMarksInTheirColours) {
  struct Case {
    int event;
    std::string mark;
    Colour colour;
  } cases[] = {{EventPolitics, "(2)", {30, 144, 255}},
               {EventTrade, "(2)", {255, 255, 0}},
               {EventScience, "(2)", {0, 150, 0}},
               {EventShip, "(B)", Light}};
  for (const Case& c : cases) {
    GameState s = chartState();
    // Black 4 and red 2 make the sum 6. The mark shows the red die in the colour of the event,
    // except for the ship, which has its own mark in the normal text colour.
    addThrow(s, 4, 2, c.event);
    Drawn d = draw(s);
    const auto texts = d.lastSix.ofKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    // In this game type the sum starts at x 135 instead of 150, and the mark follows at 155.
    EXPECT_EQ(texts[1], text(135, 1, Light, "6", Font{"Verdana", 9, true}));
    EXPECT_EQ(texts[2], text(155, 1, c.colour, c.mark, Font{"Verdana", 9, true}));
  }
}

TEST(LastSixLine, ThrowWithoutEventOutcomeShowsTheSumAlone) {
  GameState s = chartState();
  addThrow(s, 5, 6, EventNone);
  Drawn d = draw(s);
  EXPECT_EQ(d.lastSix.ofKind(DrawOp::Text).size(), 2u);
  EXPECT_EQ(textAt(d.lastSix, 135, 1), "11");
}

TEST(LastSixLine, EmptyHistoryAfterAnOldLoadShowsZeros) {
  GameState s = chartState();
  // The counters claim two throws but no history was stored, so both cells show the sum 0 of an
  // empty record.
  s.SumCounts[6] = 2;
  Drawn d = draw(s);
  EXPECT_EQ(textAt(d.lastSix, 135, 1), "0");
  EXPECT_EQ(textAt(d.lastSix, 205, 1), "0");
  EXPECT_EQ(d.lastSix.ofKind(DrawOp::Text).size(), 3u);
}

TEST(LastSixLine, CountersBeyondTheHistoryReadNoSlotPastIt) {
  GameState s = chartState(GameTypeBase);
  // The total runs past the last history slot, 500. Throws 501 to 503 are left out, yet the others
  // keep the places they would have had: 500 is three before the newest, so it stands at 150 + 3 x
  // 70 = 360.
  s.SumCounts[7] = 503;
  s.ThrowHistory[500] = ThrowRecord{2, 3, 0};
  Drawn d = draw(s);
  // Throws 498..503 would be shown; only 498..500 exist.
  EXPECT_EQ(d.lastSix.ofKind(DrawOp::Text).size(), 4u);
  EXPECT_EQ(textAt(d.lastSix, 360, 1), "5");
}

TEST(LastSixLine, HiddenLineIsNeitherClearedNorDrawn) {
  GameState s = chartState();
  s.LastSixVisible = No;
  addThrow(s, 1, 2, EventShip);
  Drawn d = draw(s);
  EXPECT_FALSE(d.lastSixShown);
  // The canvas stays untouched, so the return value is how the caller learns that the line is
  // hidden.
  EXPECT_TRUE(d.lastSix.ops.empty());
}

TEST(DiceChart, DamagedCountersNeverDivideByZero) {
  GameState s = chartState();
  s.SumCounts[4] = 5;
  // The counts cancel out to a total of 0 although single counters are not 0. Shares must then be
  // 0 as well, so the check has to be on the total.
  s.SumCounts[9] = -5;
  Drawn d = draw(s);
  EXPECT_EQ(s.ThrowCount, 0);
  EXPECT_EQ(s.SumPercent[4], 0.0f);
  EXPECT_EQ(textAt(d.chart, 400, 60), "0%");
}

TEST(ChartNumbers, RoundingAndShareFormat) {
  // A tie goes to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(4998.4), 4998);
  EXPECT_EQ(RoundHalfEven(199.6), 200);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
  struct Case {
    float v;
    const char* sep;
    // FormatShare keeps one decimal and takes ties upwards, unlike RoundHalfEven: 6.25 gives 6,3
    // where half-even would give 6,2. 0.25, 6.25 and 18.75 are exact in binary, so they are true
    // ties. 99.96 carries over to 100.0.
    const char* text;
  } cases[] = {{100.0f / 7, ",", "14,3"}, {0.25f, ".", "0.3"},  {100.0f, ".", "100.0"},
               {99.96f, ".", "100.0"},    {6.25f, ",", "6,3"},  {0.04f, ".", "0.0"},
               {-5.0f, ".", "-5.0"},      {18.75f, ".", "18.8"}};
  for (const Case& c : cases) EXPECT_EQ(FormatShare(c.v, c.sep), c.text) << c.v;
}
