// Tests of the printed page against its positions, colours and texts.
#include "print/printout_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "forms/recording_canvas.h"

namespace kolva {

// Readable failures; internal linkage so other test files may print ops their own way.
[[maybe_unused]] static void PrintTo(const DrawOp& op, std::ostream* os) {
  // The kind is used directly as an index, so the names must stand in the order of the DrawOp
  // kinds, and a new kind needs an entry here.
  static const char* kinds[] = {"clear", "line", "box", "outline", "text", "picture"};
  *os << kinds[op.kind] << " (" << op.x1 << "," << op.y1 << ")-(" << op.x2 << "," << op.y2
      << ") rgb(" << op.colour.r << "," << op.colour.g << "," << op.colour.b << ")";
  if (op.kind == DrawOp::Text) *os << " \"" << op.text << "\" " << op.font.sizePt << "pt";
  if (op.kind == DrawOp::Picture) *os << " #" << op.picture;
}

namespace {

constexpr Colour Black{0, 0, 0};
constexpr Colour Blue{0, 0, 255};
constexpr Colour Green{0, 255, 0};
constexpr Colour Red{255, 0, 0};

// Rows are 95 apart and counted from sum 1, which has no row: sum 2 starts at 495, sum 7 at 970
// and sum 12 at 1445.
int rowTop(int sum) { return 400 + 95 * (sum - 1); }

// A state as start-up leaves it: four players with two settlements, the base game, no throws.
GameState startState() {
  GameState s;
  // Slots are counted from 1. All six get settlements and a name, so a page that ignored Active
  // would show slots 5 and 6 as well.
  for (int i = 1; i <= 6; ++i) {
    s.Players[i].Settlements = 2;
    s.Players[i].Active = yesNo(i <= 4);
    s.Players[i].Name = "P" + std::to_string(i);
  }
  s.PlayerCount = 4;
  s.GameType = GameTypeBase;
  const float expected[] = {2.8f, 5.6f, 8.3f, 11.1f, 13.9f, 16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
  // The table starts at sum 2, hence the shift: expected[0] is 2.8 for sum 2 and expected[5] is
  // 16.7 for sum 7.
  for (int k = 2; k <= 12; ++k) s.ExpectedPercent[k] = expected[k - 2];
  s.UiText[17] = "Anzahl";
  s.UiText[18] = "Ist";
  s.UiText[20] = "Soll";
  s.UiText[26] = "Würfe";
  // A refusal, two panel tooltips and a refusal title: nothing for the page to print.
  s.UiText[27] = "Spieler 1 - Klick: Aktion";
  s.UiText[28] = "Spieler 2 - Klick: Aktion";
  s.UiText[59] = "hat die Höchstzahl erreicht.";
  s.UiText[60] = "Ausbau nicht möglich";
  return s;
}

// The statistics the chart drawing leaves for the page.
void setCounts(GameState& s, const std::vector<int>& countsOf2To12) {
  // The totals are built up from zero, so a state can be given new counts. The list must hold 11
  // entries, as its index is not checked.
  s.ThrowCount = 0;
  s.MaxSumCount = 0;
  for (int k = 2; k <= 12; ++k) {
    s.SumCounts[k] = static_cast<std::int16_t>(countsOf2To12[k - 2]);
    s.ThrowCount = static_cast<std::int16_t>(s.ThrowCount + s.SumCounts[k]);
    if (s.SumCounts[k] > s.MaxSumCount) s.MaxSumCount = s.SumCounts[k];
  }
  // The shares need the finished ThrowCount, hence a second loop. A sum with no throws gets 0
  // without a division, so a list of zeros does not divide by zero. One throw of six gives 100 / 6
  // = 16.67.
  for (int k = 2; k <= 12; ++k)
    s.SumPercent[k] =
        s.SumCounts[k] == 0
            ? 0.0f
            : static_cast<float>(static_cast<double>(s.SumCounts[k] * 100) / s.ThrowCount);
}

RecordingCanvas print(const GameState& s, const std::string& separator = ".") {
  RecordingCanvas c;
  PrintGameReport(s, c, separator);
  return c;
}

// The position must match exactly and the first match wins. The pointer leads into c.ops, so the
// canvas must outlive it: keep the result of print() in a variable before calling this.
const DrawOp* textAt(const RecordingCanvas& c, int x, int y) {
  for (const auto& op : c.ops)
    if (op.kind == DrawOp::Text && op.x1 == x && op.y1 == y) return &op;
  return nullptr;
}

std::string textAtOr(const RecordingCanvas& c, int x, int y) {
  const DrawOp* op = textAt(c, x, y);
  return op ? op->text : "<none>";
}

// The four boxes of a dice row, in drawing order.
std::vector<DrawOp> rowBoxes(const RecordingCanvas& c, int sum) {
  // The lower strip is drawn upwards, from r + 90 to r + 80, so the corners are put in order
  // before comparing. A row is 90 high and the next starts 95 further down, so no box fits two
  // rows.
  std::vector<DrawOp> out;
  for (const auto& op : c.ofKind(DrawOp::Box))
    if (std::min(op.y1, op.y2) >= rowTop(sum) && std::max(op.y1, op.y2) <= rowTop(sum) + 90)
      out.push_back(op);
  return out;
}

DrawOp box(int x1, int y1, int x2, int y2, Colour c) {
  return DrawOp::shape(DrawOp::Box, x1, y1, x2, y2, c);
}

// Player icons and event die pictures are both Picture ops; the image list tells them apart.
std::vector<DrawOp> picturesOf(const RecordingCanvas& c, ImageListId list) {
  std::vector<DrawOp> out;
  for (const auto& op : c.ofKind(DrawOp::Picture))
    if (op.list == list) out.push_back(op);
  return out;
}

TEST(PrintoutPage, HeaderAndTheChartsWordsInThePrinterDefaultFace) {
  GameState s = startState();
  s.GameInfo = {"Spielabend", "bei Anna"};
  const RecordingCanvas c = print(s);
  // The size and weight belong to each position: the title is 20 pt bold, everything else in this
  // table 14 pt plain.
  const struct {
    int x, y;
    std::string text;
    double size;
    bool bold;
  } expected[] = {{100, 100, "Spielabend", 20, true}, {100, 200, "bei Anna", 14, false},
                  {1150, 305, "Anzahl", 14, false},   {1900, 305, "Ist", 14, false},
                  {2200, 305, "Soll", 14, false},     {100, 1600, "Würfe", 14, false}};
  for (const auto& e : expected) {
    const DrawOp* op = textAt(c, e.x, e.y);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_EQ(op->text, e.text);
    EXPECT_EQ(op->font, (Font{"", e.size, e.bold})) << e.text;
    EXPECT_EQ(op->colour, Black);
  }
  // Beyond the table, no text at all may name a face, and the four unrelated texts set in
  // startState must not turn up anywhere on the page.
  for (const auto& op : c.ofKind(DrawOp::Text)) {
    EXPECT_EQ(op.font.face, "") << op.text;
    for (int n : {27, 28, 59, 60}) EXPECT_NE(op.text, s.text(n));
  }
}

TEST(PrintoutPage, NoThrowsGivesOneBlueLineAtTheBarStartInEveryRow) {
  GameState s = startState();
  s.GameType = GameTypeStaedteRitter;
  // With all counts zero MaxSumCount is 0 too, so the page has to manage without dividing the bar
  // scale by it. The knights game brings the event row into the same test.
  setCounts(s, std::vector<int>(11, 0));
  const RecordingCanvas c = print(s);
  const char* expected[] = {"2.8%",  "5.6%",  "8.3%", "11.1%", "13.9%", "16.7%",
                            "13.9%", "11.1%", "8.3%", "5.6%",  "2.8%"};
  for (int k = 2; k <= 12; ++k) {
    const int r = rowTop(k);
    SCOPED_TRACE(k);
    EXPECT_EQ(textAtOr(c, 1000, r), std::to_string(k));
    EXPECT_EQ(textAtOr(c, 1150, r), "0 Würfe");
    EXPECT_EQ(textAtOr(c, 1900, r), "0%");
    EXPECT_EQ(textAtOr(c, 2200, r), expected[k - 2]);
    EXPECT_EQ(textAt(c, 1000, r)->font, (Font{"", 14, false}));
    // Drawing order: upper strip, lower strip, the bar between them, then the mark. With no throws
    // each starts and ends at x 1400. The comparison covers order as well as positions, and the
    // blue mark comes last, over the red bar.
    const std::vector<DrawOp> want = {
        box(1400, r, 1400, r + 10, Blue), box(1400, r + 90, 1400, r + 80, Blue),
        box(1400, r + 10, 1400, r + 80, Red), box(1400, r, 1400, r + 90, Blue)};
    EXPECT_EQ(rowBoxes(c, k), want);
  }
  // The four event columns are 300 apart, with the count at y 1600 and its share 50 below.
  for (int x : {1150, 1450, 1750, 2050}) {
    EXPECT_EQ(textAtOr(c, x, 1600), "0x");
    EXPECT_EQ(textAtOr(c, x, 1650), "0%");
  }
  const DrawOp* total = textAt(c, 350, 1675);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text, "0x");
  EXPECT_EQ(total->font, (Font{"", 25, false}));
}

TEST(PrintoutPage, SixThrowsWithOneSevenDrawTheSevenGreenWithTheFullScale) {
  GameState s = startState();
  setCounts(s, {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0});  // one each of 4..9
  const RecordingCanvas c = print(s);
  const int r = rowTop(7);
  EXPECT_EQ(textAtOr(c, 1150, r), "1 Würfe");
  EXPECT_EQ(textAtOr(c, 1900, r), "16.7%");
  // Scale 450 \ 1; the mark of 7 at 1400 + 6 * 450 * 16.66 / 100 = 1849.82, rounded.
  const std::vector<DrawOp> want = {
      box(1400, r, 1850, r + 10, Blue), box(1400, r + 90, 1850, r + 80, Blue),
      box(1400, r + 10, 1850, r + 80, Green), box(1850, r, 1850, r + 90, Blue)};
  EXPECT_EQ(rowBoxes(c, 7), want);
  // Index 2 is the bar. Sum 2 was not thrown, and a share of 0 is not above its expected one.
  EXPECT_EQ(rowBoxes(c, 2)[2].colour, Red);
  EXPECT_EQ(textAtOr(c, 350, 1675), "6x");
}

TEST(PrintoutPage, BarIsGreenOnlyAboveTheFineShare) {
  const struct {
    float share;
    // The limit itself stays red and the next float above it turns green, which pins a strict
    // comparison. The 2.77 is finer than the 2.8 printed beside the bar.
    Colour bar;
  } cases[] = {{2.77f, Red}, {std::nextafter(2.77f, 100.0f), Green}, {2.7f, Red}, {50.0f, Green}};
  for (const auto& t : cases) {
    GameState s = startState();
    setCounts(s, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Overwrites the 100% that setCounts worked out, so the colour is tested on the share alone;
    // this has to come after setCounts.
    s.SumPercent[2] = t.share;
    EXPECT_EQ(rowBoxes(print(s), 2)[2].colour, t.bar) << t.share;
  }
}

TEST(PrintoutPage, ExpectedMarkRoundsAHalfToTheEvenNeighbour) {
  const struct {
    // Rounding halves up would give 167 and 521 in the first two cases, one pixel further right;
    // the third has no half and shows ordinary rounding.
    std::vector<int> counts;
    int sum;
    int mark;
  } cases[] = {
      // 20 throws, scale 150: 3000 * 5.55 / 100 = 166.5 goes down to 166.
      {{2, 2, 2, 2, 2, 3, 2, 2, 1, 1, 1}, 3, 1566},
      // 25 throws, scale 150: 3750 * 13.88 / 100 = 520.5 goes down to 520.
      {{2, 2, 2, 3, 3, 3, 3, 3, 2, 1, 1}, 6, 1920},
      // 20 throws, scale 150: 3000 * 11.11 / 100 = 333.3.
      {{2, 2, 2, 2, 2, 3, 2, 2, 1, 1, 1}, 5, 1733},
  };
  for (const auto& t : cases) {
    GameState s = startState();
    setCounts(s, t.counts);
    // Guards the arithmetic above: the highest count is 3 in every case, and 450 / 3 = 150.
    ASSERT_EQ(450 / s.MaxSumCount, 150);
    const std::vector<DrawOp> boxes = rowBoxes(print(s), t.sum);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[3], box(t.mark, rowTop(t.sum), t.mark, rowTop(t.sum) + 90, Blue)) << t.sum;
    // The upper strip must end at the same rounded x as the mark, or a gap or overhang of a pixel
    // would show.
    EXPECT_EQ(boxes[0].x2, t.mark);
  }
}

TEST(PrintoutPage, PointsStartWithABlankAndMoveLeftFromTen) {
  const struct {
    int points;
    int x;
  } cases[] = {{0, 700}, {9, 700}, {10, 620}, {99, 620}};
  for (const auto& t : cases) {
    GameState s = startState();
    // Slot 2 is used, so the points stand at its panel top, y 600. They are set directly, without
    // computing them from the record.
    s.VictoryPoints[2] = static_cast<std::int16_t>(t.points);
    const RecordingCanvas c = print(s);
    const DrawOp* op = textAt(c, t.x, 600);
    ASSERT_NE(op, nullptr) << t.points;
    // The blank is part of the text: 9 prints as " 9" at x 700, while 10 prints as " 10" starting
    // 80 further left.
    EXPECT_EQ(op->text, " " + std::to_string(t.points));
    EXPECT_EQ(op->font, (Font{"", 34, true}));
  }
}

TEST(PrintoutPage, PanelsKeepTheirFixedTopsForTheSlotsTakingPart) {
  GameState s = startState();
  // Slot 3 drops out between active slots, so a page that closed the gap would put slot 4 at 800
  // instead of 1000.
  s.Players[3].Active = No;
  s.Players[4].Active = Yes;
  const RecordingCanvas c = print(s);
  std::vector<DrawOp> want;
  for (int top : {400, 600, 1000})
    want.push_back(DrawOp::shape(DrawOp::Outline, 100, top, 900, top + 160, Black));
  EXPECT_EQ(c.ofKind(DrawOp::Outline), want);
  EXPECT_EQ(textAtOr(c, 101, 440), "P1");
  EXPECT_EQ(textAtOr(c, 101, 640), "P2");
  // Names stand 40 below the panel top; slot 3's would be at 800 + 40.
  EXPECT_EQ(textAt(c, 101, 840), nullptr);
  EXPECT_EQ(textAtOr(c, 101, 1040), "P4");
  EXPECT_EQ(textAt(c, 101, 1040)->font, (Font{"", 18, true}));
}

TEST(PrintoutPage, IconRowInTheOrderOfTheTable) {
  GameState s = startState();
  // Leaving one active slot means every icon found belongs to its row.
  for (int i = 2; i <= 4; ++i) s.Players[i].Active = No;
  PlayerRecord& p = s.Players[1];
  p.Cities = 3;
  p.PoliticsMetropolis = Yes;
  const std::vector<DrawOp> icons = picturesOf(print(s), ImageListId::Icons);
  // One of the three cities is the metropolis, picture 3; the other two follow as picture 2, then
  // the two settlements as picture 1.
  const int pictures[] = {3, 2, 2, 1, 1};
  ASSERT_EQ(icons.size(), 5u);
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(icons[j].picture, pictures[j]);
    EXPECT_EQ(icons[j].x1, 101 + 60 * j);
    EXPECT_EQ(icons[j].y1, 401);
  }

  // p refers to the slot itself, so this clears the slot. Active must be set again, or the panel
  // would not be drawn.
  p = PlayerRecord{};
  p.Active = Yes;
  p.Cities = 1;
  p.TradeMetropolis = p.ScienceMetropolis = Yes;  // more metropolises than cities: no city icon
  p.Settlements = 1;
  p.LongestTradeRoute = p.LargestKnightPower = p.Merchant = Yes;
  p.SpecialPoints = 1;
  std::vector<int> seen;
  for (const auto& op : picturesOf(print(s), ImageListId::Icons)) seen.push_back(op.picture);
  // One city less two metropolises is -1, which must give no picture 2 rather than a wrong number
  // of them. The row is not in numeric order: 6 comes after 7 and 8, and the special point's 9 is
  // last.
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 1, 7, 8, 6, 9}));
}

TEST(PrintoutPage, TwentySpecialPointsRunPastThePanelUnclipped) {
  GameState s = startState();
  s.Players[1].SpecialPoints = 20;
  const RecordingCanvas c = print(s);
  std::vector<DrawOp> row;
  // The other three panels draw icons as well; y 401 is the first panel's row.
  for (const auto& op : picturesOf(c, ImageListId::Icons))
    if (op.y1 == 401) row.push_back(op);
  ASSERT_EQ(row.size(), 22u);  // two settlements, then the special points
  EXPECT_EQ(row.back().picture, 9);
  // The 22nd icon has index 21, so it stands at 101 + 1260 = 1361, well past the panel's right
  // edge at 900.
  EXPECT_EQ(row.back().x1, 101 + 60 * 21);
  EXPECT_GT(row.back().x1, 900);
}

TEST(PrintoutPage, EventDieRowInKnightsGamesOnly) {
  GameState s = startState();
  s.GameType = GameTypeStaedteRitter;
  setCounts(s, {0, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0});
  // Index 0 is a filler, as the event sides count from 1. The four counts add up to the 500
  // throws, so 20 gives 20 * 100 / 500 = 4%.
  s.EventCounts = {0, 20, 30, 50, 400};
  const RecordingCanvas c = print(s);
  const std::vector<DrawOp> pictures = picturesOf(c, ImageListId::W);
  ASSERT_EQ(pictures.size(), 4u);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(pictures[k - 1].picture, 12 + k);
    EXPECT_EQ(pictures[k - 1].x1, 1000 + 300 * (k - 1));
    EXPECT_EQ(pictures[k - 1].y1, 1600);
  }
  EXPECT_EQ(textAtOr(c, 1150, 1600), "20x");
  EXPECT_EQ(textAtOr(c, 1150, 1650), "4%");
  EXPECT_EQ(textAtOr(c, 1450, 1650), "6%");
  EXPECT_EQ(textAtOr(c, 2050, 1600), "400x");
  EXPECT_EQ(textAtOr(c, 2050, 1650), "80%");
  EXPECT_EQ(textAt(c, 2050, 1650)->font, (Font{"", 10, false}));
  // Dice shares carry a decimal even when whole, unlike the event shares above.
  EXPECT_EQ(textAtOr(c, 1900, rowTop(7)), "100.0%");
  EXPECT_EQ(textAtOr(c, 400, 1675), "500x");

  // The event counts stay in the state, so the game type alone decides whether the row is printed;
  // the total is not affected.
  s.GameType = GameTypeBase;
  const RecordingCanvas base = print(s);
  EXPECT_TRUE(picturesOf(base, ImageListId::W).empty());
  EXPECT_EQ(textAt(base, 2050, 1650), nullptr);
  EXPECT_EQ(textAtOr(base, 400, 1675), "500x");
}

TEST(PrintoutPage, NumberOfThrowsMovesRightFromTen) {
  // The pair sits on either side of the step from one digit to two: 9 throws print at x 350, 10 at
  // x 400.
  const struct {
    std::vector<int> counts;
    int x;
    std::string text;
  } cases[] = {{{0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0}, 350, "9x"},
               {{0, 0, 0, 0, 0, 9, 1, 0, 0, 0, 0}, 400, "10x"}};
  for (const auto& t : cases) {
    GameState s = startState();
    setCounts(s, t.counts);
    EXPECT_EQ(textAtOr(print(s), t.x, 1675), t.text);
  }
}

TEST(PrintoutPage, DecimalSharesUseTheSystemSeparator) {
  GameState s = startState();
  // One and two of three throws give 33.33 and 66.67, so both rounding directions appear with the
  // comma.
  setCounts(s, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2});
  const RecordingCanvas c = print(s, ",");
  EXPECT_EQ(textAtOr(c, 1900, rowTop(7)), "33,3%");
  EXPECT_EQ(textAtOr(c, 1900, rowTop(12)), "66,7%");
  // The expected shares come from a fixed table, not from the throws, and must use the same
  // separator.
  EXPECT_EQ(textAtOr(c, 2200, rowTop(2)), "2,8%");
  EXPECT_EQ(textAtOr(c, 2200, rowTop(7)), "16,7%");
}

}  // namespace
}  // namespace kolva
