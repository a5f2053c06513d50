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

// The record's part of releasing the longest trade route: nobody holds it any more.
void ReleaseLongestTradeRoute(GameState& state);

}  // namespace kolva
