// The About window's credits ticker.
#include "display/credits_ticker.h"

namespace kolva {

namespace {
constexpr int ValueX = 162;
constexpr int LineHeight = 12;

// Rows count from 0, so row 4 starts at y 48.
void put(Canvas& c, int x, int row, const std::string& s) {
  c.text(x, row * LineHeight, s, CreditsFont, CreditsColour);
}
}  // namespace

void DrawCreditsStep(int step, Canvas& c) {
  switch (step) {
    case 0:
      c.clear();
      break;
    case 1:
      put(c, 0, 0, "Kolva Assistent Homepage:");
      break;
    case 2:
      // The program has no web site; its own documentation is the readme.
      put(c, ValueX, 0, "siehe / see Readme.txt");
      break;
    case 3:
      put(c, 0, 1, "Private Homepage:");
      break;
    case 4:
      put(c, ValueX, 1, "keine / none");
      break;
    case 5:
      put(c, 0, 2, "e-mail:");
      break;
    case 6:
      put(c, ValueX, 2, "keine / none");
      break;
    case 7:
      put(c, 0, 3, "Danke / Thanks to:");
      break;
    // The last value needs two rows, and both appear in the same tick.
    case 8:
      put(c, ValueX, 3, "the players at the table");
      put(c, ValueX, 4, "(beta-testing & support)");
      break;
    default:
      break;
  }
}

// The step moves on before it is drawn, so a CreditsStep of 0 draws step 1 first. Each step only
// adds its text, so the canvas has to keep the earlier ones until the wrap from 8 to 0 clears it.
void CreditsTimerStep(GameState& s, Canvas& c) {
  s.CreditsStep = static_cast<std::int16_t>(s.CreditsStep + 1);
  if (s.CreditsStep > 8) s.CreditsStep = 0;
  DrawCreditsStep(s.CreditsStep, c);
}

}  // namespace kolva
