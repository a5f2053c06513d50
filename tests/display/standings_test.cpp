// The standings on the recording canvas: ranking, shared places, cells of both views.
#include "display/standings.h"

#include <gtest/gtest.h>

#include "forms/recording_canvas.h"

using namespace kolva;

namespace {

// Ranks players with RankStandings and checks both the order itself and the table
// DrawStandingsTable makes of it on a recording canvas. The ranking is an array of six entries
// carrying slot, place and points, and the same array feeds the heading. The state is needed again
// for drawing, since names, buildings and the chosen view come from there by slot. The helpers
// reduce rankings and table rows to short lists that can be compared at once.
GameState game(std::int16_t type, std::vector<std::int16_t> points) {
  GameState s;
  s.GameType = type;
  s.PlayerCount = static_cast<std::int16_t>(points.size());
  s.UiText[87] = "Zwischenstand";
  s.UiText[88] = "hat gewonnen!";
  for (int i = 1; i <= 6; ++i) {
    s.Players[i].Name = "N" + std::to_string(i);
    s.Players[i].Settlements = 2;
    s.Players[i].Active = yesNo(i <= s.PlayerCount);
    // Slots outside the game get 50 points, more than any player here, so a ranking that ignored
    // Active would put them on top.
    s.VictoryPoints[i] = i <= s.PlayerCount ? points[i - 1] : std::int16_t{50};
  }
  return s;
}

std::vector<int> slots(const std::array<StandingsEntry, 6>& r, int rows) {
  std::vector<int> out;
  for (int i = 0; i < rows; ++i) out.push_back(r[i].slot);
  return out;
}

std::vector<int> places(const std::array<StandingsEntry, 6>& r, int rows) {
  std::vector<int> out;
  for (int i = 0; i < rows; ++i) out.push_back(r[i].place);
  return out;
}

// The cell texts of one row (y), as "k:text:g|b" in drawing order.
std::vector<std::string> cells(const RecordingCanvas& c, int y) {
  std::vector<std::string> out;
  for (const auto& op : c.ofKind(DrawOp::Text)) {
    // Cells start at x 248; place, name and total lie to the left and are skipped.
    if (op.y1 != y || op.x1 < 248) continue;
    EXPECT_EQ(op.font, (Font{"Verdana", 12, false}));
    const char* shade = op.colour == StandingsGrey ? "g" : op.colour == StandingsBlack ? "b" : "?";
    // Columns are 30 wide, so x 308 is column 2. An unexpected colour becomes "?" and fails the
    // comparison.
    out.push_back(std::to_string((op.x1 - 248) / 30) + ":" + op.text + ":" + shade);
  }
  return out;
}

}  // namespace

TEST(Standings, RankingKeepsSlotOrderAmongEquals) {
  struct Case {
    std::vector<std::int16_t> points;
    std::vector<int> slots, places;
  };
  // Equal points share a place and the next place skips ahead: for 10, 8, 10, 8, 5 the places are
  // 1, 1, 3, 3, 5. A place is one more than the number of players with more points.
  const Case cases[] = {
      {{8, 10, 10, 5}, {2, 3, 1, 4}, {1, 1, 3, 4}},
      {{4, 4, 4}, {1, 2, 3}, {1, 1, 1}},
      {{10, 8, 10, 8, 5}, {1, 3, 2, 4, 5}, {1, 1, 3, 3, 5}},
      {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    const GameState s = game(GameTypeBase, c.points);
    const auto r = RankStandings(s);
    const int rows = static_cast<int>(c.points.size());
    EXPECT_EQ(slots(r, rows), c.slots);
    EXPECT_EQ(places(r, rows), c.places);
  }
}

TEST(Standings, SlotsNotTakingPartRankLastAndGetNoRow) {
  GameState s = game(GameTypeBase, {3, 7, 5});  // slots 4..6 hold 50 points, not taking part
  const auto r = RankStandings(s);
  EXPECT_EQ(slots(r, 6), (std::vector<int>{2, 3, 1, 4, 5, 6}));
  // The 50 points in the state are ranked as 0.
  EXPECT_EQ(r[3].points, 0);
  RecordingCanvas c;
  DrawStandingsTable(s, r, c);
  EXPECT_EQ(c.ops.front().kind, DrawOp::Clear);
  EXPECT_EQ(c.findText("N4"), nullptr);
  // Each of the three rows has place, name and total plus five cells.
  EXPECT_EQ(c.ofKind(DrawOp::Text).size(), 3u * (3 + 5));
}

TEST(Standings, RowTextsAndPlaces) {
  GameState s = game(GameTypeBase, {8, 10, 10, 5, 1, 0});
  RecordingCanvas c;
  DrawStandingsTable(s, RankStandings(s), c);
  const Font bold{"Verdana", 12, true};
  struct {
    std::string text;
    // Rows are 18 apart from y 1, so the third is at 37 and the sixth at 91. N1 follows two tied
    // leaders and is therefore third.
    int x, y;
  } expected[] = {{"1.", 6, 1},   {"N2", 30, 1},   {" 10", 200, 1}, {"3.", 6, 37},
                  {"N1", 30, 37}, {" 8", 200, 37}, {"6.", 6, 91},   {" 0", 200, 91}};
  for (const auto& e : expected) {
    const DrawOp* op = c.findText(e.text);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_EQ(std::pair(op->x1, op->y1), std::pair(e.x, e.y)) << e.text;
    EXPECT_EQ(op->font, bold);
    EXPECT_EQ(op->colour, StandingsBlack);
  }
}

TEST(Standings, CellsOfBothViewsInBothGameTypes) {
  PlayerRecord holder;
  holder.Settlements = 0;
  holder.Cities = 2;
  holder.LongestTradeRoute = Yes;
  holder.Merchant = Yes;
  holder.TradeMetropolis = Yes;
  holder.SpecialPoints = 0;
  PlayerRecord knight;
  knight.Settlements = 3;
  knight.LargestKnightPower = Yes;
  knight.SpecialPoints = 2;
  // In the points view every column has a number, with zeros in grey, and two cities count as 4.
  // In the counts view the yes/no columns show an X or nothing at all, while the first three still
  // show a grey 0. Base games ignore the merchant and the metropolis, and the other type ignores
  // the largest knight power.
  struct Case {
    const char* name;
    std::int16_t type, view;
    PlayerRecord p;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"points, base, route holder",
       GameTypeBase,
       StandingsViewPoints,
       holder,
       {"0:0:g", "1:4:b", "2:0:g", "3:2:b", "4:0:g"}},
      {"counts, base, route holder",
       GameTypeBase,
       StandingsViewCounts,
       holder,
       {"0:0:g", "1:2:b", "2:0:g", "3:X:b"}},
      {"points, base, knights",
       GameTypeBase,
       StandingsViewPoints,
       knight,
       {"0:3:b", "1:0:g", "2:2:b", "3:0:g", "4:2:b"}},
      {"counts, base, knights",
       GameTypeBase,
       StandingsViewCounts,
       knight,
       {"0:3:b", "1:0:g", "2:2:b", "4:X:b"}},
      {"points, cities & knights, holder",
       GameTypeStaedteRitter,
       StandingsViewPoints,
       holder,
       {"0:0:g", "1:4:b", "2:0:g", "3:2:b", "4:1:b", "5:0:g", "6:2:b", "7:0:g"}},
      {"counts, cities & knights, holder",
       GameTypeStaedteRitter,
       StandingsViewCounts,
       holder,
       {"0:0:g", "1:2:b", "2:0:g", "3:X:b", "4:X:b", "6:X:b"}},
      {"counts, cities & knights, knights",
       GameTypeStaedteRitter,
       StandingsViewCounts,
       knight,
       {"0:3:b", "1:0:g", "2:2:b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s = game(c.type, {5, 5});
    s.StandingsView = c.view;
    s.Players[1] = c.p;
    // The replaced record has lost its name and its active mark, and without the latter the player
    // would get no row.
    s.Players[1].Name = "A";
    s.Players[1].Active = Yes;
    // More than the 5 of the other player, so this one is in the first row, which the check below
    // reads.
    s.VictoryPoints[1] = 9;
    RecordingCanvas canvas;
    DrawStandingsTable(s, RankStandings(s), canvas);
    EXPECT_EQ(cells(canvas, 1), c.cells);
  }
}

TEST(Standings, TwoPlayersWithOneNameShowTheirOwnCells) {
  GameState s = game(GameTypeBase, {4, 6});
  s.Players[1].Name = s.Players[2].Name = "Sam";
  s.Players[2].Settlements = 4;
  s.Players[1].Settlements = 1;
  RecordingCanvas c;
  DrawStandingsTable(s, RankStandings(s), c);
  // Player 2 leads with 6 points and has four settlements. Looking records up by name would give
  // both rows the same cells.
  EXPECT_EQ(cells(c, 1).front(), "0:4:b");
  EXPECT_EQ(cells(c, 19).front(), "0:1:b");
}

TEST(Standings, HeadingByMode) {
  GameState s = game(GameTypeBase, {8, 10, 10, 5});
  EXPECT_EQ(StandingsHeading(s, RankStandings(s)), "Zwischenstand");
  s.WinnerMode = Yes;
  // N2 and N3 are tied at 10; the first entry of the ranking supplies the name.
  EXPECT_EQ(StandingsHeading(s, RankStandings(s)), "N2 hat gewonnen!");
}

TEST(Standings, SymbolsByGameType) {
  // The last three columns have no picture in the base game and hold 0.
  EXPECT_EQ(StandingsSymbols(GameTypeBase), (std::array<int, 8>{1, 2, 9, 7, 8, 0, 0, 0}));
  EXPECT_EQ(StandingsSymbols(GameTypeStaedteRitter), (std::array<int, 8>{1, 2, 9, 7, 6, 3, 4, 5}));
  // An unknown type gives an empty result, not a list of zeros.
  EXPECT_FALSE(StandingsSymbols(4));
}
