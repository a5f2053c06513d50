// The key codes, modifier masks and mouse buttons that the handlers see.
#include "forms/key_codes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace kolva {
namespace {

// Feeds Qt keys, modifiers and mouse buttons to the translation functions and compares the numbers
// that the form handlers receive. The key code depends on more than the Qt key: the keypad flag
// separates the two rows of digits, and the scan code finds the digit when Shift has turned it
// into a symbol. Modifiers are translated separately, as a bit mask.
struct KeyCase {
  const char* what;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  unsigned scanCode;
  int code;
};

// Main-row digits count up from 48 and keypad digits from 96, so a 3 is 51 or 99. Letters give the
// same code with and without Shift. Key_section shows the role of the scan code: with Shift and 12
// it is the 3 key and gives 51, without either it gives 0.
TEST(KeyCodes, Table) {
  const KeyCase cases[] = {
      {"F1", Qt::Key_F1, Qt::NoModifier, 0, 112},
      {"F6", Qt::Key_F6, Qt::NoModifier, 0, 117},
      {"F7", Qt::Key_F7, Qt::NoModifier, 0, 118},
      {"F12", Qt::Key_F12, Qt::NoModifier, 0, 123},
      {"Shift+F4", Qt::Key_F4, Qt::ShiftModifier, 0, 115},
      {"main-row 0", Qt::Key_0, Qt::NoModifier, 0, 48},
      {"main-row 1", Qt::Key_1, Qt::NoModifier, 0, 49},
      {"main-row 6", Qt::Key_6, Qt::NoModifier, 0, 54},
      {"main-row 9", Qt::Key_9, Qt::NoModifier, 0, 57},
      {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 0, 96},
      {"keypad 3", Qt::Key_3, Qt::KeypadModifier, 0, 99},
      {"keypad 9", Qt::Key_9, Qt::KeypadModifier, 0, 105},
      {"keypad End (NumLock off)", Qt::Key_End, Qt::KeypadModifier, 0, 35},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, 13},
      {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, 0, 107},
      {"a", Qt::Key_A, Qt::NoModifier, 0, 65},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, 0, 65},
      {"z", Qt::Key_Z, Qt::NoModifier, 0, 90},
      {"Shift+1 as its symbol", Qt::Key_Exclam, Qt::ShiftModifier, 0, 49},
      {"Shift+3 as its symbol", Qt::Key_NumberSign, Qt::ShiftModifier, 0, 51},
      {"Shift+3 German layout, by scan code", Qt::Key_section, Qt::ShiftModifier, 12, 51},
      {"Shift+0 German layout, by scan code", Qt::Key_Equal, Qt::ShiftModifier, 19, 48},
      {"Return", Qt::Key_Return, Qt::NoModifier, 0, 13},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, 0, 27},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 0, 8},
      {"Space", Qt::Key_Space, Qt::NoModifier, 0, 32},
      {"Left", Qt::Key_Left, Qt::NoModifier, 0, 37},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, 0, 46},
      {"Shift itself", Qt::Key_Shift, Qt::ShiftModifier, 0, 16},
      {"a key without a code", Qt::Key_section, Qt::NoModifier, 0, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(keyCodeOf(c.qtKey, c.modifiers, c.scanCode), c.code) << c.what;
}

TEST(KeyCodes, ModifierMask) {
  const struct {
    Qt::KeyboardModifiers modifiers;
    int mask;
  } cases[] = {
      {Qt::NoModifier, 0},
      {Qt::ShiftModifier, 1},
      {Qt::ControlModifier, 2},
      {Qt::AltModifier, 4},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
      // AltGr, as the X server reports it.
      {Qt::GroupSwitchModifier, 6},
      {Qt::GroupSwitchModifier | Qt::ShiftModifier, 7},
      // The keypad and the logo key are no modifiers of the handlers.
      {Qt::KeypadModifier, 0},
      {Qt::MetaModifier, 0},
  };
  // The bits add up: Shift 1, Control 2 and Alt 4 make 7. AltGr counts as Control plus Alt, so 6,
  // and 7 with Shift.
  for (const auto& c : cases) EXPECT_EQ(shiftMaskOf(c.modifiers), c.mask) << int(c.modifiers);
}

TEST(KeyCodes, MouseButtons) {
  EXPECT_EQ(buttonOf(Qt::LeftButton), 1);
  EXPECT_EQ(buttonOf(Qt::RightButton), 2);
  EXPECT_EQ(buttonOf(Qt::MiddleButton), 4);
  // A button that the handlers do not know gives 0.
  EXPECT_EQ(buttonOf(Qt::BackButton), 0);
}

TEST(KeyCodes, FromAnEvent) {
  QKeyEvent e(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier);
  // The overload takes key and modifiers from the event: keypad 5 is 96 + 5 = 101.
  EXPECT_EQ(keyCodeOf(e), 101);
}

}  // namespace
}  // namespace kolva
