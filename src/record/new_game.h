// The new game's reset of the game record, and the pieces every player starts with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "record/game_state.h"

namespace kolva {

// The victory target proposed for a game type: 10 for the base game, 13 for "Staedte & Ritter",
// 0 for any other value, which proposes none.
std::int16_t ProposedVictoryTarget(std::int16_t gameType);

// What the new-game dialog holds when Start is pressed.
struct NewGameChoice {
  int PlayerCount = 4;
  // GameTypeBase or GameTypeStaedteRitter; 0 when neither is chosen, which keeps the running
  // game's type.
  std::int16_t GameType = 0;
  // The names typed for slots 1..6; only those of the slots taking part are taken.
  std::array<std::string, 6> Names{};
  int VictoryTarget = 10;
  std::int16_t SeefahrerGame = 0;
  std::int16_t ScenarioGame = 0;
  GameInfoRecord GameInfo;
};

// The record's part of a new game before the background is chosen: the count, type, names and
// target, counters and points cleared, the dice entry at its first die, the marks and the game
// information. The throw history stays; with no throw counted nothing reads it.
void ApplyNewGameChoice(GameState& state, const NewGameChoice& choice);

// A slot's pieces at the start of a game of `gameType`: two settlements in the base game, one
// settlement and one city otherwise, no titles, no special points. Name and Active stay.
void SetStartingPieces(PlayerRecord& player, std::int16_t gameType);

// The record's part of a new game after the background: the slots up to PlayerCount take part,
// every slot gets its starting pieces, and the clock runs from 0.
void StartNewGamePlayersAndClock(GameState& state);

}  // namespace kolva
