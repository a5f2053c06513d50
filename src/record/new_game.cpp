// The new game's reset of the game record, and the pieces every player starts with.
#include "record/new_game.h"

#include <algorithm>

#include "record/scoring.h"

namespace kolva {

std::int16_t ProposedVictoryTarget(std::int16_t gameType) {
  if (gameType == GameTypeBase) return 10;
  if (gameType == GameTypeStaedteRitter) return 13;
  return 0;
}

void ApplyNewGameChoice(GameState& s, const NewGameChoice& c) {
  // Keeps the count within slots 1..6, since the loops here and in StartNewGamePlayersAndClock
  // index Players by it.
  s.PlayerCount = static_cast<std::int16_t>(std::clamp(c.PlayerCount, 0, 6));
  if (c.GameType == GameTypeBase || c.GameType == GameTypeStaedteRitter) s.GameType = c.GameType;
  for (int slot = 1; slot <= s.PlayerCount; ++slot)
    s.Players[slot].Name = c.Names[static_cast<std::size_t>(slot - 1)];
  s.VictoryTarget = static_cast<std::int16_t>(c.VictoryTarget);
  for (int sum = 1; sum <= 12; ++sum) s.SumCounts[sum] = 0;
  for (int e = 1; e <= 4; ++e) s.EventCounts[e] = 0;
  // Uses the type settled above, not the choice, which may be 0. The type's number serves as the
  // starting points: 2 for the base game, 3 for the other, in unused slots too.
  for (int slot = 1; slot <= 6; ++slot) s.VictoryPoints[slot] = s.GameType;
  s.DiceEntryStep = StepBlackDie;
  s.SeefahrerGame = c.SeefahrerGame;
  s.ScenarioGame = c.ScenarioGame;
  s.GameInfo = c.GameInfo;
}

void SetStartingPieces(PlayerRecord& p, std::int16_t gameType) {
  const bool base = gameType == GameTypeBase;
  GiveStartingPieces(p, base ? 2 : 1, base ? 0 : 1);
}

// Relies on PlayerCount and GameType, so ApplyNewGameChoice must run first. With four players,
// slots 1..4 become active and 5 and 6 inactive.
void StartNewGamePlayersAndClock(GameState& s) {
  for (int slot = 1; slot <= 6; ++slot) {
    PlayerRecord& p = s.Players[slot];
    p.Active = yesNo(slot <= s.PlayerCount);
    SetStartingPieces(p, s.GameType);
  }
  s.ClockRunning = Yes;
  s.ClockSeconds[ClockGame] = 0;
  s.ClockSeconds[ClockTurn] = 0;
}

}  // namespace kolva
