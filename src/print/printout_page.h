// The one-page printout of the game, drawn onto a canvas in printer device pixels.
#pragma once

#include <string>

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

// Draws the whole page: header, player panels, dice table, event die, number of throws. It reads
// the statistics as the last chart drawing left them and changes nothing in the state. Texts use
// the printer's default typeface (empty face) and colour; decimal shares use decimalSeparator.
void PrintGameReport(const GameState& state, Canvas& canvas,
                     const std::string& decimalSeparator = ".");

}  // namespace kolva
