// A check box whose value 0/1 set from code runs its Click handler only when it changes.
#include "forms/check_box.h"

namespace kolva {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void CheckBox::setValue(int v) {
  const bool on = v != 0;
  if (on == isChecked()) return;
  {
    const QSignalBlocker quiet(this);
    setChecked(on);
  }
  if (onClick) onClick();
}

}  // namespace kolva
