// The dice statistics chart, the event-die panel, the throw total and the last-six line.
#include "display/dice_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "record/line_text.h"

namespace kolva {

namespace {

const char* const Face = "Verdana";

Font font(double size, bool bold) { return Font{Face, size, bold}; }

// Replaces the first dot only; a text without one, such as "0", comes back unchanged.
std::string withSeparator(std::string s, const std::string& sep) {
  const auto dot = s.find('.');
  if (dot != std::string::npos) s.replace(dot, 1, sep);
  return s;
}

// A float in the shortest decimal form that reads back as the same float.
std::string shortest(float v) {
  char buf[64];
  // to_chars writes no terminating zero, so the string must be built from the end pointer it
  // returns.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

void tripleLine(Canvas& c, int y) {
  c.line(501, y - 1, 599, y - 1, ChartGrey);
  c.line(500, y, 600, y, ChartBlack);
  c.line(501, y + 1, 599, y + 1, ChartGrey);
}

void drawFrame(Canvas& c) {
  c.line(2, 15, 599, 15, ChartGrey);
  c.line(1, 16, 600, 16, ChartBlack);
  c.line(2, 17, 599, 17, ChartGrey);
  c.line(499, 2, 499, 249, ChartGrey);
  c.line(500, 1, 500, 250, ChartBlack);
  c.line(501, 2, 501, 249, ChartGrey);
  c.line(501, 193, 599, 193, ChartGrey);
  c.line(500, 194, 600, 194, ChartBlack);
  c.line(501, 195, 599, 195, ChartGrey);
}

// Row k starts at y 20 * (k - 1), from 20 for sum 2 to 220 for sum 12. Needs the percentages
// ComputeDiceStatistics left, and the same total and scale for bars and marks so that they can be
// compared.
void drawRows(const GameState& s, Canvas& c, int total, int barScale, Colour green, Colour red,
              const std::string& sep) {
  const Font plain = font(9, false);
  for (int k = 2; k <= 12; ++k) {
    const int y = 20 * (k - 1);
    c.text(5, y, std::to_string(k), font(9, true), ChartTextColour);
    c.text(35, 1, s.text(17), plain, ChartTextColour);
    c.text(35, y, std::to_string(s.SumCounts[k]) + " x", plain, ChartTextColour);
    c.text(400, 1, s.text(18), plain, ChartTextColour);
    const std::string share =
        s.SumPercent[k] == 0.0f ? "0%" : FormatShare(s.SumPercent[k], sep) + "%";
    c.text(400, y, share, plain, ChartTextColour);
    c.text(450, 1, s.text(20), plain, ChartTextColour);
    c.text(450, y, withSeparator(shortest(s.ExpectedPercent[k]), sep) + "%", plain,
           ChartTextColour);

    // The expected share is a percentage, so dividing by 100 turns the product into pixels from x
    // 80. The division drops the rest: a w of 5999 puts the mark at x 139.
    const long long w =
        RoundHalfEven(static_cast<double>(total) * barScale * FineExpectedPercent[k]);
    const int expectedX = static_cast<int>(80 + w / 100);
    // A share exactly equal to the expected one counts as not above it and gets the red colour.
    const Colour bar = s.SumPercent[k] > FineExpectedPercent32(k) ? green : red;
    c.box(80, y, expectedX, y + BarTop, BracketColour);
    c.box(80, y + 15, expectedX, y + BarBottom, BracketColour);
    c.box(80, y + BarTop, 80 + s.SumCounts[k] * barScale, y + BarBottom, bar);
    // Drawn after the bar, so the expected mark stays visible when the bar runs past it.
    c.box(expectedX, y, expectedX, y + 15, BracketColour);
  }
}

void drawEventPanel(const GameState& s, Canvas& c, int total) {
  // Entry 0 is a filler, because the loop below counts the four events from 1.
  const int pictureY[5] = {0, 33, 75, 119, 162};
  for (int i = 1; i <= 4; ++i) c.picture(ImageListId::W, 12 + i, 506, pictureY[i]);
  for (int y : {62, 105, 148}) tripleLine(c, y);
  c.text(545, 1, s.text(19), font(9, false), ChartTextColour);
  c.text(570, 1, s.text(18), font(9, false), ChartTextColour);
  for (int i = 1; i <= 4; ++i) {
    const int y = 43 + 43 * (i - 1);
    c.text(545, y, std::to_string(s.EventCounts[i]), font(8, false), ChartTextColour);
    // Whole percents, rounded down: 1 of 3 throws shows 33%, so the four shares may add up to less
    // than 100. The test for 0 avoids a division by zero before the first throw.
    const std::string share =
        total == 0 ? "0%" : std::to_string(s.EventCounts[i] * 100 / total) + "%";
    c.text(570, y, share, font(8, false), ChartTextColour);
  }
  for (int i = 1; i <= 4; ++i)
    c.text(505, 20 + 43 * (i - 1), "(" + KeyCodeLetter(s.EventHotkeys[i]) + ")", font(8, true),
           ChartTextColour);
  for (int i = 1; i <= 4; ++i)
    c.text(530, 20 + 43 * (i - 1), s.text(20 + i), font(8, false), ChartTextColour);
}

void drawLastSix(const GameState& s, Canvas& c, int total) {
  static constexpr Colour markColour[5] = {
      {}, Colour::fromBgr(0xFF901E), Colour::fromBgr(0xFFFF), Colour{0, 150, 0}, ChartTextColour};
  const Font f = font(9, true);
  c.clear();
  c.text(5, 1, s.text(25), f, ChartTextColour);
  for (int col = 0; col <= 5; ++col) {
    // Column 5 holds the newest throw and is drawn furthest left, since x falls by 70 per column.
    // With a total of 3, columns 0 to 2 give -2 to 0 and are skipped, and column 3 shows throw 1.
    const int m = total - 5 + col;
    // Counters from a damaged file may point past the history; such throws are not shown.
    if (m < 1 || m > MaxThrows) continue;
    const ThrowRecord& t = s.ThrowHistory[m];
    const std::string sum = std::to_string(t.BlackDie + t.RedDie);
    if (s.GameType == GameTypeBase) {
      c.text(500 - 70 * col, 1, sum, f, ChartTextColour);
    } else if (s.GameType == GameTypeStaedteRitter) {
      // Starts 15 pixels further left than in the base game to leave room for the bracketed mark
      // at 505.
      c.text(485 - 70 * col, 1, sum, f, ChartTextColour);
      const int e = t.EventDie;
      if (e >= EventPolitics && e <= EventScience)
        c.text(505 - 70 * col, 1, "(" + std::to_string(t.RedDie) + ")", f, markColour[e]);
      else if (e == EventShip)
        c.text(505 - 70 * col, 1, "(B)", f, markColour[e]);
    }
  }
}

}  // namespace

long long RoundHalfEven(double v) {
  const double lower = std::floor(v);
  const double diff = v - lower;
  double r = lower;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) r = lower + 1.0;
  return static_cast<long long>(r);
}

std::string FormatShare(float percent, const std::string& decimalSeparator) {
  // Round the decimal digits the float reads as, not its binary value: 0.35 shows as 0.4.
  char buf[64];
  // The sign is taken off here and put back at the end, so the digit work below sees digits and a
  // point only.
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(percent), std::chars_format::fixed);
  std::string digits(buf, res.ptr);
  std::string whole = digits, frac;
  if (const auto dot = digits.find('.'); dot != std::string::npos) {
    whole = digits.substr(0, dot);
    frac = digits.substr(dot + 1);
  }
  // Padding guarantees two decimals, so frac[1] exists even for a whole number such as "50".
  frac += "00";
  // Holds the whole part and one decimal without the point: 16.67 becomes "166", and the second
  // decimal 7 raises it to "167", shown as 16.7.
  std::string kept = whole + frac.substr(0, 1);
  // The second decimal alone decides. A carry runs left through the nines: 99.96 gives "999", then
  // "000", and the inserted 1 makes it "1000", shown as 100.0.
  if (frac[1] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i];
  }
  // A value that rounds to zero loses its minus sign, so -0.04 shows as 0.0.
  const bool negative = percent < 0.0f && kept.find_first_not_of('0') != std::string::npos;
  return (negative ? "-" : "") + kept.substr(0, kept.size() - 1) + decimalSeparator +
         kept.substr(kept.size() - 1);
}

// Codes outside 32..255 give an empty text, so a hotkey of 0 appears as "()" in the event panel.
std::string KeyCodeLetter(int code) {
  if (code < 32 || code > 255) return "";
  return FromCp1252(std::string(1, static_cast<char>(code)));
}

int ComputeDiceStatistics(GameState& s) {
  int total = 0;
  // Starting at 0 keeps negative counters from becoming the maximum, which DiceBarScale divides
  // by.
  std::int16_t max = 0;
  for (int k = 2; k <= 12; ++k) {
    total += s.SumCounts[k];
    if (s.SumCounts[k] > max) max = s.SumCounts[k];
  }
  // Clamped rather than cut to 16 bits: a total of 40000 is stored as 32767, while the caller
  // still gets 40000.
  s.ThrowCount = static_cast<std::int16_t>(std::clamp<int>(
      total, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  s.MaxSumCount = max;
  for (int k = 2; k <= 12; ++k) {
    // Negative counters from a damaged file can make the total 0 while a count is not.
    if (s.SumCounts[k] == 0 || total == 0)
      s.SumPercent[k] = 0.0f;
    else
      s.SumPercent[k] =
          static_cast<float>(static_cast<double>(std::int32_t{s.SumCounts[k]} * 100) / total);
  }
  return total;
}

int DiceBarScale(const GameState& s, int throwTotal) {
  // Without any throws there is no maximum to divide by.
  if (s.MaxSumCount == 0) return 300;
  // The longest bar gets at most 300 pixels: a maximum of 5 gives 60 per throw. A maximum above
  // 300 gives 0, and the bars have no length.
  int scale = 300 / s.MaxSumCount;
  const double e7 = FineExpectedPercent[7];
  const long long w = RoundHalfEven(static_cast<double>(throwTotal) * scale * e7);
  // The mark of sum 7 can reach further than the bars when few sevens fell. The scale is then
  // refitted to the 220 pixels between x 80 and 300: if n is 200, it becomes 110.
  if (80 + w / 100 > 300) {
    const long long n = RoundHalfEven(static_cast<double>(throwTotal) * e7);
    if (n > 0) scale = static_cast<int>(22000 / n);
  }
  return scale;
}

bool DrawDiceStatistics(GameState& s, Canvas& chart, Canvas& lastSix,
                        const std::string& decimalSeparator) {
  Colour green = Colour::fromBgr(0x228B22);
  Colour red = Colour::fromBgr(0x0045FF);
  if (s.RedGreenContrast == 1) {
    // These numbers hold blue in the high byte and red in the low one, so 65280 is full green and
    // 255 full red.
    green = Colour::fromBgr(65280);
    red = Colour::fromBgr(255);
  }
  // Must come first: the scale reads MaxSumCount and the rows read SumPercent, which would
  // otherwise still describe the previous throw.
  const int total = ComputeDiceStatistics(s);
  const int barScale = DiceBarScale(s, total);
  chart.clear();
  drawFrame(chart);
  drawRows(s, chart, total, barScale, green, red, decimalSeparator);
  if (s.GameType != GameTypeBase) drawEventPanel(s, chart, total);
  chart.text(503, 195, s.text(26), font(8, false), ChartTextColour);
  // A one-digit total starts 10 pixels further right, which keeps it roughly centred in its box.
  chart.text(total <= 9 ? 530 : 520, 205, std::to_string(total) + "x", font(20, true),
             ChartTextColour);
  if (!isSet(s.LastSixVisible)) return false;
  drawLastSix(s, lastSix, total);
  return true;
}

}  // namespace kolva
