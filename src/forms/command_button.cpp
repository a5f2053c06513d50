// A command button with its Click handler and an optional picture beside its caption.
#include "forms/command_button.h"

namespace kolva {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void CommandButton::setPicture(const QPixmap& p) {
  setIcon(QIcon(p));
  setIconSize(p.size());
}

}  // namespace kolva
