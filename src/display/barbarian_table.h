// The barbarian attack table: every player's cities, metropolises and settlements.
#pragma once

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

constexpr Colour BarbarianRowBlack{0, 0, 0};
constexpr Colour BarbarianRowGrey{130, 130, 130};

// The number of metropolises the player holds, 0..3.
int MetropolisCount(const PlayerRecord& p);

// Clears `c` and draws the rows of players 1..PlayerCount, the separator and the totals.
// `areaWidth` is the width of the table's area in pixels; the separator reaches its right edge.
void DrawBarbarianTable(const GameState& s, Canvas& c, int areaWidth);

}  // namespace kolva
