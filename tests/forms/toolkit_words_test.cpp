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

TEST_F(ToolkitWords, GermanSystemAnswersJaNeinAndNamesStrg) {
  ASSERT_TRUE(LoadToolkitWords(QLocale(QLocale::German, QLocale::Germany)))
      << "Qt's translations (Debian's qt6-translations-l10n) are not installed";
  QtMessageBoxes boxes;
  Answered seen;
  answerWithAltLetter(Qt::Key_J, &seen);
  EXPECT_EQ(boxes.show("Beenden?", "", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
  EXPECT_EQ(seen.yes, "&Ja");
  EXPECT_EQ(seen.no, "&Nein");
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), "Strg+Q");
  // The save dialog's questions and refusals.
  for (const char* english : {"%1 already exists.\nDo you want to replace it?",
                              "%1\nDirectory not found.\nPlease verify the correct directory "
                              "name was given."})
    EXPECT_NE(QFileDialog::tr(english), QString::fromLatin1(english)) << english;
}

TEST_F(ToolkitWords, EnglishOrCSystemKeepsTheEnglishWords) {
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    LoadToolkitWords(QLocale(QLocale::German, QLocale::Germany));
    LoadToolkitWords(locale);
    QtMessageBoxes boxes;
    Answered seen;
    answerWithAltLetter(Qt::Key_Y, &seen);
    EXPECT_EQ(boxes.show("Quit?", "", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
    EXPECT_EQ(seen.yes, "&Yes");
    EXPECT_EQ(seen.no, "&No");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText), "Ctrl+Q");
  }
}

}  // namespace
}  // namespace kolva
