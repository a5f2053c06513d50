// A combo box with an editable text: Change runs for its text, Click for an entry chosen.
#include "forms/combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kolva {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    m_listIndex = -1;
    if (onChange) onChange();
  });
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (m_focusMoving) return;
    keepText(itemText(i));
    m_listIndex = i;
    if (onClick) onClick();
  });
}

namespace {
bool isEnter(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<const QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}
}  // namespace

// Enter in the text would choose a matching entry; a choice comes only from the list (mouse
// or arrow keys), and Enter belongs to the window. Keys from the keyboard reach the box, which
// hands them to its text field directly; keys sent to the text field itself pass the filter.
bool ComboBox::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lineEdit() && isEnter(e)) return true;
  return QComboBox::eventFilter(watched, e);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
  if (isEnter(e)) {
    e->ignore();
    return;
  }
  QComboBox::keyPressEvent(e);
}

// The toolkit takes the entry that equals the text as chosen when the text field gains or
// loses the focus (the drop-down opening or closing, too); only the list chooses.
void ComboBox::focusInEvent(QFocusEvent* e) {
  const QScopedValueRollback moving(m_focusMoving, true);
  QComboBox::focusInEvent(e);
}

void ComboBox::focusOutEvent(QFocusEvent* e) {
  const QScopedValueRollback moving(m_focusMoving, true);
  QComboBox::focusOutEvent(e);
}

void ComboBox::keepText(const QString& s) {
  const QSignalBlocker quiet(this);
  const QSignalBlocker quietEdit(lineEdit());
  setEditText(s);
}

void ComboBox::setText(const QString& s) {
  if (s == currentText()) return;
  keepText(s);
  m_listIndex = -1;
  if (onChange) onChange();
}

void ComboBox::addEntry(const QString& s) {
  const QString t = currentText();
  {
    const QSignalBlocker quiet(this);
    addItem(s);
  }
  keepText(t);
}

void ComboBox::clearList() {
  const QString t = currentText();
  {
    const QSignalBlocker quiet(this);
    clear();
  }
  m_listIndex = -1;
  keepText(t);
}

void ComboBox::setListIndex(int i) {
  if (i < 0 || i >= count()) {
    m_listIndex = -1;
    return;
  }
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(i);
  }
  keepText(itemText(i));
  m_listIndex = i;
  if (onClick) onClick();
}

}  // namespace kolva
