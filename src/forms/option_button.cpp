// An option button: set on from code or by the user, it runs its Click handler.
#include "forms/option_button.h"

namespace kolva {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
  connect(this, &QRadioButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void OptionButton::setValue(bool on) {
  if (on == isChecked()) return;
  {
    const QSignalBlocker quiet(this);
    setChecked(on);
  }
  if (on && onClick) onClick();
}

}  // namespace kolva
