// Key codes, modifier masks and mouse buttons as the windows' handlers count them.
#include "forms/key_codes.h"

#include <QKeyEvent>

namespace kolva {
namespace {

// Shift+digit arrives as the symbol of the layout; without a scan code (offscreen, tests) the
// US layout's symbols stand for their digits.
int digitOfShiftedSymbol(int k) {
  // 0 can mean "no digit" because the character '0' is 48, which lets the caller test the result
  // as a condition.
  switch (k) {
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_At:
      return '2';
    case Qt::Key_NumberSign:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_AsciiCircum:
      return '6';
    case Qt::Key_Ampersand:
      return '7';
    case Qt::Key_Asterisk:
      return '8';
    case Qt::Key_ParenLeft:
      return '9';
    case Qt::Key_ParenRight:
      return '0';
    default:
      return 0;
  }
}

// X key codes 10..19 are the main row's 1..9, 0 on every PC keyboard.
int digitOfScanCode(unsigned scan) {
  // Code 10 gives '1' and 18 gives '9'; 0 sits after 9 on the keyboard, so 19 needs its own line.
  if (scan >= 10 && scan <= 18) return static_cast<int>('1' + (scan - 10));
  if (scan == 19) return '0';
  return 0;
}

}  // namespace

// The order of the tests matters: digits, letters and function keys are settled by their Qt key,
// then the main row by its scan code, and only what remains goes through the tables below.
int keyCodeOf(int k, Qt::KeyboardModifiers m, unsigned scan) {
  const bool keypad = m.testFlag(Qt::KeypadModifier);
  // Qt's digit keys have the character values 48..57, so the main row passes unchanged, while
  // keypad 5 becomes 0x60 + 5 = 101.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 0x60 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 0x70 + (k - Qt::Key_F1);
  // A keypad key skips the digit lookups; otherwise its asterisk, with no scan code, would come
  // out as '8' instead of 106.
  if (!keypad) {
    if (int d = digitOfScanCode(scan)) return d;
    // The symbol is trusted only when there is no scan code. On a German layout Shift+8 types "(",
    // which this table would call '9', but scan code 17 has already given '8'.
    if (scan == 0)
      if (int d = digitOfShiftedSymbol(k)) return d;
  }
  // These keys give the same code on the keypad as elsewhere: Home pressed there with Num Lock off
  // is 36 too.
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    default:
      break;
  }
  // The operators have codes only on the keypad; a plus from the main block falls through to 0.
  // The decimal key sends a period or a comma depending on the layout, and both give 110.
  if (keypad) {
    switch (k) {
      case Qt::Key_Asterisk:
        return 106;
      case Qt::Key_Plus:
        return 107;
      case Qt::Key_Minus:
        return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma:
        return 110;
      case Qt::Key_Slash:
        return 111;
      default:
        return 0;
    }
  }
  return 0;
}

int keyCodeOf(const QKeyEvent& e) { return keyCodeOf(e.key(), e.modifiers(), e.nativeScanCode()); }

int shiftMaskOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m.testFlag(Qt::ShiftModifier)) s |= ShiftMask;
  if (m.testFlag(Qt::ControlModifier)) s |= CtrlMask;
  if (m.testFlag(Qt::AltModifier)) s |= AltMask;
  // Or-ing keeps the mask right when Qt reports Ctrl or Alt as well: AltGr alone or with Ctrl is 2
  // | 4 = 6.
  if (m.testFlag(Qt::GroupSwitchModifier)) s |= CtrlMask | AltMask;
  return s;
}

// PictureArea drops a mouse release when this gives 0, so buttons beyond these three raise no
// mouseUp there.
int buttonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return ButtonLeft;
    case Qt::RightButton:
      return ButtonRight;
    case Qt::MiddleButton:
      return ButtonMiddle;
    default:
      return 0;
  }
}

}  // namespace kolva
