// A check box whose value 0/1 set from code runs its Click handler only when it changes.
#pragma once

#include <QCheckBox>
#include <functional>

namespace kolva {

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);

  int value() const { return isChecked() ? 1 : 0; }
  // A new value runs onClick, the same value nothing; the user's click runs it too.
  void setValue(int v);
  std::function<void()> onClick;

  void setCaption(const QString& s) { setText(s); }
};

}  // namespace kolva
