// A text box whose text set from code runs its Change handler only when it changes.
#pragma once

#include <QLineEdit>
#include <functional>

namespace kolva {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // A new text runs onChange, the same text nothing; so does the user's typing. A handler may
  // set the box's text again: that runs the handler nested, as a change from code does.
  void setText(const QString& s);
  void setText(const std::string& s) { setText(QString::fromStdString(s)); }
  std::string textUtf8() const { return text().toStdString(); }

  std::function<void()> onChange;
  // The box's own key-up (key code and Shift/Ctrl/Alt mask), after its window's key preview.
  std::function<void(int KeyCode, int Shift)> onKeyUp;

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;
};

}  // namespace kolva
