// The barbarian attack table: every player's cities, metropolises and settlements.
#include "display/barbarian_table.h"

#include <algorithm>
#include <string>

namespace kolva {

int MetropolisCount(const PlayerRecord& p) {
  return (isSet(p.PoliticsMetropolis) ? 1 : 0) + (isSet(p.TradeMetropolis) ? 1 : 0) +
         (isSet(p.ScienceMetropolis) ? 1 : 0);
}

void DrawBarbarianTable(const GameState& s, Canvas& c, int areaWidth) {
  const Font f{"Verdana", 12, true};
  // A loaded game may name more players than there are slots.
  const int players = std::clamp<int>(s.PlayerCount, 0, 6);
  c.clear();
  int cities = 0, metropolises = 0, settlements = 0;
  for (int i = 1; i <= players; ++i) {
    cities += s.Players[i].Cities;
    metropolises += MetropolisCount(s.Players[i]);
    settlements += s.Players[i].Settlements;
  }
  Colour colour = BarbarianRowBlack;
  for (int i = 1; i <= players; ++i) {
    const PlayerRecord& p = s.Players[i];
    const int m = MetropolisCount(p);
    // Grey: no city that the barbarians could pillage.
    colour = (p.Cities == 0 || m == p.Cities) ? BarbarianRowGrey : BarbarianRowBlack;
    const int y = 18 * (i - 1);
    c.text(1, y, p.Name, f, colour);
    c.text(167, y, std::to_string(p.Cities) + "/", f, colour);
    c.text(187, y, std::to_string(m), f, colour);
    c.text(215, y, std::to_string(p.Settlements), f, colour);
  }
  c.line(1, 108, areaWidth - 1, 108, colour);
  c.text(cities < 10 ? 167 : 153, 110, std::to_string(cities) + "/", f, colour);
  c.text(187, 110, std::to_string(metropolises), f, colour);
  c.text(215, 110, std::to_string(settlements), f, colour);
}

}  // namespace kolva
