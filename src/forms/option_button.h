// An option button: set on from code or by the user, it runs its Click handler.
#pragma once

#include <QRadioButton>
#include <functional>

namespace kolva {

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);

  bool value() const { return isChecked(); }
  // Turning it on from code runs onClick (the others of its group go off without a click);
  // setting the value it already has runs nothing.
  void setValue(bool on);
  std::function<void()> onClick;

  void setCaption(const QString& s) { setText(s); }
};

}  // namespace kolva
