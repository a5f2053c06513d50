// A command button with its Click handler and an optional picture beside its caption.
#pragma once

#include <QPushButton>
#include <functional>

namespace kolva {

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr);

  void setCaption(const QString& s) { setText(s); }
  void setPicture(const QPixmap& p);
  std::function<void()> onClick;
};

}  // namespace kolva
