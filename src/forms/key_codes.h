// Key codes, modifier masks and mouse buttons as the windows' handlers count them.
#pragma once

#include <Qt>

class QKeyEvent;

namespace kolva {

constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

constexpr int ButtonLeft = 1;
constexpr int ButtonRight = 2;
constexpr int ButtonMiddle = 4;

constexpr int KeyF1 = 112;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

// The code of a key: F1..F12 are 112..123, the main-row digits 48..57, the keypad digits
// 96..105 (never a digit), a letter the code of its upper-case form. nativeScanCode is the X
// key code where the platform gives one (0 otherwise); it tells the main-row digits apart from
// the symbols Shift puts on them whatever the keyboard layout. 0 for keys without a code.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode = 0);
int keyCodeOf(const QKeyEvent& e);

// Shift 1, Ctrl 2, Alt 4; AltGr is Ctrl and Alt together, as keyboards without it type it.
int shiftMaskOf(Qt::KeyboardModifiers modifiers);

// Left 1, right 2, middle 4; 0 for any other button.
int buttonOf(Qt::MouseButton button);

}  // namespace kolva
