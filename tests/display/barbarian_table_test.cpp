// The barbarian attack table: rows, grey rows, the separator and the totals.
#include "display/barbarian_table.h"

#include <gtest/gtest.h>

#include "forms/recording_canvas.h"

using namespace kolva;

namespace {

// The two row colours: black for a player with a city that can be pillaged, grey for one without.
constexpr Colour Black{0, 0, 0};
constexpr Colour Grey{130, 130, 130};

// Turns a number of metropolises into the three flags in a fixed order: 2 sets politics and trade
// but not science. The table counts flags, so which ones are set does not matter to these tests.
PlayerRecord player(const std::string& name, int settlements, int cities, int metropolises) {
  PlayerRecord p;
  p.Name = name;
  p.Settlements = static_cast<std::int16_t>(settlements);
  p.Cities = static_cast<std::int16_t>(cities);
  p.PoliticsMetropolis = yesNo(metropolises >= 1);
  p.TradeMetropolis = yesNo(metropolises >= 2);
  p.ScienceMetropolis = yesNo(metropolises >= 3);
  p.Active = Yes;
  return p;
}

// Players are stored from slot 1, so the first of the list becomes Players[1]. PlayerCount follows
// the size of the list.
GameState table(std::vector<PlayerRecord> players) {
  GameState s;
  s.GameType = GameTypeStaedteRitter;
  s.PlayerCount = static_cast<std::int16_t>(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) s.Players[i + 1] = players[i];
  return s;
}

// The expected texts of one row; cities include the trailing slash, as in "2/".
struct Row {
  std::string name, cities, metropolises, settlements;
  Colour colour;
};

// The row of texts at height y, checked at the four columns (the totals have no name).
void expectRow(const RecordingCanvas& c, int y, const Row& r) {
  // The totals stand at y 110 and have no name, so their check starts at the second column.
  const int first = y == 110 ? 1 : 0;
  std::vector<const DrawOp*> at(4, nullptr);
  // The left edges of name, cities, metropolises and settlements. A city total of two digits
  // starts further left than 167, so this helper cannot check one.
  const int xs[4] = {1, 167, 187, 215};
  for (const auto& op : c.ops)
    for (int i = 0; i < 4; ++i)
      if (op.kind == DrawOp::Text && op.y1 == y && op.x1 == xs[i]) at[i] = &op;
  const std::string want[4] = {r.name, r.cities, r.metropolises, r.settlements};
  for (int i = first; i < 4; ++i) {
    // A failed ASSERT leaves only this helper, not the calling test, but it prevents the null
    // pointer from being used below.
    ASSERT_NE(at[i], nullptr) << "y " << y << " x " << xs[i];
    EXPECT_EQ(at[i]->text, want[i]) << "y " << y << " x " << xs[i];
    EXPECT_EQ(at[i]->colour, r.colour) << "y " << y << " x " << xs[i];
    EXPECT_EQ(at[i]->font, (Font{"Verdana", 12, true}));
  }
}

}  // namespace

// A row is black when cities outnumber metropolises: Anna has 2 against 1 and Cleo 1 against 0.
// Ben with 2 against 2 and Dirk with 0 against 0 are grey. The totals are 2+2+1+0 = 5 cities, 3
// metropolises and 3+1+2+4 = 10 settlements.
TEST(BarbarianTable, GreyRowsForPlayersWithNothingToPillage) {
  GameState s = table({player("Anna", 3, 2, 1), player("Ben", 1, 2, 2), player("Cleo", 2, 1, 0),
                       player("Dirk", 4, 0, 0)});
  RecordingCanvas c;
  DrawBarbarianTable(s, c, 243);
  EXPECT_EQ(c.ops.front().kind, DrawOp::Clear);
  expectRow(c, 0, {"Anna", "2/", "1", "3", Black});
  expectRow(c, 18, {"Ben", "2/", "2", "1", Grey});
  expectRow(c, 36, {"Cleo", "1/", "0", "2", Black});
  expectRow(c, 54, {"Dirk", "0/", "0", "4", Grey});
  // The last row was grey, so the separator and the totals are grey too.
  const auto lines = c.ofKind(DrawOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  // The line runs from 1 to the width less one, 243 - 1 = 242. Its height of 108 is six rows of
  // 18, even though only four players are drawn.
  EXPECT_EQ(lines[0].x1, 1);
  EXPECT_EQ(lines[0].y1, 108);
  EXPECT_EQ(lines[0].x2, 242);
  EXPECT_EQ(lines[0].y2, 108);
  EXPECT_EQ(lines[0].colour, Grey);
  expectRow(c, 110, {"", "5/", "3", "10", Grey});
}

// The reverse of the case above: the first row is grey and the last one black, so the separator
// must be black. The third player has an empty name and still gets a row, at 2 * 18 = 36.
TEST(BarbarianTable, SeparatorTakesTheLastRowsBlack) {
  GameState s = table({player("Anna", 2, 0, 0), player("Ben", 2, 1, 0), player("", 1, 3, 1)});
  RecordingCanvas c;
  DrawBarbarianTable(s, c, 243);
  expectRow(c, 0, {"Anna", "0/", "0", "2", Grey});
  expectRow(c, 36, {"", "3/", "1", "1", Black});
  EXPECT_EQ(c.ofKind(DrawOp::Line)[0].colour, Black);
  // Three players: nothing between the last row and the separator.
  for (const auto& op : c.ofKind(DrawOp::Text)) EXPECT_TRUE(op.y1 <= 36 || op.y1 == 110);
}

// Player A always has 4 cities and B the rest, so 4+5 = 9 stays at 167, while 4+6 = 10 starts 14
// further left at 153.
TEST(BarbarianTable, TwoDigitCityTotalMovesLeft) {
  struct Case {
    int cities;
    int x;
  } cases[] = {{9, 167}, {10, 153}};
  for (Case cs : cases) {
    GameState s = table({player("A", 0, 4, 0), player("B", 0, cs.cities - 4, 0)});
    RecordingCanvas c;
    DrawBarbarianTable(s, c, 243);
    const DrawOp* total = c.findText(std::to_string(cs.cities) + "/");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x1, cs.x);
    EXPECT_EQ(total->y1, 110);
  }
}

// The sixth row starts at 18 * 5 = 90, just above the separator at 108. The settlements add up to
// 1+2+3+4+5+6 = 21, which includes the inactive sixth player.
TEST(BarbarianTable, SixPlayersFillTheRowsAboveTheSeparator) {
  std::vector<PlayerRecord> six;
  for (int i = 1; i <= 6; ++i) six.push_back(player("P" + std::to_string(i), i, 1, 0));
  GameState s = table(six);
  s.Players[6].Active = No;  // the table counts by number, not by the flag
  RecordingCanvas c;
  DrawBarbarianTable(s, c, 243);
  for (int i = 1; i <= 6; ++i)
    expectRow(c, 18 * (i - 1), {"P" + std::to_string(i), "1/", "0", std::to_string(i), Black});
  expectRow(c, 110, {"", "6/", "0", "21", Black});
}
