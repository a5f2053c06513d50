// Recording a throw and taking the newest one back, as changes of the game state.
#pragma once

#include <array>

#include "record/game_state.h"

namespace kolva {

struct RecordThrowResult {
  // False when the record is full (500 throws) or the dice lie outside their ranges.
  bool recorded = false;
  // The barbarians attack: a ship made the ship count a multiple of seven in a
  // "Städte & Ritter" game with the attack window switched on.
  bool barbarianAttack = false;
  // imlW pictures for the main window's dice pictures 0..2; 0 keeps the picture shown.
  std::array<int, 3> dicePictures{};
};

// Counts the throw being entered, stores it in the history and starts the turn time again.
// DiceEntryStep returns to 0 on every path. The window side shows the dice pictures, redraws
// the chart and then shows the attack or enables the main window.
RecordThrowResult RecordThrow(GameState& s);

// Takes the throw in slot ThrowCount out of the history and the counters. With no throw
// recorded the empty slot 0 is taken, which can only lower EventCounts(0).
void UndoLastThrow(GameState& s);

// The sum of SumCounts(2..12), wide enough for counters loaded from a damaged file.
int CountedThrows(const GameState& s);

}  // namespace kolva
