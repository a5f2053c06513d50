// The About window's credits ticker: one step every two seconds, drawn into its picture area.
#pragma once

#include <string>

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

// The ticker's area draws in these; the window gives its picture area the same font and colours.
inline const Font CreditsFont{"Verdana", 8.25, false};
constexpr Colour CreditsColour{0, 0, 0};

// Draws what step 0..8 adds: step 0 clears, steps 1..8 add one label or value each (step 8
// adds the last line as well). Any other step draws nothing.
void DrawCreditsStep(int step, Canvas& c);

// One tick: moves CreditsStep on (8 wraps to 0, never reset otherwise) and draws that step.
void CreditsTimerStep(GameState& s, Canvas& c);

}  // namespace kolva
