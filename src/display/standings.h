// The standings: the ranking with shared places, the table's cells by view, heading, pictures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

constexpr Colour StandingsBlack{0, 0, 0};
constexpr Colour StandingsGrey{100, 100, 100};

struct StandingsEntry {
  PlayerRecord player;  // a copy, so each row shows its own player's cells
  int slot = 0;
  std::int16_t points = 0;  // 0 for a slot that does not take part
  int place = 0;
};

// All six slots, sorted by points, descending and stable; the table shows the first
// PlayerCount of them.
std::array<StandingsEntry, 6> RankStandings(const GameState& state);

// Clears the table and draws one row per player taking part.
void DrawStandingsTable(const GameState& state, const std::array<StandingsEntry, 6>& ranking,
                        Canvas& canvas);

// The winner's name and text 88 in winner mode, else text 87.
std::string StandingsHeading(const GameState& state, const std::array<StandingsEntry, 6>& ranking);

// The icon of each of the eight category pictures (0: hidden) by game type; nothing for a game
// type that is neither, so the pictures stay as they were.
std::optional<std::array<int, 8>> StandingsSymbols(std::int16_t gameType);

}  // namespace kolva
