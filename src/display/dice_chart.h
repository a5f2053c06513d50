// The dice statistics chart, the event-die panel, the throw total and the last-six line.
#pragma once

#include <string>

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

constexpr Colour ChartTextColour{232, 232, 232};
constexpr Colour ChartGrey{153, 153, 153};
constexpr Colour ChartBlack{0, 0, 0};
constexpr Colour BracketColour = Colour::fromBgr(0xE16941);
constexpr int BarTop = 2;
constexpr int BarBottom = 13;

// ThrowCount, MaxSumCount and SumPercent(2..12) from the counters; returns the throw total
// in full width (ThrowCount keeps 16 bits, damaged counters may exceed them).
int ComputeDiceStatistics(GameState& s);

// Pixels of bar per throw, so that the longest bar and the mark of sum 7 stay within x 300.
// Reads the statistics that ComputeDiceStatistics left.
int DiceBarScale(const GameState& s, int throwTotal);

// Recomputes the statistics, then draws the chart onto `chart` and, while LastSixVisible,
// the last six throws onto `lastSix`. Returns whether the last-six line is to be shown; when
// it is not, `lastSix` is left untouched. `decimalSeparator` is the system's.
bool DrawDiceStatistics(GameState& s, Canvas& chart, Canvas& lastSix,
                        const std::string& decimalSeparator);

// A share with the pattern "##0.0": halves away from zero, as the share reads in decimals.
std::string FormatShare(float percent, const std::string& decimalSeparator);

// Nearest whole number, halves to even.
long long RoundHalfEven(double v);

// The character of a key code as the program shows a hotkey (a letter for a letter key).
std::string KeyCodeLetter(int code);

}  // namespace kolva
