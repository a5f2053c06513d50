// A text box whose text set from code runs its Change handler only when it changes.
#include "forms/text_box.h"

#include <QKeyEvent>

#include "forms/key_codes.h"

namespace kolva {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (onChange) onChange();
  });
}

void TextBox::setText(const QString& s) {
  if (s == text()) return;
  {
    const QSignalBlocker quiet(this);
    QLineEdit::setText(s);
  }
  if (onChange) onChange();
}

void TextBox::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  if (e->isAutoRepeat()) return;
  if (onKeyUp) onKeyUp(keyCodeOf(*e), shiftMaskOf(e->modifiers()));
}

}  // namespace kolva
