// The real save dialog: a name in a folder that does not exist is refused, the dialog stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "forms/qt_platform.h"

namespace kolva {
namespace {

// Types names into the next save dialog, one after each refusal; reads and closes the refusals.
struct SaveDialogUser {
  QStringList names;  // typed in turn, each confirmed with Enter; an empty one cancels
  QStringList refusals;
  bool openAtEachRefusal = true;
  QTimer poll;

  SaveDialogUser() {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this] { step(); });
    poll.start();
  }
  void step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      refusals << box->text();
      auto* dialog = qobject_cast<QFileDialog*>(box->parentWidget());
      openAtEachRefusal = openAtEachRefusal && dialog && dialog->isVisible();
      box->accept();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog || names.isEmpty() || m_typing) return;
    const QString name = names.takeFirst();
    m_typing = true;
    // Typed from the event loop, so this timer can answer a refusal meanwhile.
    QTimer::singleShot(0, dialog, [this, dialog, name] {
      m_typing = false;
      if (name.isEmpty()) return dialog->reject();
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(edit, nullptr);
      edit->setText(name);
      QTest::keyClick(edit, Qt::Key_Return);
    });
  }

 private:
  bool m_typing = false;
};

TEST(SaveDialog, NameInAMissingFolderIsRefusedAndTheDialogStaysOpen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = dir.filePath("nicht-da/spiel.kvr");
  const QString good = dir.filePath("spiel");  // no extension is added
  const struct {
    QString thenTyped;
    std::optional<std::string> result;
  } cases[] = {{good, good.toStdString()}, {QString(), std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thenTyped.toStdString());
    SaveDialogUser user;
    user.names = {missing, c.thenTyped};
    QtFileDialogs dialogs;
    const auto chosen =
        dialogs.save({"Speichern unter", "Kolva-Spiele|*.kvr", dir.path().toStdString(), ""});
    EXPECT_EQ(chosen, c.result);
    ASSERT_EQ(user.refusals.size(), 1);
    EXPECT_TRUE(user.refusals[0].contains(dir.filePath("nicht-da")))
        << user.refusals[0].toStdString();
    EXPECT_TRUE(user.openAtEachRefusal);
    EXPECT_FALSE(QDir(dir.filePath("nicht-da")).exists());
  }
}

}  // namespace
}  // namespace kolva
