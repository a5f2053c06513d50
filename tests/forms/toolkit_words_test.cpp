// The toolkit's own words follow the language: message box buttons and key names.
#include "forms/toolkit_words.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/qt_platform.h"

namespace kolva {
namespace {

struct Answered {
  QString yes, no;
};

// Reads the buttons of the next question, then answers it with Alt and the given letter.
void answerWithAltLetter(Qt::Key letter, Answered* seen) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, letter, seen] {
    auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!mb) return;
    t->stop();
    t->deleteLater();
    seen->yes = mb->button(QMessageBox::Yes)->text();
    seen->no = mb->button(QMessageBox::No)->text();
    QApplication::setActiveWindow(mb);
    QTest::keyClick(mb->windowHandle(), letter, Qt::AltModifier);
    // The button clicks a moment later; a letter that is no button's leaves the box open,
    // so it is closed after a while and the test goes on.
    QTimer::singleShot(2000, mb, [mb] { mb->reject(); });
  });
  t->start();
}

struct ToolkitWords : ::testing::Test {
  void TearDown() override { LoadToolkitWords(QLocale::c()); }
};

TEST_F(ToolkitWords, QuestionButtonsAndKeyNamesFollowTheLocale) {
  const QLocale german(QLocale::German, QLocale::Germany);
  ASSERT_TRUE(LoadToolkitWords(german))
      << "Qt's translations (Debian's qt6-translations-l10n) are not installed";
  const struct {
    QLocale locale;
    Qt::Key yesKey;
    const char *yes, *no, *ctrlQ, *altBackspace;
  } cases[] = {{german, Qt::Key_J, "&Ja", "&Nein", "Strg+Q", "Alt+Rücktaste"},
               {QLocale(QLocale::English, QLocale::UnitedStates), Qt::Key_Y, "&Yes", "&No",
                "Ctrl+Q", "Alt+Backspace"},
               {QLocale::c(), Qt::Key_Y, "&Yes", "&No", "Ctrl+Q", "Alt+Backspace"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    // Each load replaces the words of the one before.
    LoadToolkitWords(german);
    LoadToolkitWords(c.locale);
    QtMessageBoxes boxes;
    Answered seen;
    answerWithAltLetter(c.yesKey, &seen);
    EXPECT_EQ(boxes.show("?", "", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
    EXPECT_EQ(seen.yes, c.yes);
    EXPECT_EQ(seen.no, c.no);
    // The menus name their shortcuts so, as the keyboard help does.
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), c.ctrlQ);
    EXPECT_EQ(QKeySequence(QStringLiteral("Alt+Backspace")).toString(QKeySequence::NativeText),
              QString::fromUtf8(c.altBackspace));
  }
  // The save dialog's question and refusal in German.
  LoadToolkitWords(german);
  for (const char* english : {"%1 already exists.\nDo you want to replace it?",
                              "%1\nDirectory not found.\nPlease verify the correct directory "
                              "name was given."})
    EXPECT_NE(QFileDialog::tr(english), QString::fromLatin1(english)) << english;
}

}  // namespace
}  // namespace kolva
