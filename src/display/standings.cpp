// The standings: the ranking with shared places, the table's cells by view, heading, pictures.
#include "display/standings.h"

#include <algorithm>
#include <utility>

namespace kolva {

namespace {

// Turns the game state into a sorted array of player rows and draws that array as a table. The
// drawing and the heading do no sorting of their own: they take the array RankStandings returned,
// which holds copies of the players, so it must be built again after the state changes. Row count,
// view and game type are still read from the live state.
const Font RowFont{"Verdana", 12, true};
const Font CellFont{"Verdana", 12, false};

std::string printForm(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

struct Cells {
  Canvas& canvas;
  int y;
  bool counts;

  void text(int k, const std::string& s, Colour c) { canvas.text(248 + 30 * k, y, s, CellFont, c); }
  // The colour follows tested, the count itself, while shown may be a points value: two cities in
  // the points view print "4" in black, none prints "0" in grey.
  void count(int k, int shown, int tested) {
    text(k, std::to_string(shown), tested <= 0 ? StandingsGrey : StandingsBlack);
  }
  // In the counts view a title not held leaves its cell blank; in the points view it prints a grey
  // "0".
  void title(int k, std::int16_t held, const char* worth) {
    if (counts) {
      if (isSet(held)) text(k, "X", StandingsBlack);
    } else {
      text(k, isSet(held) ? worth : "0", isSet(held) ? StandingsBlack : StandingsGrey);
    }
  }
};

}  // namespace

std::array<StandingsEntry, 6> RankStandings(const GameState& state) {
  std::array<StandingsEntry, 6> r;
  for (int i = 1; i <= 6; ++i) {
    const PlayerRecord& p = state.Players[i];
    // A slot that is not active ranks with 0 points whatever VictoryPoints holds. The last 0 is
    // the place, filled in after the sort.
    r[i - 1] = StandingsEntry{p, i, isSet(p.Active) ? state.VictoryPoints[i] : std::int16_t{0}, 0};
  }
  // Only neighbours with strictly fewer points change places, so equal points keep slot order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i < 5; ++i) {
      // The test must stay strict: swapping equal neighbours would set swapped on every pass and
      // the loop would not end.
      if (r[i].points < r[i + 1].points) {
        std::swap(r[i], r[i + 1]);
        swapped = true;
      }
    }
  }
  r[0].place = 1;
  // Needs the sorted order: 10, 8, 8, 5 points give places 1, 2, 2, 4.
  for (int i = 1; i < 6; ++i) r[i].place = r[i].points < r[i - 1].points ? i + 1 : r[i - 1].place;
  return r;
}

void DrawStandingsTable(const GameState& state, const std::array<StandingsEntry, 6>& ranking,
                        Canvas& canvas) {
  canvas.clear();
  // The bound keeps r inside the six entries of ranking; a count of 0 or less leaves the table
  // empty.
  const int rows = std::clamp<int>(state.PlayerCount, 0, 6);
  const bool counts = state.StandingsView == StandingsViewCounts;
  for (int r = 0; r < rows; ++r) {
    const StandingsEntry& e = ranking[r];
    const PlayerRecord& p = e.player;
    const int y = 1 + 18 * r;
    canvas.text(6, y, std::to_string(e.place) + ".", RowFont, StandingsBlack);
    canvas.text(30, y, p.Name, RowFont, StandingsBlack);
    canvas.text(200, y, printForm(e.points), RowFont, StandingsBlack);

    Cells cells{canvas, y, counts};
    cells.count(0, p.Settlements, p.Settlements);
    cells.count(1, counts ? p.Cities : 2 * p.Cities, p.Cities);
    cells.count(2, p.SpecialPoints, p.SpecialPoints);
    cells.title(3, p.LongestTradeRoute, "2");
    if (state.GameType == GameTypeBase) {
      cells.title(4, p.LargestKnightPower, "2");
    } else if (state.GameType == GameTypeStaedteRitter) {
      cells.title(4, p.Merchant, "1");
      cells.title(5, p.PoliticsMetropolis, "2");
      cells.title(6, p.TradeMetropolis, "2");
      cells.title(7, p.ScienceMetropolis, "2");
    }
  }
}

std::string StandingsHeading(const GameState& state, const std::array<StandingsEntry, 6>& ranking) {
  if (isSet(state.WinnerMode)) return ranking[0].player.Name + " " + state.text(88);
  return state.text(87);
}

std::optional<std::array<int, 8>> StandingsSymbols(std::int16_t gameType) {
  // Position k belongs to column k of DrawStandingsTable, so a change in the column order must be
  // made here too.
  if (gameType == GameTypeBase) return std::array<int, 8>{1, 2, 9, 7, 8, 0, 0, 0};
  if (gameType == GameTypeStaedteRitter) return std::array<int, 8>{1, 2, 9, 7, 6, 3, 4, 5};
  return std::nullopt;
}

}  // namespace kolva
