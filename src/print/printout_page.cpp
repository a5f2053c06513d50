// The one-page printout of the game, drawn onto a canvas in printer device pixels.
#include "print/printout_page.h"

#include <charconv>
#include <cstdint>

#include "display/dice_chart.h"

namespace kolva {

namespace {

// Draws the game's report at fixed pixel positions on one page. PrintGameReport goes through the
// header, the panels of the active players, the column headings, a row for each dice sum, the
// event die unless the game is of the base type, and the number of throws. The state is only read.
// The bar scale is worked out once and passed to every row, so that bar lengths can be compared
// between rows.
constexpr Colour Black{0, 0, 0};
constexpr Colour Blue = Colour::fromBgr(0xFF0000);
constexpr Colour Green = Colour::fromBgr(0x00FF00);
constexpr Colour Red = Colour::fromBgr(0x0000FF);

// The empty face leaves the choice of font family to the canvas.
Font printerFont(double sizePt, bool bold) { return Font{"", sizePt, bold}; }

std::string digits(long long n) { return std::to_string(n); }

// One blank in the place of a plus sign.
std::string printForm(long long n) { return n < 0 ? digits(n) : " " + digits(n); }

// The shortest decimal text that reads back as the same 32-bit value (2.8, 16.7).
std::string shortestDecimal(float value, const std::string& separator) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string s = ec == std::errc{} ? std::string(buf, end) : "0";
  // to_chars writes a point whatever the locale, so the wanted separator is put in afterwards.
  if (auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, separator);
  return s;
}

void drawHeader(const GameState& s, Canvas& c) {
  c.text(100, 100, s.GameInfo.Title, printerFont(20, true), Black);
  c.text(100, 200, s.GameInfo.InfoLine, printerFont(14, false), Black);
}

void drawPanel(const GameState& s, Canvas& c, int slot) {
  const PlayerRecord& p = s.Players[slot];
  // Slots count from 1 and panels are 200 apart: slot 1 starts at 400 and slot 6 at 1400, ending
  // at 1560, above the total at 1600.
  const int top = 400 + 200 * (slot - 1);
  c.outline(100, top, 900, top + 160, Black);

  const std::int16_t MetropolisCount = static_cast<std::int16_t>(
      isSet(p.PoliticsMetropolis) + isSet(p.TradeMetropolis) + isSet(p.ScienceMetropolis));
  // Shared by all the icons calls below, so the icons form one unbroken row in call order, 60
  // pixels apart: 101, 161, 221.
  int j = 0;
  auto icons = [&](int picture, int times) {
    for (int k = 0; k < times; ++k, ++j)
      c.picture(ImageListId::Icons, picture, 101 + 60 * j, top + 1);
  };
  icons(3, isSet(p.PoliticsMetropolis));
  icons(4, isSet(p.TradeMetropolis));
  icons(5, isSet(p.ScienceMetropolis));
  // Cities includes those that became a metropolis; they already have their own icons and are
  // taken off here. A result of zero or less draws nothing.
  icons(2, p.Cities - MetropolisCount);
  icons(1, p.Settlements);
  icons(7, isSet(p.LongestTradeRoute));
  icons(8, isSet(p.LargestKnightPower));
  icons(6, isSet(p.Merchant));
  icons(9, p.SpecialPoints);

  c.text(101, top + 40, p.Name, printerFont(18, true), Black);
  const int points = s.VictoryPoints[slot];
  // Two-digit points start 80 pixels further left to make room for the extra digit.
  c.text(points > 9 ? 620 : 700, top, printForm(points), printerFont(34, true), Black);
}

void drawDiceRow(const GameState& s, Canvas& c, int sum, int barScale,
                 const std::string& separator) {
  // The page's own insets, not the chart's.
  constexpr int BarTop = 10;
  constexpr int BarBottom = 80;
  const int row = 400 + 95 * (sum - 1);
  const Font f = printerFont(14, false);
  const float share = s.SumPercent[sum];
  c.text(1000, row, digits(sum), f, Black);
  c.text(1150, row, digits(s.SumCounts[sum]) + " " + s.text(26), f, Black);
  c.text(1900, row, share == 0.0f ? "0%" : FormatShare(share, separator) + "%", f, Black);
  c.text(2200, row, shortestDecimal(s.ExpectedPercent[sum], separator) + "%", f, Black);

  const double e = FineExpectedPercent[static_cast<std::size_t>(sum)];
  // A share equal to the expected one counts as not above it and gives a red bar.
  const Colour bar = share > FineExpectedPercent32(sum) ? Green : Red;
  // A half goes to the even neighbour, as in the chart.
  const int mark =
      1400 +
      static_cast<int>(RoundHalfEven(static_cast<double>(s.ThrowCount) * barScale * e / 100.0));
  c.box(1400, row, mark, row + BarTop, Blue);
  c.box(1400, row + 90, mark, row + BarBottom, Blue);
  // Drawn after the blue strips and before the upright at mark, so the expected value stays
  // visible across a longer bar.
  c.box(1400, row + BarTop, 1400 + s.SumCounts[sum] * barScale, row + BarBottom, bar);
  c.box(mark, row, mark, row + 90, Blue);
}

void drawEventDie(const GameState& s, Canvas& c) {
  for (int k = 1; k <= 4; ++k) c.picture(ImageListId::W, 12 + k, 1000 + 300 * (k - 1), 1600);
  const Font f = printerFont(10, false);
  for (int k = 1; k <= 4; ++k) {
    const int x = 1150 + 300 * (k - 1);
    const long long count = s.EventCounts[k];
    c.text(x, 1600, digits(count) + "x", f, Black);
    // Whole percent, cut off and not rounded: 2 of 3 throws print as 66%. The test for zero throws
    // prevents a division by zero.
    c.text(x, 1650, s.ThrowCount == 0 ? "0%" : digits(count * 100 / s.ThrowCount) + "%", f, Black);
  }
}

}  // namespace

void PrintGameReport(const GameState& s, Canvas& c, const std::string& decimalSeparator) {
  drawHeader(s, c);

  for (int slot = 1; slot <= 6; ++slot)
    if (isSet(s.Players[slot].Active)) drawPanel(s, c, slot);

  // Pixels per throw, in whole numbers: a MaxSumCount of 7 gives 64, so a sum thrown 7 times gets
  // a bar of 448 of the 450 pixels. Before the first throw the count is zero and must not be
  // divided by.
  const int barScale = s.MaxSumCount == 0 ? 450 : 450 / s.MaxSumCount;

  // The chart's words head the columns and the total. Texts 59, 27, 28 and 60 are an action
  // refusal, two panel tooltips and a refusal title, which would print as nonsense headings.
  const Font heading = printerFont(14, false);
  c.text(1150, 305, s.text(17), heading, Black);
  c.text(1900, 305, s.text(18), heading, Black);
  c.text(2200, 305, s.text(20), heading, Black);

  for (int sum = 2; sum <= 12; ++sum) drawDiceRow(s, c, sum, barScale, decimalSeparator);

  if (s.GameType != GameTypeBase) drawEventDie(s, c);

  c.text(100, 1600, s.text(26), printerFont(14, false), Black);
  c.text(s.ThrowCount > 9 ? 400 : 350, 1675, digits(s.ThrowCount) + "x", printerFont(25, false),
         Black);
}

}  // namespace kolva
