// The change-handler rule of the controls: a new value from code runs the handler, the same
// value nothing, the user's input runs it too, and a handler may set its own control again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/option_button.h"
#include "forms/text_box.h"

namespace kolva {
namespace {

// Drives the check box, text box, combo box and option button through their setters and through
// simulated input, and counts the handler runs. A setter that brings a new value stores it first
// and then runs the handler, so the handler can read the new value from its control. The combo box
// splits this in two: new text runs onChange, a choice from the list runs onClick.
TEST(CheckBoxRule, CodeAndClick) {
  CheckBox c;
  int runs = 0;
  c.onClick = [&] { ++runs; };
  // A new check box already holds 0, so this sets nothing new.
  c.setValue(0);
  EXPECT_EQ(runs, 0);
  c.setValue(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(c.value(), 1);
  c.setValue(1);
  EXPECT_EQ(runs, 1);
  c.show();
  // Aimed near the left edge at half height, where the box itself sits. The click turns 1 back
  // into 0.
  QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, c.height() / 2));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(c.value(), 0);
}

TEST(CheckBoxRule, HandlerSeesTheNewValue) {
  CheckBox c;
  // Neither value of the box, so a handler that never ran fails the test as well.
  int seen = -1;
  c.onClick = [&] { seen = c.value(); };
  c.setValue(1);
  EXPECT_EQ(seen, 1);
}

TEST(TextBoxRule, CodeAndTyping) {
  TextBox t;
  std::vector<QString> seen;
  t.onChange = [&] { seen.push_back(t.text()); };
  // A null string counts as equal to the initial empty text.
  t.setText(QString());
  EXPECT_TRUE(seen.empty());
  t.setText(QStringLiteral("10"));
  t.setText(QStringLiteral("10"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "10");
  t.show();
  QTest::keyClicks(&t, "5");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], "105");
}

// The hotkey box keeps one upper-case letter by setting its own text from its handler.
TEST(TextBoxRule, HandlerSettingItsOwnTextRunsNested) {
  TextBox t;
  std::vector<QString> seen;
  int depth = 0, deepest = 0;
  t.onChange = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    seen.push_back(t.text());
    // For "xy" this sets "x" and so starts a second run, which sets "X" and starts a third. The
    // third finds the text short and already upper case, so its setText changes nothing and the
    // nesting ends. The outer runs then also see "X" and add no further run.
    if (t.text().size() >= 2) t.setText(t.text().left(1));
    t.setText(t.text().toUpper());
    --depth;
  };
  t.setText(QStringLiteral("xy"));
  EXPECT_EQ(t.text(), "X");
  EXPECT_EQ(seen, (std::vector<QString>{"xy", "x", "X"}));
  EXPECT_EQ(deepest, 3);
  seen.clear();
  t.show();
  QTest::keyClicks(&t, "q");  // "Xq" typed
  EXPECT_EQ(t.text(), "X");
  // Only two runs this time: cutting "Xq" leaves "X", which is upper case already.
  EXPECT_EQ(seen, (std::vector<QString>{"Xq", "X"}));
}

TEST(TextBoxRule, OwnKeyUpWithCodeAndMask) {
  TextBox t;
  std::vector<std::pair<int, int>> seen;
  t.onKeyUp = [&](int k, int s) { seen.emplace_back(k, s); };
  t.show();
  QTest::keyRelease(&t, Qt::Key_7, Qt::ShiftModifier);
  // The 7, then the Shift key itself comes up.
  ASSERT_GE(seen.size(), 1u);
  // 55 is the main-row 7, counted from 48 for the 0, and 1 is the mask for Shift. Only the first
  // entry is checked, since the Shift key may add its own.
  EXPECT_EQ(seen[0], std::make_pair(55, 1));
}

TEST(ComboBoxRule, TextFromCodeRunsChangeOnlyWhenNew) {
  ComboBox c;
  int changes = 0, clicks = 0;
  c.onChange = [&] { ++changes; };
  c.onClick = [&] { ++clicks; };
  c.setText(QStringLiteral("Basisspiel"));
  EXPECT_EQ(changes, 1);
  c.setText(QStringLiteral("Basisspiel"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 0);
}

TEST(ComboBoxRule, FillingAndClearingTheListKeepTheText) {
  ComboBox c;
  int changes = 0;
  c.onChange = [&] { ++changes; };
  // A plain QComboBox makes the first entry added to an empty list current and shows its text.
  // Here the text must stay empty.
  c.addEntry(QStringLiteral("A"));
  EXPECT_EQ(c.text(), "");
  c.setText(QStringLiteral("typed"));
  c.addEntry(QStringLiteral("B"));
  EXPECT_EQ(c.text(), "typed");
  c.clearList();
  EXPECT_EQ(c.text(), "typed");
  EXPECT_EQ(c.listCount(), 0);
  // The one change is the setText above; filling and clearing add none.
  EXPECT_EQ(changes, 1);
}

TEST(ComboBoxRule, ChoosingAnEntryRunsClickNotChange) {
  ComboBox c;
  c.addEntry(QStringLiteral("A"));
  c.addEntry(QStringLiteral("B"));
  int changes = 0, clicks = 0;
  c.onChange = [&] { ++changes; };
  c.onClick = [&] { ++clicks; };
  // List indexes start at 0, so 1 is "B". The text changes with the choice, yet onChange stays
  // silent.
  c.setListIndex(1);
  EXPECT_EQ(c.text(), "B");
  EXPECT_EQ(c.listIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 0);
  // The user's choice from the list arrives as activated.
  emit c.activated(0);
  EXPECT_EQ(c.text(), "A");
  EXPECT_EQ(c.listIndex(), 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(changes, 0);
}

TEST(ComboBoxRule, TypingRunsChange) {
  ComboBox c;
  c.addEntry(QStringLiteral("Basisspiel"));
  std::vector<QString> seen;
  c.onChange = [&] { seen.push_back(c.text()); };
  c.show();
  QTest::keyClicks(c.lineEdit(), "Ba");
  // The entry "Basisspiel" starts with the typed letters, but the text must not be completed to
  // it: the handler sees just what was typed.
  EXPECT_EQ(seen, (std::vector<QString>{"B", "Ba"}));
  EXPECT_EQ(c.listIndex(), -1);
}

TEST(ComboBoxRule, EnterAfterTypingAnEntryChoosesNothing) {
  ComboBox c;
  c.addEntry(QStringLiteral("A"));
  c.addEntry(QStringLiteral("B"));
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  c.show();
  QTest::keyClicks(c.lineEdit(), "B");
  QTest::keyClick(c.lineEdit(), Qt::Key_Return);
  // The typed "B" equals an entry, and still Enter neither runs onClick nor sets an index.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(c.listIndex(), -1);
  // The arrow keys choose from the list.
  QTest::keyClick(c.lineEdit(), Qt::Key_Down);
  EXPECT_EQ(clicks, 1);
  EXPECT_GE(c.listIndex(), 0);
}

TEST(ComboBoxRule, FocusChangesAfterTypingAnEntryChooseNothing) {
  // The toolkit picks the entry that equals the text when the text field loses the focus,
  // also when the drop-down takes it; neither is a choice from the list.
  enum Way { OtherControl, DropDown, FocusEvent };
  for (Way way : {OtherControl, DropDown, FocusEvent}) {
    SCOPED_TRACE(way);
    // The window owns both controls and deletes them at the end of each pass, so no way starts
    // with the state of the one before.
    QWidget window;
    auto* c = new ComboBox(&window);
    auto* other = new QLineEdit(&window);
    c->addEntry(QStringLiteral("A"));
    c->addEntry(QStringLiteral("B"));
    int clicks = 0;
    c->onClick = [&] { ++clicks; };
    window.show();
    // Focus moves only within an active window. Without this step and the wait, setFocus would
    // give no real focus change to test.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    c->setFocus();
    QTest::keyClicks(c->lineEdit(), "B");
    if (way == OtherControl) {
      other->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), other);
      c->setFocus();
    } else if (way == DropDown) {
      c->showPopup();
      c->hidePopup();
    } else {
      // Sent straight to the combo box, so its handling of the event is tested without the focus
      // moving.
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(c, &out);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(c->listIndex(), -1);
    EXPECT_EQ(c->text(), "B");
    // The arrow keys still choose.
    QTest::keyClick(c->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c->listIndex(), 0);
  }
}

TEST(OptionButtonRule, OnFromCodeRunsClickOffDoesNot) {
  // Declared before the buttons so that it is destroyed after them. The other order would let the
  // parent delete objects that live on the stack.
  QWidget group;
  OptionButton a(&group), b(&group);
  int clicksA = 0, clicksB = 0;
  a.onClick = [&] { ++clicksA; };
  b.onClick = [&] { ++clicksB; };
  a.setValue(true);
  EXPECT_EQ(clicksA, 1);
  a.setValue(true);
  EXPECT_EQ(clicksA, 1);
  b.setValue(true);
  EXPECT_EQ(clicksB, 1);
  // The shared parent makes the two exclusive: turning b on turns a off, and a's onClick does not
  // run for that.
  EXPECT_FALSE(a.value());
  EXPECT_EQ(clicksA, 1);
}

}  // namespace
}  // namespace kolva
