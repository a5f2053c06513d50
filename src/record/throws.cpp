// Recording a throw and taking the newest one back, as changes of the game state.
#include "record/throws.h"

#include <algorithm>
#include <limits>

namespace kolva {

namespace {

// Turns dice into recorded throws and takes them back, working on the shared GameState. The entry
// functions and the two random draws fill CurrentBlackDie, CurrentRedDie and CurrentEventDie;
// RecordThrow then checks these three and writes the counters and the history. ThrowCount is
// recomputed from SumCounts instead of being counted on its own, so that RecordThrow and
// UndoLastThrow agree on which history slot is the newest. Counters are clamped to 16 bits when
// stored, so they cannot wrap.
std::int16_t saturated(int v) {
  return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// Eleven counters of at most 32767 add up to 360437, which is why the total is an int and is
// clamped only when stored in ThrowCount.
int CountedThrows(const GameState& s) {
  int total = 0;
  for (int k = 2; k <= 12; ++k) total += s.SumCounts[k];
  return total;
}

RecordThrowResult RecordThrow(GameState& s) {
  RecordThrowResult r;
  s.DiceEntryStep = StepBlackDie;
  const int sum = s.CurrentBlackDie + s.CurrentRedDie;
  // The callers keep the dice in range; a throw that is not must not reach the history.
  const bool valid = s.CurrentBlackDie >= 1 && s.CurrentBlackDie <= 6 && s.CurrentRedDie >= 1 &&
                     s.CurrentRedDie <= 6 && s.CurrentEventDie >= EventNone &&
                     s.CurrentEventDie <= EventShip;
  // Nothing but the entry step has changed up to here, so a refused throw leaves counters and
  // history alone. Below this line sum is 2..12 and the event die is a valid index.
  if (CountedThrows(s) >= MaxThrows || !valid) return r;

  r.recorded = true;
  s.SumCounts[sum] = saturated(s.SumCounts[sum] + 1);
  s.EventCounts[s.CurrentEventDie] = saturated(s.EventCounts[s.CurrentEventDie] + 1);
  // Picture numbers follow from the dice: black 3 gives 9, red 3 gives 3, the ship (4) gives 16.
  // Other game types leave all three at 0.
  if (s.GameType == GameTypeBase || s.GameType == GameTypeStaedteRitter) {
    r.dicePictures[0] = s.CurrentBlackDie + 6;
    r.dicePictures[1] = s.CurrentRedDie;
    if (s.GameType == GameTypeStaedteRitter) r.dicePictures[2] = s.CurrentEventDie + 12;
  }
  // The counters already include this throw, so with three throws before it the recount gives slot
  // 4. Slots in use start at 1.
  s.ThrowCount = saturated(CountedThrows(s));
  // Negative counters from a damaged file would put the slot outside the history.
  if (s.ThrowCount >= 1 && s.ThrowCount <= MaxThrows)
    s.ThrowHistory[s.ThrowCount] = ThrowRecord{static_cast<std::int16_t>(s.CurrentBlackDie),
                                               static_cast<std::int16_t>(s.CurrentRedDie),
                                               static_cast<std::int16_t>(s.CurrentEventDie)};
  // The count includes the ship just thrown, so the 7th and 14th ship attack. Testing the current
  // die keeps a later throw without a ship from attacking again while the count stands at 7.
  const int ships = s.EventCounts[EventShip];
  r.barbarianAttack = s.CurrentEventDie == EventShip && ships % 7 == 0 && ships > 0 &&
                      s.GameType == GameTypeStaedteRitter && isSet(s.BarbarianWindowEnabled);
  s.ClockSeconds[ClockTurn] = 0;
  return r;
}

// With a 3, a 4 and a ship in slot 5, SumCounts[7] and EventCounts[4] each drop by one, slot 5 is
// emptied and ThrowCount becomes 4. The turn clock is not put back.
void UndoLastThrow(GameState& s) {
  const int t = CountedThrows(s);
  s.ThrowCount = saturated(t);
  // Counters loaded from a damaged file may claim throws the history cannot hold.
  if (t < 0 || t > MaxThrows) return;
  ThrowRecord& slot = s.ThrowHistory[t];
  const int sum = slot.BlackDie + slot.RedDie;
  // Taken one off in int, so that a damaged file's -32768 cannot wrap round to 32767.
  const auto lessOne = [](std::int16_t count) {
    return static_cast<std::int16_t>(std::max(count - 1, 0));
  };
  if (sum >= 0 && sum <= 12) s.SumCounts[sum] = lessOne(s.SumCounts[sum]);
  const int e = slot.EventDie;
  if (e >= EventNone && e <= EventShip) s.EventCounts[e] = lessOne(s.EventCounts[e]);
  // slot refers into the history itself, so it may be cleared only after its dice have been read.
  slot = ThrowRecord{};
  s.ThrowCount = saturated(CountedThrows(s));
}

DiceEntryChange StartDiceEntry(GameState& s, int presetBlackDie) {
  DiceEntryChange c;
  if (presetBlackDie >= 1 && presetBlackDie <= 6) {
    s.DiceEntryStep = StepRedDie;
    s.CurrentBlackDie = presetBlackDie;
    c.chosenPictures = {6 + presetBlackDie, 17, 19};
  } else {
    s.CurrentBlackDie = 0;
    c.chosenPictures = {18, 17, 19};
  }
  s.CurrentRedDie = 0;
  s.CurrentEventDie = 0;
  return c;
}

// Row 0 with index 2 means black 3 and picture 9; row 2 with index 3 means the ship and picture
// 16. Any other row or index changes nothing.
DiceEntryChange DiceEntryFace(GameState& s, int row, int index) {
  DiceEntryChange c;
  if (row == 0 && index >= 0 && index <= 5) {
    c.chosenPictures[0] = index + 7;
    s.CurrentBlackDie = index + 1;
  } else if (row == 1 && index >= 0 && index <= 5) {
    c.chosenPictures[1] = index + 1;
    s.CurrentRedDie = index + 1;
  } else if (row == 2 && index >= 0 && index <= 3) {
    c.chosenPictures[2] = index + 13;
    s.CurrentEventDie = index + 1;
  }
  return c;
}

DiceEntryChange DiceEntryKeyUp(GameState& s, int keyCode) {
  DiceEntryChange c;
  if (keyCode >= '1' && keyCode <= '6') {
    // The red die is tested first, so one key sets one die at most.
    if (s.DiceEntryStep == StepRedDie) {
      s.DiceEntryStep = StepEventDie;
      s.CurrentRedDie = keyCode - '0';
      c.chosenPictures[1] = s.CurrentRedDie;
    } else if (s.DiceEntryStep == StepBlackDie) {
      s.DiceEntryStep = StepRedDie;
      s.CurrentBlackDie = keyCode - '0';
      c.chosenPictures[0] = 6 + s.CurrentBlackDie;
    }
    // Digits 1 to 6 end here even when no number die is waiting, so they are not compared with the
    // event hotkeys.
    return c;
  }
  if (s.DiceEntryStep != StepEventDie) return c;
  // With equal hotkeys the highest outcome wins.
  bool matched = false;
  for (int i = EventPolitics; i <= EventShip; ++i)
    if (s.EventHotkeys[i] == keyCode) {
      s.CurrentEventDie = i;
      matched = true;
    }
  if (matched) {
    c.chosenPictures[2] = 12 + s.CurrentEventDie;
    c.recordNow = true;
  }
  return c;
}

// Relies on StartDiceEntry having set the dice not yet chosen to 0.
bool DiceEntryComplete(const GameState& s) {
  return s.CurrentBlackDie > 0 && s.CurrentRedDie > 0 &&
         (s.CurrentEventDie > 0 || s.GameType == GameTypeBase);
}

// With six faces, r = 0 gives 1 and r = 0.5 gives 4; the clamp would turn an r of 1 into 6 instead
// of 7.
int RandomDie(double r, int faces) { return std::clamp(static_cast<int>(r * faces + 1), 1, faces); }

void DrawMenuThrow(GameState& s, double rBlack, double rRed, double rEvent) {
  s.CurrentBlackDie = RandomDie(rBlack, 6);
  s.CurrentRedDie = RandomDie(rRed, 6);
  s.CurrentEventDie = std::min(RandomDie(rEvent, 6), static_cast<int>(EventShip));
}

void DrawMouseThrow(GameState& s, double rBlack, double rRed, double rEvent) {
  s.CurrentBlackDie = RandomDie(rBlack, 6);
  s.CurrentRedDie = RandomDie(rRed, 6);
  s.CurrentEventDie = RandomDie(rEvent, 4);
}

}  // namespace kolva
