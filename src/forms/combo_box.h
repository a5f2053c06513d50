// A combo box with an editable text: Change runs for its text, Click for an entry chosen.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>

namespace kolva {

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  // The text; set from code to a new text runs onChange, the same text nothing; typing runs
  // it too. Filling or clearing the list leaves the text as it is.
  QString text() const { return currentText(); }
  std::string textUtf8() const { return currentText().toStdString(); }
  void setText(const QString& s);
  void setText(const std::string& s) { setText(QString::fromStdString(s)); }

  void addEntry(const QString& s);
  void addEntry(const std::string& s) { addEntry(QString::fromStdString(s)); }
  void clearList();
  int listCount() const { return count(); }
  QString entry(int i) const { return itemText(i); }

  // The position of the entry last chosen, -1 when none is; choosing from code runs onClick.
  int listIndex() const { return m_listIndex; }
  void setListIndex(int i);

  std::function<void()> onChange;
  std::function<void()> onClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void keepText(const QString& s);
  int m_listIndex = -1;
  bool m_focusMoving = false;
};

}  // namespace kolva
