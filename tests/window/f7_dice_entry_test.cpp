// The dice entry dialog driven by real key and mouse releases.
#include "window/f7_dice_entry.h"

#include <gtest/gtest.h>

#include <QTest>
#include <variant>

#include "throws_fixture.h"

namespace kolva {
namespace {

// Plays short scripts of key strokes and mouse releases into the dice entry dialog, then compares
// the game state, the dialog's controls and the main window's enabling with what the script should
// leave behind. An Input holds either a Key or a Face, and send() turns it into events for the
// dialog or for one of its pictures. The large table runs through one loop, while the later tests
// look at layout, reopening and closing. Tests build their own ThrowsFixture, so no dice carry
// over, and the dialog has to be open before input is sent.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// One mouse release on a dice picture. The index counts from 0 while dice values count from 1, so
// Face{0, 5} chooses black 6 and Face{2, 2} chooses event 3.
struct Face {
  int row;  // 0 black, 1 red, 2 event
  int index;
  Qt::MouseButton button = Qt::LeftButton;
};
using Input = std::variant<Key, Face>;

// Key events go to the dialog itself, not to a child with the focus. A face gets a lone release
// with no press before it, because the release is what makes the choice.
void send(ThrowsFixture& f, const Input& in) {
  F7& f7 = f.f7();
  if (const Key* k = std::get_if<Key>(&in)) {
    QTest::keyPress(&f7, k->key, k->modifiers);
    QTest::keyRelease(&f7, k->key, k->modifiers);
    return;
  }
  const Face& face = std::get<Face>(in);
  // Any row other than 0 or 1 ends up at the event pictures. The index is not checked here, so a
  // table entry for that row must stay within 0 to 3.
  PictureArea* p = face.row == 0   ? f7.picSW[static_cast<std::size_t>(face.index)]
                   : face.row == 1 ? f7.picRW[static_cast<std::size_t>(face.index)]
                                   : f7.picEW[static_cast<std::size_t>(face.index)];
  QTest::mouseRelease(p, face.button, {}, QPoint(10, 10));
}

struct Case {
  const char* name;
  std::int16_t gameType;
  int preset;  // 0: opened by the left button on the dice pictures
  std::vector<Input> inputs;
  // Expected afterwards.
  int black, red, event;
  // The die that the next digit key sets. Mouse choices leave it alone: after Face{0, 1} it is
  // still StepBlackDie, so the digit 4 replaces the black 2 and moves the step on to StepRedDie.
  std::int16_t step;
  // Two number dice are enough in the base game; GameTypeStaedteRitter needs the event die too.
  // The button stays enabled after a throw has been recorded.
  bool okEnabled;
  bool recorded;
};

// In the first case 3 sets black and moves the step to red, 5 sets red and moves it to the event
// die, and B sets event 4 and records at once without OK. Recording closes the dialog and puts the
// step back to StepBlackDie.
const Case cases[] = {
    {"digits then the ship's hotkey",
     GameTypeStaedteRitter,
     0,
     {Key{Qt::Key_3}, Key{Qt::Key_5}, Key{Qt::Key_B}},
     3,
     5,
     4,
     StepBlackDie,
     true,
     true},
    {"the same keys in the base game",
     GameTypeBase,
     0,
     {Key{Qt::Key_3}, Key{Qt::Key_5}, Key{Qt::Key_B}},
     3,
     5,
     4,
     StepBlackDie,
     true,
     true},
    {"preset black die, then the red digit",
     GameTypeBase,
     4,
     {Key{Qt::Key_2}},
     4,
     2,
     0,
     StepEventDie,
     true,
     false},
    {"preset black die waits for the red", GameTypeBase, 4, {}, 4, 0, 0, StepRedDie, false, false},
    {"hotkey too early, 7 8 9 0 and the keypad ignored",
     GameTypeStaedteRitter,
     0,
     {Key{Qt::Key_B}, Key{Qt::Key_7}, Key{Qt::Key_8}, Key{Qt::Key_9}, Key{Qt::Key_0},
      Key{Qt::Key_3, Qt::KeypadModifier}, Key{Qt::Key_P}},
     0,
     0,
     0,
     StepBlackDie,
     false,
     false},
    {"hotkey after one digit ignored",
     GameTypeStaedteRitter,
     0,
     {Key{Qt::Key_6}, Key{Qt::Key_W}},
     6,
     0,
     0,
     StepRedDie,
     false,
     false},
    {"a third digit ignored",
     GameTypeStaedteRitter,
     0,
     {Key{Qt::Key_3}, Key{Qt::Key_5}, Key{Qt::Key_6}},
     3,
     5,
     0,
     StepEventDie,
     false,
     false},
    {"modifiers are not looked at",
     GameTypeBase,
     0,
     {Key{Qt::Key_2, Qt::ControlModifier}, Key{Qt::Key_1, Qt::AltModifier}},
     2,
     1,
     0,
     StepEventDie,
     true,
     false},
    {"mouse, then a digit replaces the black die",
     GameTypeStaedteRitter,
     0,
     {Face{0, 1}, Key{Qt::Key_4}},
     4,
     0,
     0,
     StepRedDie,
     false,
     false},
    {"all by mouse: OK waits for the event die",
     GameTypeStaedteRitter,
     0,
     {Face{0, 5}, Face{1, 0, Qt::RightButton}},
     6,
     1,
     0,
     StepBlackDie,
     false,
     false},
    {"all by mouse with the event die",
     GameTypeStaedteRitter,
     0,
     {Face{0, 5}, Face{1, 0}, Face{2, 2, Qt::MiddleButton}},
     6,
     1,
     3,
     StepBlackDie,
     true,
     false},
    {"base game: both number dice by mouse",
     GameTypeBase,
     0,
     {Face{1, 3}, Face{0, 2}},
     3,
     4,
     0,
     StepBlackDie,
     true,
     false},
    {"Enter records once OK is enabled",
     GameTypeStaedteRitter,
     0,
     {Face{0, 0}, Face{1, 1}, Key{Qt::Key_Return}, Face{2, 3}, Key{Qt::Key_Return}},
     1,
     2,
     4,
     StepBlackDie,
     true,
     true},
    {"Esc cancels and keeps the dice",
     GameTypeStaedteRitter,
     0,
     {Key{Qt::Key_2}, Key{Qt::Key_Escape}},
     2,
     0,
     0,
     StepBlackDie,
     false,
     false},
};

TEST(DiceEntryDialog, KeysAndFaces) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThrowsFixture f(c.gameType);
    if (c.preset == 0)
      QTest::mouseRelease(f.f1().picWurfel[0], Qt::LeftButton, {}, QPoint(5, 5));
    else
      f.program->OpenDiceEntry(c.preset);
    // A failed ASSERT leaves the whole test, so the cases after this one are not run either.
    ASSERT_TRUE(f.f7().isVisible());
    ASSERT_FALSE(f.f1().formEnabled());
    for (const Input& in : c.inputs) send(f, in);
    const GameState& s = *f.state;
    EXPECT_EQ(s.CurrentBlackDie, c.black);
    EXPECT_EQ(s.CurrentRedDie, c.red);
    EXPECT_EQ(s.CurrentEventDie, c.event);
    EXPECT_EQ(s.DiceEntryStep, c.step);
    EXPECT_EQ(f.f7().cmdOK->isEnabled(), c.okEnabled);
    // The empty check comes first because back() on an empty vector is undefined, and the preset
    // case without inputs gets here. Escape counts as the end of a script only in last place.
    const bool esc = !c.inputs.empty() && std::holds_alternative<Key>(c.inputs.back()) &&
                     std::get<Key>(c.inputs.back()).key == Qt::Key_Escape;
    const bool closed = c.recorded || esc;
    EXPECT_EQ(f.f7().isVisible(), !closed);
    EXPECT_EQ(f.f1().formEnabled(), closed);
    EXPECT_EQ(s.ThrowCount, c.recorded ? 1 : 0);
    if (c.recorded) {
      // History entries count from 1, so the first throw is in slot 1. The casts are needed
      // because braces do not allow an int to narrow to int16_t, and the outer parentheses keep
      // the commas from splitting the macro's arguments.
      EXPECT_EQ(s.ThrowHistory[1],
                (ThrowRecord{static_cast<std::int16_t>(c.black), static_cast<std::int16_t>(c.red),
                             static_cast<std::int16_t>(c.event)}));
    }
    // The chosen dice show the values chosen, blank where none is.
    if (!closed) {
      // Picture numbers run 1 to 6 for red, 7 to 12 for black and 13 to 16 for events, with 17, 18
      // and 19 as the blanks for red, black and event. Black 3 is therefore picture 9 and event 4
      // is picture 16.
      EXPECT_TRUE(shows(f.f7().picGewurfelt[0], c.black ? 6 + c.black : 18));
      EXPECT_TRUE(shows(f.f7().picGewurfelt[1], c.red ? c.red : 17));
      EXPECT_TRUE(shows(f.f7().picGewurfelt[2], c.event ? 12 + c.event : 19));
    }
  }
}

TEST(DiceEntryDialog, ControlsAtTheirPlaces) {
  ThrowsFixture f(GameTypeStaedteRitter);
  F7& f7 = f.f7();
  EXPECT_EQ(f7.size(), QSize(344, 194));
  // A sample of the grid, whose columns and rows are 40 pixels apart: picSW_5 starts at 8 + 5 * 40
  // = 208, and the three rows of dice at 8, 48 and 88.
  struct Place {
    const char* name;
    QRect rect;
  } places[] = {{"picSW_0", {8, 8, 33, 33}},
                {"picSW_5", {208, 8, 33, 33}},
                {"picRW_3", {128, 48, 33, 33}},
                {"picEW_3", {128, 88, 33, 33}},
                {"lblHotkeyShow_2", {96, 128, 17, 17}},
                {"picPfeil_1", {252, 48, 32, 32}},
                {"picGewurfelt_2", {296, 88, 33, 33}},
                {"cmdNoOK", {8, 164, 97, 25}},
                {"cmdOK", {220, 164, 121, 25}}};
  for (const Place& p : places) {
    auto* w = f7.findChild<QWidget*>(p.name);
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->geometry(), p.rect) << p.name;
  }
  EXPECT_EQ(f7.lblHotkeyShow[3]->text(), "B");
}

TEST(DiceEntryDialog, EventRowFollowsTheGameType) {
  for (std::int16_t type : {GameTypeBase, GameTypeStaedteRitter}) {
    ThrowsFixture f(type);
    // The dialog must be open first: isVisible() is false for any child of a hidden window, so the
    // base game checks would pass without proving anything.
    f.program->OpenDiceEntry(0);
    const bool shown = type == GameTypeStaedteRitter;
    F7& f7 = f.f7();
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(f7.picEW[i]->isVisible(), shown);
      EXPECT_EQ(f7.lblHotkeyShow[i]->isVisible(), shown);
    }
    EXPECT_EQ(f7.picPfeil[2]->isVisible(), shown);
    EXPECT_EQ(f7.picGewurfelt[2]->isVisible(), shown);
    EXPECT_TRUE(f7.picPfeil[1]->isVisible());
  }
}

TEST(DiceEntryDialog, CancelThenReopenStartsBlank) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.program->OpenDiceEntry(0);
  send(f, Face{0, 2});
  send(f, Face{1, 2});
  send(f, Face{2, 0});
  ASSERT_TRUE(f.f7().cmdOK->isEnabled());
  QTest::mouseClick(f.f7().cmdNoOK, Qt::LeftButton);
  EXPECT_FALSE(f.f7().isVisible());
  EXPECT_TRUE(f.f1().formEnabled());
  EXPECT_EQ(f.state->CurrentBlackDie, 3);  // Cancel keeps the dice
  EXPECT_EQ(f.state->ThrowCount, 0);
  // Cancel left 3, 3 and 1 in the state, so the zeros below can only come from this second
  // opening.
  QTest::mouseRelease(f.f1().picWurfel[2], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(f.f7().isVisible());
  EXPECT_EQ(f.state->CurrentBlackDie, 0);
  EXPECT_EQ(f.state->CurrentRedDie, 0);
  EXPECT_EQ(f.state->CurrentEventDie, 0);
  EXPECT_FALSE(f.f7().cmdOK->isEnabled());
  EXPECT_TRUE(shows(f.f7().picGewurfelt[0], 18));
  EXPECT_TRUE(shows(f.f7().picGewurfelt[1], 17));
  EXPECT_TRUE(shows(f.f7().picGewurfelt[2], 19));
}

TEST(DiceEntryDialog, OkButtonRecordsAndFrameCloseCancels) {
  ThrowsFixture f(GameTypeBase);
  // The preset fills the black die, so the single digit that follows goes to red.
  f.program->OpenDiceEntry(5);
  send(f, Key{Qt::Key_6});
  QTest::mouseClick(f.f7().cmdOK, Qt::LeftButton);
  EXPECT_EQ(f.state->ThrowHistory[1], (ThrowRecord{5, 6, 0}));
  EXPECT_EQ(f.state->EventCounts[EventNone], 1);
  EXPECT_FALSE(f.f7().isVisible());

  // The preset moves the step on to the red die; closing through the frame has to bring it back to
  // black and leave the count at the one throw recorded above.
  f.program->OpenDiceEntry(2);
  f.f7().close();
  EXPECT_FALSE(f.f7().isVisible());
  EXPECT_TRUE(f.f1().formEnabled());
  EXPECT_EQ(f.state->DiceEntryStep, StepBlackDie);
  EXPECT_EQ(f.state->ThrowCount, 1);
}

TEST(DiceEntryDialog, EnterWhileOkIsDisabledDoesNothing) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.program->OpenDiceEntry(3);
  // With black preset to 3 and no red die yet, OK is disabled and Enter must not get round it.
  send(f, Key{Qt::Key_Return});
  EXPECT_TRUE(f.f7().isVisible());
  EXPECT_EQ(f.state->ThrowCount, 0);
}

}  // namespace
}  // namespace kolva
