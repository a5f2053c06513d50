// Victory points and the ten player actions: limits, refusals, exclusive titles.
#include "record/scoring.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kolva;

namespace {

// Checks the scoring rules on small games built in memory. startedGame supplies a fresh state with
// two settlements in each of the six slots; a test then changes a few fields, puts player and
// action code into ActionPlayer and Selection, and calls ApplyPlayerAction. That call edits the
// player records and returns a refusal or nothing, while points change only when
// ComputeVictoryPoints runs afterwards. The last tests call the helpers for counts, flags and
// typed numbers directly.
GameState startedGame(std::int16_t gameType = GameTypeBase) {
  GameState s;
  s.GameType = gameType;
  s.PlayerCount = 4;
  for (int i = 1; i <= 6; ++i) {
    s.Players[i].Name = "P" + std::to_string(i);
    s.Players[i].Settlements = 2;
    s.Players[i].Active = yesNo(i <= 4);
  }
  // Short marks replace the real message texts, so an expected refusal such as "P1 t57" shows
  // which entries were used and in what order.
  for (int n : {57, 58, 59, 60, 62, 63}) s.UiText[n] = "t" + std::to_string(n);
  return s;
}

// One row of the action table: before prepares the fresh game, refusal is the expected result
// (nullopt when the action is accepted), and after checks the state that is left.
struct ActionCase {
  const char* name;
  int player;
  int action;
  std::function<void(GameState&)> before;
  std::optional<ActionRefusal> refusal;
  std::function<void(const GameState&)> after;
};

}  // namespace

TEST(PlayerAction, Table) {
  const ActionCase cases[] = {
      {"five settlements refuse a sixth", 1, ActionAddSettlement,
       [](GameState& s) { s.Players[1].Settlements = 5; }, ActionRefusal{"P1 t57", "t59"},
       [](const GameState& s) { EXPECT_EQ(s.Players[1].Settlements, 5); }},
      {"four settlements take a fifth", 1, ActionAddSettlement,
       [](GameState& s) { s.Players[1].Settlements = 4; }, std::nullopt,
       [](const GameState& s) { EXPECT_EQ(s.Players[1].Settlements, 5); }},
      {"six settlements still grow", 2, ActionAddSettlement,
       [](GameState& s) { s.Players[2].Settlements = 6; }, std::nullopt,
       [](const GameState& s) { EXPECT_EQ(s.Players[2].Settlements, 7); }},
      {"no settlement to upgrade", 2, ActionSettlementToCity,
       [](GameState& s) { s.Players[2].Settlements = 0; }, ActionRefusal{"P2 t58", "t60"},
       [](const GameState& s) { EXPECT_EQ(s.Players[2].Cities, 0); }},
      {"settlement tested before the city limit", 2, ActionSettlementToCity,
       [](GameState& s) {
         // Both reasons to refuse apply here. Expecting t58 instead of t59 pins the order: the
         // missing settlement is reported before the full set of cities.
         s.Players[2].Settlements = 0;
         s.Players[2].Cities = 4;
       },
       ActionRefusal{"P2 t58", "t60"}, [](const GameState&) {}},
      {"four cities refuse a fifth", 3, ActionSettlementToCity,
       [](GameState& s) { s.Players[3].Cities = 4; }, ActionRefusal{"P3 t59", "t60"},
       [](const GameState& s) {
         // A refused upgrade must not take the settlement away first, so both counts are checked.
         EXPECT_EQ(s.Players[3].Settlements, 2);
         EXPECT_EQ(s.Players[3].Cities, 4);
       }},
      {"five cities still grow", 3, ActionSettlementToCity,
       [](GameState& s) { s.Players[3].Cities = 5; }, std::nullopt,
       [](const GameState& s) { EXPECT_EQ(s.Players[3].Cities, 6); }},
      {"upgrade moves one piece", 1, ActionSettlementToCity,
       [](GameState& s) { s.Players[1].Cities = 1; }, std::nullopt,
       [](const GameState& s) {
         EXPECT_EQ(s.Players[1].Settlements, 1);
         EXPECT_EQ(s.Players[1].Cities, 2);
       }},
      {"special points have no limit", 4, ActionAddSpecialPoint,
       [](GameState& s) { s.Players[4].SpecialPoints = 150; }, std::nullopt,
       [](const GameState& s) { EXPECT_EQ(s.Players[4].SpecialPoints, 151); }},
      {"special points stop at the 16-bit end", 4, ActionAddSpecialPoint,
       [](GameState& s) { s.Players[4].SpecialPoints = 32767; }, std::nullopt,
       [](const GameState& s) { EXPECT_EQ(s.Players[4].SpecialPoints, 32767); }},
      {"route moves from player 1 to player 3", 3, ActionLongestTradeRoute,
       [](GameState& s) { s.Players[1].LongestTradeRoute = Yes; }, std::nullopt,
       [](const GameState& s) {
         // The title has one holder: giving it to player 3 must also take it from player 1.
         EXPECT_EQ(s.Players[1].LongestTradeRoute, No);
         EXPECT_EQ(s.Players[3].LongestTradeRoute, Yes);
       }},
      {"title cleared at a slot not taking part", 2, ActionMerchant,
       [](GameState& s) { s.Players[6].Merchant = Yes; }, std::nullopt,
       [](const GameState& s) {
         // Only four players take part, so clearing just the first PlayerCount slots would leave
         // the title at slot 6.
         EXPECT_EQ(s.Players[6].Merchant, No);
         EXPECT_EQ(s.Players[2].Merchant, Yes);
       }},
      {"two holders of a metropolis become one", 5, ActionTradeMetropolis,
       [](GameState& s) { s.Players[1].TradeMetropolis = s.Players[4].TradeMetropolis = Yes; },
       std::nullopt,
       [](const GameState& s) {
         // All six slots are compared, so both old holders must lose the title. Player 5 gains it
         // although that slot is not active.
         for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.Players[i].TradeMetropolis, yesNo(i == 5));
       }},
      {"pillage with five settlements", 1, ActionCityPillaged,
       [](GameState& s) {
         // A pillaged city turns back into a settlement even when five are already placed, so the
         // limit for adding one does not apply: 5 and 1 become 6 and 0.
         s.Players[1].Settlements = 5;
         s.Players[1].Cities = 1;
       },
       std::nullopt,
       [](const GameState& s) {
         EXPECT_EQ(s.Players[1].Settlements, 6);
         EXPECT_EQ(s.Players[1].Cities, 0);
       }},
      {"pillage without a city", 1, ActionCityPillaged, [](GameState&) {},
       ActionRefusal{"P1 t62", "t63"},
       [](const GameState& s) { EXPECT_EQ(s.Players[1].Settlements, 2); }},
      {"an unknown code changes nothing", 1, 11, [](GameState&) {}, std::nullopt,
       [](const GameState&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s = startedGame();
    c.before(s);
    s.ActionPlayer = static_cast<std::int16_t>(c.player);
    s.Selection = c.action;
    // Taken after the action is selected, so that a refusal can be compared with the exact state
    // the call received.
    const GameState untouched = s;
    const auto refusal = ApplyPlayerAction(s);
    EXPECT_EQ(refusal, c.refusal);
    // A refusal must leave all player records alone, not just the field that a row checks in
    // after.
    if (refusal) {
      EXPECT_EQ(s.Players, untouched.Players);
    }
    c.after(s);
  }
}

TEST(PlayerAction, RefusalKeepsPoints) {
  GameState s = startedGame();
  s.Players[1].Settlements = 5;
  // Scored before and after the refused action: the second run must give 5 again, not 10, since
  // points are computed anew and not added to the old total.
  ComputeVictoryPoints(s);
  s.ActionPlayer = 1;
  s.Selection = ActionAddSettlement;
  ASSERT_TRUE(ApplyPlayerAction(s));
  ComputeVictoryPoints(s);
  EXPECT_EQ(s.VictoryPoints[1], 5);
}

TEST(PlayerAction, PillageThenSettlementStillAdds) {
  GameState s = startedGame(GameTypeStaedteRitter);
  // Pillaging lifts the count from 5 to 6, past the one value that is refused, so the next
  // settlement is accepted and gives 7. A limit written as "five or more" would break this.
  s.Players[1].Settlements = 5;
  s.Players[1].Cities = 1;
  s.ActionPlayer = 1;
  s.Selection = ActionCityPillaged;
  EXPECT_FALSE(ApplyPlayerAction(s));
  s.Selection = ActionAddSettlement;
  EXPECT_FALSE(ApplyPlayerAction(s));
  EXPECT_EQ(s.Players[1].Settlements, 7);
}

TEST(PlayerAction, RouteMoveShiftsTwoPoints) {
  GameState s = startedGame();
  s.Players[1].LongestTradeRoute = Yes;
  ComputeVictoryPoints(s);
  // Two settlements and two points for the route make 4; player 3 has the settlements alone.
  EXPECT_EQ(s.VictoryPoints[1], 4);
  EXPECT_EQ(s.VictoryPoints[3], 2);
  s.ActionPlayer = 3;
  s.Selection = ActionLongestTradeRoute;
  ApplyPlayerAction(s);
  // The move changes only the flags, so the points must be computed again before they are
  // compared.
  ComputeVictoryPoints(s);
  EXPECT_EQ(s.VictoryPoints[1], 2);
  EXPECT_EQ(s.VictoryPoints[3], 4);
}

TEST(PlayerAction, OutOfRangePlayerChangesNothing) {
  // The values lie just outside slots 1 to 6, plus a negative one. Player 1 holds five
  // settlements, so an index wrongly pulled back to 1 would show up as a refusal.
  for (int player : {0, 7, -1}) {
    GameState s = startedGame();
    s.Players[1].Settlements = 5;
    s.ActionPlayer = static_cast<std::int16_t>(player);
    s.Selection = ActionAddSettlement;
    const GameState untouched = s;
    EXPECT_FALSE(ApplyPlayerAction(s));
    EXPECT_EQ(s.Players, untouched.Players);
  }
}

TEST(VictoryPoints, ElevenPointsInEitherGameType) {
  for (std::int16_t type : {GameTypeBase, GameTypeStaedteRitter}) {
    GameState s = startedGame(type);
    PlayerRecord& p = s.Players[2];
    p.Settlements = 3;
    p.Cities = 2;
    p.PoliticsMetropolis = Yes;
    p.Merchant = Yes;
    p.SpecialPoints = 1;
    ComputeVictoryPoints(s);
    // 3 settlements + 2 cities at 2 each + 2 for the metropolis + 1 for the merchant + 1 special
    // point = 11.
    EXPECT_EQ(s.VictoryPoints[2], 11);
  }
}

TEST(VictoryPoints, EveryTitleAndSlotCounts) {
  GameState s = startedGame();
  PlayerRecord& p = s.Players[6];  // does not take part, scored all the same
  p.Settlements = 1;
  p.Cities = 1;
  p.LongestTradeRoute = p.LargestKnightPower = p.PoliticsMetropolis = Yes;
  p.TradeMetropolis = p.ScienceMetropolis = p.Merchant = Yes;
  p.SpecialPoints = -2;
  ComputeVictoryPoints(s);
  // In order: the settlement, the city, five titles at two points each, the negative special
  // points and the merchant, 12 in all.
  EXPECT_EQ(s.VictoryPoints[6], 1 + 2 + 10 - 2 + 1);
  EXPECT_EQ(s.VictoryPoints[1], 2);
}

TEST(VictoryPoints, SumsSaturateAtTheSixteenBitEnds) {
  GameState s = startedGame();
  s.Players[1].Cities = 20000;
  s.Players[2].Settlements = -30000;
  s.Players[2].Cities = -30000;
  // Player 1 would reach 2 + 40000 = 40002 and player 2 -30000 - 60000 = -90000. The sum has to be
  // held at the limits, because wrapping to 16 bits would give quite different numbers.
  ComputeVictoryPoints(s);
  EXPECT_EQ(s.VictoryPoints[1], 32767);
  EXPECT_EQ(s.VictoryPoints[2], -32768);
}

TEST(VictoryPoints, ReleaseClearsTheRouteEverywhere) {
  GameState s = startedGame();
  s.Players[5].LongestTradeRoute = Yes;
  // Releasing names no new holder, unlike the player action, so all six slots end without the
  // route.
  ReleaseLongestTradeRoute(s);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.Players[i].LongestTradeRoute, No);
  ReleaseLongestTradeRoute(s);  // nobody holds it: still fine
  ComputeVictoryPoints(s);
  EXPECT_EQ(s.VictoryPoints[5], 2);
}

TEST(VictoryPoints, StartingPiecesClearEveryTitleAndKeepNameAndSlot) {
  // The values are positional and must follow the field order of PlayerRecord. All titles start as
  // Yes and the special points at 7, so a field that is not reset shows up.
  PlayerRecord p{"Anna", 4, 3, Yes, Yes, Yes, Yes, Yes, 7, Yes, Yes};
  GiveStartingPieces(p, 1, 1);
  EXPECT_EQ(p, (PlayerRecord{"Anna", 1, 1, No, No, No, No, No, 0, No, Yes}));
}

TEST(PlayerDataRules, PlusCapsMinusFloorsToggleFlips) {
  EXPECT_EQ(CountPlus(4, 5), 5);
  EXPECT_EQ(CountPlus(5, 5), 5);
  // A value already above the cap is pulled down to it, unlike the settlement action, which lets 6
  // grow to 7.
  EXPECT_EQ(CountPlus(9, 5), 5);
  EXPECT_EQ(CountPlus(98, 99), 99);
  EXPECT_EQ(CountPlus(-7, 4), -6);
  EXPECT_EQ(CountMinus(1), 0);
  EXPECT_EQ(CountMinus(0), 0);
  // Negative counts are lifted to 0 instead of falling further.
  EXPECT_EQ(CountMinus(-5), 0);
  EXPECT_EQ(CountMinus(32767), 32766);
  EXPECT_EQ(ToggleFlag(Yes), No);
  EXPECT_EQ(ToggleFlag(No), Yes);
  // 1 is not the stored form of Yes; it counts as not set and therefore flips to Yes.
  EXPECT_EQ(ToggleFlag(1), Yes);
}

TEST(PlayerDataRules, TypedCounts) {
  struct Case {
    const char* text;
    const char* separator;
    std::optional<std::int16_t> value;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and .5 gives 0. The range is tested
  // after rounding, so 32767.5 becomes 32768 and is refused. The separator decides what counts as
  // a fraction: "2,5" is a number with a comma and no number with a point.
  const Case cases[] = {
      {"9", ".", 9},         {" 12 ", ".", 12},    {"-3", ".", -3},
      {"+4", ".", 4},        {"2.5", ".", 2},      {"3.5", ".", 4},
      {"2.51", ".", 3},      {"-2.5", ".", -2},    {"2,5", ",", 2},
      {"2,5", ".", {}},      {"", ".", {}},        {"abc", ".", {}},
      {"1x", ".", {}},       {"-", ".", {}},       {".", ".", {}},
      {"32767", ".", 32767}, {"32768", ".", {}},   {"-32768", ".", -32768},
      {"-32769", ".", {}},   {"32767.5", ".", {}}, {"99999999999", ".", {}},
      {".5", ".", 0},        {"1.5", ".", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTypedCount(c.text, c.separator), c.value) << c.text;
}
