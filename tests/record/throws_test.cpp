// Recording and undoing throws: counters, history, the limit and the barbarian test.
#include "record/throws.h"

#include <gtest/gtest.h>

using namespace kolva;

namespace {

// Exercises the recording, undoing, entering and random drawing of throws directly on a GameState,
// with no window involved. A test sets up a state, usually puts dice into its current fields and
// records them, then compares the counters per sum and per outcome, the history, the entry step
// and the turn clock. History slots count from 1, and the number of throws follows from the sum
// counters. A test can therefore imitate a damaged saved game by writing counters alone, and undo
// then works on the slot that their total points to.
GameState game(std::int16_t type, bool barbarians = true) {
  GameState s;
  s.GameType = type;
  s.BarbarianWindowEnabled = yesNo(barbarians);
  return s;
}

// RecordThrow is given only the state, so the dice must be in its current fields before the call.
RecordThrowResult throwDice(GameState& s, int black, int red, int event) {
  s.CurrentBlackDie = black;
  s.CurrentRedDie = red;
  s.CurrentEventDie = event;
  return RecordThrow(s);
}

}  // namespace

// Recording resets the turn clock from 95 to 0 and the entry step to the black die, while the game
// clock keeps its 400 seconds.
TEST(RecordThrow, CountsStoresAndShowsTheThrow) {
  GameState s = game(GameTypeStaedteRitter);
  s.DiceEntryStep = StepEventDie;
  s.ClockSeconds[ClockTurn] = 95;
  s.ClockSeconds[ClockGame] = 400;
  const RecordThrowResult r = throwDice(s, 4, 2, EventScience);
  EXPECT_TRUE(r.recorded);
  EXPECT_FALSE(r.barbarianAttack);
  // Black faces are numbered 6 above the red ones and event outcomes start after 12: black 4 gives
  // 10, red 2 stays 2, outcome 3 gives 15.
  EXPECT_EQ(r.dicePictures, (std::array<int, 3>{10, 2, 15}));
  EXPECT_EQ(s.SumCounts[6], 1);
  EXPECT_EQ(s.EventCounts[EventScience], 1);
  EXPECT_EQ(s.ThrowCount, 1);
  EXPECT_EQ(s.ThrowHistory[1], (ThrowRecord{4, 2, 3}));
  EXPECT_EQ(s.DiceEntryStep, StepBlackDie);
  EXPECT_EQ(s.ClockSeconds[ClockTurn], 0);
  EXPECT_EQ(s.ClockSeconds[ClockGame], 400);
  // The throw being entered is left for the next entry to overwrite.
  EXPECT_EQ(s.CurrentBlackDie, 4);
}

TEST(RecordThrow, BaseGameWithoutEventDieCountsInElementZero) {
  GameState s = game(GameTypeBase);
  const RecordThrowResult r = throwDice(s, 6, 6, EventNone);
  EXPECT_TRUE(r.recorded);
  EXPECT_EQ(r.dicePictures, (std::array<int, 3>{12, 6, 0}));
  EXPECT_EQ(s.EventCounts[EventNone], 1);
  EXPECT_EQ(s.SumCounts[12], 1);
  EXPECT_EQ(s.ThrowHistory[1], (ThrowRecord{6, 6, 0}));
}

// An unknown game type affects only the pictures, which all stay 0; the throw itself is still
// counted.
TEST(RecordThrow, UnknownGameTypeChangesNoPicture) {
  GameState s = game(5);
  EXPECT_EQ(throwDice(s, 1, 2, EventShip).dicePictures, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(s.ThrowCount, 1);
}

TEST(RecordThrow, EverySeventhShipBringsTheBarbarians) {
  GameState s = game(GameTypeStaedteRitter);
  for (int ship = 1; ship <= 14; ++ship) {
    // Gates between the ships count nothing towards the barbarians.
    EXPECT_FALSE(throwDice(s, 2, 3, EventTrade).barbarianAttack);
    // The attack depends on the ship counter being a multiple of seven, not on the number of
    // throws: the 7th ship here is already the 14th throw.
    EXPECT_EQ(throwDice(s, 3, 4, EventShip).barbarianAttack, ship == 7 || ship == 14)
        << "ship " << ship;
  }
  EXPECT_EQ(s.EventCounts[EventShip], 14);
}

// Undo takes the ship counter from 7 back to 6, so the next ship is the seventh once more. An
// attack tracked apart from that counter would be missed here.
TEST(RecordThrow, SeventhShipUndoneAndThrownAgainBringsThemAgain) {
  GameState s = game(GameTypeStaedteRitter);
  for (int i = 0; i < 6; ++i) throwDice(s, 1, 1, EventShip);
  EXPECT_TRUE(throwDice(s, 5, 5, EventShip).barbarianAttack);
  UndoLastThrow(s);
  EXPECT_EQ(s.EventCounts[EventShip], 6);
  EXPECT_TRUE(throwDice(s, 5, 5, EventShip).barbarianAttack);
}

TEST(RecordThrow, NoBarbariansInTheBaseGameOrWhenSwitchedOff) {
  struct Case {
    std::int16_t type;
    bool enabled;
  };
  for (Case c : {Case{GameTypeBase, true}, Case{GameTypeStaedteRitter, false}}) {
    GameState s = game(c.type, c.enabled);
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(throwDice(s, 1, 2, EventShip).barbarianAttack);
    EXPECT_EQ(s.EventCounts[EventShip], 14);
  }
}

TEST(RecordThrow, The501stThrowIsNotRecorded) {
  GameState s = game(GameTypeStaedteRitter);
  // The dice vary with i so that many sums and outcomes are filled: i = 7 gives black 2, red 2 and
  // event 4. All of them lie within their ranges, so each throw counts and the history is full
  // after slot 500.
  for (int i = 0; i < 500; ++i) throwDice(s, 1 + i % 6, 1 + i / 6 % 6, 1 + i % 4);
  ASSERT_EQ(s.ThrowCount, 500);
  // Copied once the history is full, so the comparisons below show that the refused throw left
  // counters and history alone. The entry step still returns to the black die, but the turn clock
  // keeps its 12 seconds.
  const GameState before = s;
  s.DiceEntryStep = StepEventDie;
  s.ClockSeconds[ClockTurn] = 12;
  const RecordThrowResult r = throwDice(s, 3, 4, EventShip);
  EXPECT_FALSE(r.recorded);
  EXPECT_FALSE(r.barbarianAttack);
  EXPECT_EQ(r.dicePictures, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(s.DiceEntryStep, StepBlackDie);
  EXPECT_EQ(s.ClockSeconds[ClockTurn], 12);
  EXPECT_EQ(s.SumCounts, before.SumCounts);
  EXPECT_EQ(s.EventCounts, before.EventCounts);
  EXPECT_EQ(s.ThrowHistory, before.ThrowHistory);
  EXPECT_EQ(s.ThrowCount, 500);
}

TEST(RecordThrow, LoadedCountersAtTheLimitRefuseToo) {
  GameState s = game(GameTypeBase);
  s.SumCounts[7] = 30000;  // a damaged file: more than the history can hold
  EXPECT_FALSE(throwDice(s, 3, 4, EventNone).recorded);
  EXPECT_EQ(s.SumCounts[7], 30000);
}

// The count is the plain total of the sum counters: -3 for sum 2 plus the new 1 for sum 7 gives
// -2. The throw is counted although no history slot belongs to such a number.
TEST(RecordThrow, NegativeLoadedCountersNeverIndexOutsideTheHistory) {
  GameState s = game(GameTypeBase);
  s.SumCounts[2] = -3;
  EXPECT_TRUE(throwDice(s, 3, 4, EventNone).recorded);
  EXPECT_EQ(s.SumCounts[7], 1);
  EXPECT_EQ(s.ThrowCount, -2);
}

// Each call breaks one bound: black below 1, red above 6, event above 4. A refused throw must
// leave the counters per sum and per outcome at zero.
TEST(RecordThrow, DiceOutsideTheirRangesAreRefused) {
  GameState s = game(GameTypeStaedteRitter);
  EXPECT_FALSE(throwDice(s, 0, 4, EventShip).recorded);
  EXPECT_FALSE(throwDice(s, 3, 7, EventShip).recorded);
  EXPECT_FALSE(throwDice(s, 3, 4, 5).recorded);
  EXPECT_EQ(CountedThrows(s), 0);
  EXPECT_EQ(s.EventCounts, (std::array<std::int16_t, 5>{}));
}

// With a count of 0, undo lowers only the counter of outcome 0, from 2 to 1 to 0, and the third
// call leaves it at 0 instead of going negative.
TEST(UndoLastThrow, WithNoThrowOnlyElementZeroCanChange) {
  GameState s = game(GameTypeBase);
  s.EventCounts[EventNone] = 2;
  UndoLastThrow(s);
  EXPECT_EQ(s.EventCounts, (std::array<std::int16_t, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(s.SumCounts, (std::array<std::int16_t, 13>{}));
  UndoLastThrow(s);
  UndoLastThrow(s);
  EXPECT_EQ(s.EventCounts[EventNone], 0);
  EXPECT_EQ(s.ThrowCount, 0);
}

// The sums are 3, 7 and 11, so each throw has its own counter and a wrong undo order would show.
// Undo empties the slots it takes back and leaves the turn clock at 7.
TEST(UndoLastThrow, ThreeThrowsThenTwoUndosLeaveTheFirst) {
  GameState s = game(GameTypeStaedteRitter);
  throwDice(s, 1, 2, EventPolitics);
  throwDice(s, 3, 4, EventShip);
  throwDice(s, 6, 5, EventShip);
  s.ClockSeconds[ClockTurn] = 7;
  UndoLastThrow(s);
  UndoLastThrow(s);
  EXPECT_EQ(s.ThrowCount, 1);
  EXPECT_EQ(s.ThrowHistory[1], (ThrowRecord{1, 2, 1}));
  EXPECT_EQ(s.ThrowHistory[2], ThrowRecord{});
  EXPECT_EQ(s.ThrowHistory[3], ThrowRecord{});
  EXPECT_EQ(s.SumCounts[3], 1);
  EXPECT_EQ(s.SumCounts[7], 0);
  EXPECT_EQ(s.SumCounts[11], 0);
  EXPECT_EQ(s.EventCounts, (std::array<std::int16_t, 5>{0, 1, 0, 0, 0}));
  EXPECT_EQ(s.ClockSeconds[ClockTurn], 7);
}

TEST(UndoLastThrow, DamagedSlotChangesNoCounterButIsEmptied) {
  GameState s = game(GameTypeStaedteRitter);
  // A total of 2 makes slot 2 the last throw. Its values must be checked before they are used as
  // indexes; the slot is emptied even though no counter can be lowered.
  s.SumCounts[7] = 2;
  s.EventCounts[EventShip] = 2;
  s.ThrowHistory[2] = ThrowRecord{9, 9, 7};  // sum 18, outcome 7: both outside their tables
  UndoLastThrow(s);
  EXPECT_EQ(s.SumCounts[7], 2);
  EXPECT_EQ(s.EventCounts[EventShip], 2);
  EXPECT_EQ(s.ThrowHistory[2], ThrowRecord{});
}

TEST(UndoLastThrow, CounterAtTheLowestValueBecomesZeroNotTheHighest) {
  GameState s = game(GameTypeStaedteRitter);
  // Counters of a damaged file that add up to one throw, whose sum and outcome stand at -32768.
  s.SumCounts[7] = -32768;
  // The total is -32768 + 32767 + 2 = 1, which selects slot 1 with sum 7. Taking one from -32768
  // would wrap to 32767 in 16 bits, so the counter is expected to become 0.
  s.SumCounts[6] = 32767;
  s.SumCounts[5] = 2;
  s.EventCounts[EventTrade] = -32768;
  s.ThrowHistory[1] = ThrowRecord{3, 4, EventTrade};
  UndoLastThrow(s);
  EXPECT_EQ(s.SumCounts[7], 0);
  EXPECT_EQ(s.EventCounts[EventTrade], 0);
  EXPECT_EQ(s.ThrowHistory[1], ThrowRecord{});
}

// A count of 600 points past the last slot, 500. Undo then changes nothing, neither the counter
// nor the filled slot 500.
TEST(UndoLastThrow, CountersBeyondTheHistoryReadNoSlot) {
  GameState s = game(GameTypeBase);
  s.SumCounts[8] = 600;
  s.ThrowHistory[500] = ThrowRecord{4, 4, 0};
  UndoLastThrow(s);
  EXPECT_EQ(s.SumCounts[8], 600);
  EXPECT_EQ(s.ThrowHistory[500], (ThrowRecord{4, 4, 0}));
}

// A preset black die skips the first step and clears the old red 5. Keys then count only at their
// own step: the hotkey is ignored while the red die is awaited, and a digit while the event die
// is.
TEST(DiceEntry, PresetBlackDieThenRedDigitThenHotkey) {
  GameState s = game(GameTypeStaedteRitter);
  s.EventHotkeys = {0, 'P', 'H', 'W', 'B'};
  s.CurrentRedDie = 5;
  EXPECT_EQ(StartDiceEntry(s, 4).chosenPictures, (std::array<int, 3>{10, 17, 19}));
  EXPECT_EQ(s.DiceEntryStep, StepRedDie);
  EXPECT_EQ(s.CurrentRedDie, 0);
  EXPECT_FALSE(DiceEntryKeyUp(s, 'W').recordNow);  // too early
  EXPECT_EQ(DiceEntryKeyUp(s, '2').chosenPictures, (std::array<int, 3>{0, 2, 0}));
  EXPECT_EQ(DiceEntryKeyUp(s, '6').chosenPictures, (std::array<int, 3>{}));  // a third digit
  const DiceEntryChange c = DiceEntryKeyUp(s, 'W');
  EXPECT_TRUE(c.recordNow);
  EXPECT_EQ(c.chosenPictures, (std::array<int, 3>{0, 0, 15}));
  EXPECT_EQ(s.CurrentBlackDie, 4);
  EXPECT_EQ(s.CurrentRedDie, 2);
  EXPECT_EQ(s.CurrentEventDie, EventScience);
}

TEST(DiceEntry, EqualHotkeysGiveTheHighestOutcome) {
  GameState s = game(GameTypeStaedteRitter);
  // Outcomes 1 and 3 share the key X, and the higher one, 3, must win.
  s.EventHotkeys = {0, 'X', 'H', 'X', 'B'};
  s.DiceEntryStep = StepEventDie;
  EXPECT_TRUE(DiceEntryKeyUp(s, 'X').recordNow);
  EXPECT_EQ(s.CurrentEventDie, EventScience);
}

TEST(DiceEntry, CompleteByGameType) {
  struct Case {
    std::int16_t type;
    int black, red, event;
    bool complete;
  } cases[] = {{GameTypeBase, 1, 2, 0, true},
               {GameTypeBase, 1, 0, 0, false},
               {GameTypeStaedteRitter, 1, 2, 0, false},
               {GameTypeStaedteRitter, 1, 2, 4, true},
               {GameTypeStaedteRitter, 0, 2, 4, false}};
  for (const Case& c : cases) {
    GameState s = game(c.type);
    s.CurrentBlackDie = c.black;
    s.CurrentRedDie = c.red;
    s.CurrentEventDie = c.event;
    EXPECT_EQ(DiceEntryComplete(s), c.complete) << c.type << c.black << c.red << c.event;
  }
}

// The six-sided dice follow the whole part of r * 6, plus 1: 0.1666 gives 1 and 0.1667 gives 2.
// The menu's event die is drawn the same way with 4, 5 and 6 all counting as outcome 4, while the
// mouse's event die has four equal parts: 0.49 gives 3 from the menu but 2 from the mouse.
TEST(RandomThrow, NumbersMapToDice) {
  struct Case {
    double r;
    int six, menuEvent, mouseEvent;
  } cases[] = {{0.0, 1, 1, 1},  {0.1666, 1, 1, 1}, {0.1667, 2, 2, 1},
               {0.25, 2, 2, 2}, {0.49, 3, 3, 2},   {0.5, 4, 4, 3},
               {0.75, 5, 4, 4}, {0.8334, 6, 4, 4}, {0.9999999, 6, 4, 4}};
  for (const Case& c : cases) {
    GameState s = game(GameTypeBase);
    DrawMenuThrow(s, c.r, c.r, c.r);
    EXPECT_EQ(s.CurrentBlackDie, c.six) << c.r;
    EXPECT_EQ(s.CurrentRedDie, c.six) << c.r;
    EXPECT_EQ(s.CurrentEventDie, c.menuEvent) << c.r;
    // The fixed 0.0 for red must give 1 whatever r is, which shows that each die uses its own
    // number.
    DrawMouseThrow(s, c.r, 0.0, c.r);
    EXPECT_EQ(s.CurrentBlackDie, c.six) << c.r;
    EXPECT_EQ(s.CurrentRedDie, 1) << c.r;
    EXPECT_EQ(s.CurrentEventDie, c.mouseEvent) << c.r;
  }
}
