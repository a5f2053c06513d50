// What a window offers to the keyboard: key handlers, key preview and whether it takes input.
#pragma once

class QKeyEvent;

namespace kolva {

// A window's Form_KeyDown/Form_KeyUp see the keys that reach the window itself; with key
// preview on, they see every key of any of its controls first. Key-ups of the keyboard's
// auto-repeat never reach Form_KeyUp.
class KeyTarget {
 public:
  KeyTarget();
  virtual ~KeyTarget() = default;

  virtual void Form_KeyDown(int KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
  }
  virtual void Form_KeyUp(int KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
  }

  void setKeyPreview(bool on) { m_keyPreview = on; }
  bool keyPreview() const { return m_keyPreview; }

  // False while the window takes no key at all (the main window while a dialog disabled it).
  virtual bool takesInput() const { return true; }
  // Enter and Esc for the window's default and cancel buttons; true when the key was used.
  virtual bool defaultKey(QKeyEvent& e) {
    (void)e;
    return false;
  }

 private:
  bool m_keyPreview = false;
};

}  // namespace kolva
