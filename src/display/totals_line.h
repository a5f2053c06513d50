// The game clock's tick on the main window's surface: the totals line, the clocks or "PAUSE".
#pragma once

#include <string>

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

// h:mm:ss with unpadded hours, or mm:ss below an hour ("00:00", "01:05", "9:06:07").
std::string FormatClockTime(int seconds);

// The surface's font size before the first time value is printed.
constexpr double ClockDesignFontSize = 8.25;

// One tick onto the surface, in twips of the client area: clears it, prints the totals of
// the players taking part, advances the running clock (each count stops at 32767) and prints
// the times the options show, or "PAUSE" while the clock is stopped. W and H are the window's
// outer width and height in twips. fontSizePt is the surface's current font size, kept
// between ticks: the totals and labels use it, and printing a time leaves it at 8.
void ClockTick(GameState& s, Canvas& surface, int W, int H, double& fontSizePt);

}  // namespace kolva
