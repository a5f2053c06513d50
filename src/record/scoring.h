// Victory points from the pieces and titles, the ten player actions and the route's release.
#pragma once

#include <optional>
#include <string>

#include "record/game_state.h"

namespace kolva {

// A refused action: the message box's text and title, shown with an OK button only.
struct ActionRefusal {
  std::string message;
  std::string title;
  bool operator==(const ActionRefusal&) const = default;
};

// Writes VictoryPoints(1..6) from Players, all six slots alike. The caller redraws the panels.
void ComputeVictoryPoints(GameState& state);

// Applies the action code in Selection to the player ActionPlayer; a refusal leaves the record
// unchanged. Neither recomputes the points nor redraws.
std::optional<ActionRefusal> ApplyPlayerAction(GameState& state);

// Every slot's VictoryPoints brought into 0..99. Nothing is redrawn.
void ClampVictoryPoints(GameState& state);

// A player's pieces at the start of a game: the given settlements and cities, no titles, no
// special points and no merchant. The name and whether the slot takes part stay.
void GiveStartingPieces(PlayerRecord& p, std::int16_t settlements, std::int16_t cities);

// The record's part of releasing the longest trade route: nobody holds it any more.
void ReleaseLongestTradeRoute(GameState& state);

// Direct corrections of the player data editor, which keep no exclusivity of titles.
// Plus: one more, never above the cap (a count above it becomes the cap).
std::int16_t CountPlus(std::int16_t count, std::int16_t cap);
// Minus: one less, never below 0.
std::int16_t CountMinus(std::int16_t count);
// True becomes false; any other value becomes true.
std::int16_t ToggleFlag(std::int16_t flag);
// A typed count: blanks around it, a sign, digits and a fraction after the decimal separator;
// the nearest whole number with halves to the even one. Nothing when the text is no number or
// the result lies outside -32768..32767.
std::optional<std::int16_t> ParseTypedCount(const std::string& text,
                                            const std::string& decimalSeparator);

}  // namespace kolva
