// The new game's reset of the record and the players' starting pieces.
#include "record/new_game.h"

#include <gtest/gtest.h>

namespace kolva {
namespace {

// A game under way, with a value in every field a new game clears or must keep.
GameState runningGame() {
  GameState s;
  for (int slot = 1; slot <= 6; ++slot) {
    PlayerRecord& p = s.Players[slot];
    // Settlements and cities are 4 and 3, which neither game type starts with, so a slot that is
    // not reset shows up.
    p = {"alt" + std::to_string(slot), 4, 3, Yes, Yes, Yes, Yes, Yes, 2, Yes, Yes};
    s.VictoryPoints[slot] = 17;
  }
  s.PlayerCount = 6;
  s.GameType = GameTypeStaedteRitter;
  s.VictoryTarget = 13;
  // fill() also sets element 0, which the reset leaves alone; the test looks for the 5 there
  // afterwards.
  s.SumCounts.fill(5);
  s.EventCounts.fill(5);
  for (int k = 1; k <= 40; ++k) s.ThrowHistory[k] = {3, 4, 1};
  s.DiceEntryStep = StepRedDie;
  s.CurrentBlackDie = 3;
  s.WinnerMode = Yes;
  s.StandingsView = StandingsViewCounts;
  s.BackgroundSet = BackgroundStaedteRitter;
  s.ClockRunning = No;
  s.ClockSeconds = {400, 30};
  s.GameInfo = {"alt", "alte Info"};
  return s;
}

TEST(NewGame, ProposedVictoryTargetByGameType) {
  EXPECT_EQ(ProposedVictoryTarget(GameTypeBase), 10);
  EXPECT_EQ(ProposedVictoryTarget(GameTypeStaedteRitter), 13);
  // A number that is neither game type has no proposal and gives 0.
  EXPECT_EQ(ProposedVictoryTarget(7), 0);
}

TEST(NewGame, StartingPiecesByGameType) {
  struct Case {
    std::int16_t gameType;
    int settlements, cities;
  };
  for (const Case c : {Case{GameTypeBase, 2, 0}, Case{GameTypeStaedteRitter, 1, 1}}) {
    // Apart from the name and the last field, each value differs from the expected one, so a field
    // that SetStartingPieces forgets fails the comparison.
    PlayerRecord p{"Ada", 5, 4, Yes, Yes, Yes, Yes, Yes, 3, Yes, Yes};
    SetStartingPieces(p, c.gameType);
    // The casts are needed because braces do not allow narrowing from int to int16_t.
    const PlayerRecord expected{"Ada",
                                static_cast<std::int16_t>(c.settlements),
                                static_cast<std::int16_t>(c.cities),
                                No,
                                No,
                                No,
                                No,
                                No,
                                0,
                                No,
                                Yes};
    EXPECT_EQ(p, expected) << c.gameType;
  }
}

TEST(NewGame, ChoiceReplacesTheGamePartAndKeepsTheRest) {
  struct Case {
    std::int16_t chosenType;  // 0: no option chosen
    std::int16_t gameType;
    int settlements, cities;
  };
  // In the third row no type is chosen, so the type set by runningGame stays and its starting
  // pieces, 1 and 1, apply.
  for (const Case c : {Case{GameTypeBase, GameTypeBase, 2, 0},
                       Case{GameTypeStaedteRitter, GameTypeStaedteRitter, 1, 1},
                       Case{0, GameTypeStaedteRitter, 1, 1}}) {
    GameState s = runningGame();
    const GameState before = s;
    NewGameChoice choice;
    choice.PlayerCount = 3;
    choice.GameType = c.chosenType;
    // Names counts from 0 and Players from 1, so "Anna " goes to slot 1 with its blank kept. The
    // empty name replaces "alt2", while entries past PlayerCount are not used and slots 4 to 6
    // keep their old names.
    choice.Names = {"Anna ", "", "Cy", "ignored", "ignored", "ignored"};
    // The target is taken as chosen, although 2 is below the proposal for either type.
    choice.VictoryTarget = 2;
    choice.SeefahrerGame = 1;
    choice.GameInfo = {"Titel", "Info"};
    ApplyNewGameChoice(s, choice);
    StartNewGamePlayersAndClock(s);

    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.GameType, c.gameType);
    EXPECT_EQ(s.VictoryTarget, 2);
    EXPECT_EQ(s.SeefahrerGame, 1);
    EXPECT_EQ(s.ScenarioGame, 0);
    EXPECT_EQ(s.GameInfo, (GameInfoRecord{"Titel", "Info"}));
    EXPECT_EQ(s.DiceEntryStep, StepBlackDie);
    EXPECT_EQ(s.ClockRunning, Yes);
    EXPECT_EQ(s.ClockSeconds, (std::array<std::int16_t, 2>{0, 0}));
    // The loops start at 1 because element 0 is not cleared; it is checked further down.
    for (int sum = 1; sum <= 12; ++sum) EXPECT_EQ(s.SumCounts[sum], 0) << sum;
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(s.EventCounts[e], 0) << e;
    const char* names[] = {"", "Anna ", "", "Cy", "alt4", "alt5", "alt6"};
    for (int slot = 1; slot <= 6; ++slot) {
      const PlayerRecord& p = s.Players[slot];
      EXPECT_EQ(p.Name, names[slot]) << slot;
      EXPECT_EQ(p.Active, yesNo(slot <= 3)) << slot;
      // All six slots get the starting pieces, also the three that do not take part.
      EXPECT_EQ(p.Settlements, c.settlements) << slot;
      EXPECT_EQ(p.Cities, c.cities) << slot;
      EXPECT_EQ(p.Merchant, No) << slot;
      // Points and type number happen to agree: type 2 starts with two settlements, 2 points, and
      // type 3 with a settlement and a city, 1 + 2 = 3.
      EXPECT_EQ(s.VictoryPoints[slot], c.gameType) << slot;
    }
    // What a new game leaves as it was.
    EXPECT_EQ(s.ThrowHistory, before.ThrowHistory);
    EXPECT_EQ(s.SumCounts[0], 5);
    EXPECT_EQ(s.EventCounts[0], 5);
    EXPECT_EQ(s.CurrentBlackDie, 3);
    EXPECT_EQ(s.WinnerMode, Yes);
    EXPECT_EQ(s.StandingsView, StandingsViewCounts);
    EXPECT_EQ(s.BackgroundSet, BackgroundStaedteRitter);
  }
}

}  // namespace
}  // namespace kolva
