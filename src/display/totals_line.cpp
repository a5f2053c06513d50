// The game clock's tick on the main window's surface: the totals line, the clocks or "PAUSE".
#include "display/totals_line.h"

#include <cstdio>

namespace kolva {
namespace {

// Redraws the whole surface on every tick: the totals first, then either "PAUSE" or the advanced
// clocks. One tick builds on the one before, because the seconds are kept in the game state and
// the font size is handed back to the caller changed.
constexpr Colour White{255, 255, 255};

Font surfaceFont(double sizePt) { return Font{"Verdana", sizePt, false}; }

// Stopping at the limit keeps the 16-bit count from wrapping to a negative time.
void advance(std::int16_t& count) {
  if (count < ClockLimit) ++count;
}

}  // namespace

std::string FormatClockTime(int seconds) {
  // 3665 seconds give h = 1, m = 65 / 60 = 1 and s = 5, printed as "1:01:05".
  const int h = seconds / 3600;
  const int m = (seconds % 3600) / 60;
  const int s = seconds % 60;
  char buf[32];
  if (h == 0)
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  else
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", h, m, s);
  return buf;
}

void ClockTick(GameState& s, Canvas& surface, int W, int H, double& fontSizePt) {
  surface.clear();

  // Every slot up to PlayerCount counts, whether it takes part or not; sums in 32 bits.
  int settlements = 0, cities = 0, metropolises = 0;
  // The second test keeps the index within slots 1 to 6 when PlayerCount is larger.
  for (int n = 1; n <= s.PlayerCount && n <= 6; ++n) {
    const PlayerRecord& p = s.Players[static_cast<std::size_t>(n)];
    settlements += p.Settlements;
    cities += p.Cities;
    metropolises +=
        isSet(p.PoliticsMetropolis) + isSet(p.TradeMetropolis) + isSet(p.ScienceMetropolis);
  }
  const int x = W - 1000;
  surface.text(x, 6650, std::to_string(settlements) + " x", surfaceFont(fontSizePt), White);
  surface.picture(ImageListId::Icons, 1, x + 400, 6600);
  surface.text(x, 6950, std::to_string(cities) + " x", surfaceFont(fontSizePt), White);
  surface.picture(ImageListId::Icons, 2, x + 400, 6900);
  if (s.GameType == GameTypeStaedteRitter) {
    surface.text(x, 7250, std::to_string(metropolises) + " x", surfaceFont(fontSizePt), White);
    surface.picture(ImageListId::Icons, 11, x + 400, 7200);
  }

  // While stopped, the tick returns before either count advances, and "PAUSE" appears only if at
  // least one of the two times is switched on.
  if (!isSet(s.ClockRunning)) {
    if (isSet(s.GameTimeVisible) || isSet(s.PlayerTimeVisible))
      surface.text(W / 2 - 500, H - 1000, "PAUSE", surfaceFont(fontSizePt), White);
    return;
  }
  // Both counts advance before the visibility tests, so a hidden clock keeps its time.
  advance(s.ClockSeconds[ClockGame]);
  advance(s.ClockSeconds[ClockTurn]);
  if (isSet(s.GameTimeVisible)) {
    surface.text(200, H - 1400, s.text(113), surfaceFont(fontSizePt), White);
    surface.text(200, H - 1200, FormatClockTime(s.ClockSeconds[ClockGame]), surfaceFont(16), White);
    // This already affects the label below: starting from 8.25, the first tick prints the totals
    // and the game label at 8.25 but the turn label at 8.
    fontSizePt = 8;
  }
  if (isSet(s.PlayerTimeVisible)) {
    surface.text(W - 2200, H - 1400, s.text(114), surfaceFont(fontSizePt), White);
    surface.text(W - 2200, H - 1200, FormatClockTime(s.ClockSeconds[ClockTurn]), surfaceFont(16),
                 White);
    fontSizePt = 8;
  }
}

}  // namespace kolva
