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

// The throw being entered in the dice entry dialog. Pictures are imlW numbers for the
// dialog's chosen dice picGewurfelt(0..2); 0 leaves a picture as it is.
struct DiceEntryChange {
  std::array<int, 3> chosenPictures{};
  // An event hotkey completed the throw: it is to be recorded at once, without OK.
  bool recordNow = false;
};

// A fresh entry (presetBlackDie 0) or one with the black die preset by a main-row digit
// 1..6; returns the pictures of all three chosen dice.
DiceEntryChange StartDiceEntry(GameState& s, int presetBlackDie);
// A face released: row 0 black, 1 red, 2 event; index from 0. The step stays.
DiceEntryChange DiceEntryFace(GameState& s, int row, int index);
// A key released in the dialog, by key code; modifiers are not looked at.
DiceEntryChange DiceEntryKeyUp(GameState& s, int keyCode);
// OK is enabled once both number dice and, outside the base game, the event die are chosen.
bool DiceEntryComplete(const GameState& s);

// A die from the next random number r, 0 <= r < 1: the whole part of r * faces + 1.
int RandomDie(double r, int faces);
// The random throw of the menu: the ship comes with chance 1/2 (4, 5 and 6 of six).
void DrawMenuThrow(GameState& s, double rBlack, double rRed, double rEvent);
// The random throw of the dice pictures' right button: each event outcome with chance 1/4.
void DrawMouseThrow(GameState& s, double rBlack, double rRed, double rEvent);

// The sum of SumCounts(2..12), wide enough for counters loaded from a damaged file.
int CountedThrows(const GameState& s);

}  // namespace kolva
