// The platform seams: the filter conversion, the real message box and the test doubles.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "forms/fake_platform.h"
#include "forms/qt_platform.h"

namespace kolva {
namespace {

TEST(FileFilter, PairsBecomeQtFilters) {
  EXPECT_EQ(toQtFilter("Kolva Spiele (*.kvr)|*.kvr|Alle Dateien|*.*"),
            "Kolva Spiele (*.kvr) (*.kvr);;Alle Dateien (*)");
  EXPECT_EQ(toQtFilter("Bilder|*.jpg;*.bmp"), "Bilder (*.jpg *.bmp)");
  EXPECT_EQ(toQtFilter(""), "");
  EXPECT_EQ(toQtFilter("dangling"), "");
}

// Answers the next message box from inside its own event loop; records what it showed.
struct BoxSeen {
  QString text, title;
  bool noIsDefault = false;
  bool hasIcon = true;
};

void answerNextBox(int key, BoxSeen* seen) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, key, seen] {
    auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!mb) return;
    seen->text = mb->text();
    seen->title = mb->windowTitle();
    seen->noIsDefault = mb->defaultButton() == mb->button(QMessageBox::No);
    seen->hasIcon = mb->icon() != QMessageBox::NoIcon;
    t->stop();
    t->deleteLater();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(mb, &press);
  });
  t->start();
}

TEST(QtMessageBoxes, YesNoWithNoAsDefaultAndTheProgramTitle) {
  QtMessageBoxes boxes;
  BoxSeen seen;
  answerNextBox(Qt::Key_Return, &seen);
  EXPECT_EQ(boxes.show("Beenden?", "", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::No);
  EXPECT_EQ(seen.text, "Beenden?");
  EXPECT_EQ(seen.title, "KolvaAssistent");
  EXPECT_TRUE(seen.noIsDefault);
  EXPECT_FALSE(seen.hasIcon);
  answerNextBox(Qt::Key_Escape, &seen);
  EXPECT_EQ(boxes.show("Beenden?", "Ende", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::No);
  EXPECT_EQ(seen.title, "Ende");
  answerNextBox(Qt::Key_Y, &seen);
  EXPECT_EQ(boxes.show("Beenden?", "Ende", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
}

TEST(QtMessageBoxes, NoticeWithTheCriticalIcon) {
  QtMessageBoxes boxes;
  BoxSeen seen;
  answerNextBox(Qt::Key_Return, &seen);
  EXPECT_EQ(boxes.show("Keine Spieldatei", "", MsgButtons::OK, MsgIcon::Critical), MsgAnswer::OK);
  EXPECT_TRUE(seen.hasIcon);
}

// The file dialog's own box for a typed name that does not exist shows the name in Qt's
// automatic format; markup in the name must neither render nor read the picture it names.
TEST(QtFileDialogs, TheirOwnMessagesShowATypedNameAsText) {
  // The picture lies in the working folder, where a relative picture name is looked up; the
  // dialog shows another folder, so that nothing but the markup could open it.
  QTemporaryDir dir, shownFolder;
  QImage(2, 2, QImage::Format_RGB32).save(dir.filePath("probe.png"));
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.filePath("probe.png").toLocal8Bit().constData(), IN_OPEN),
            0);

  const QString typed = QStringLiteral("<img src=probe.png><b>x");
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  // A timer does not fire again while its own handler runs, so the box inside the dialog's
  // accept has a timer of its own.
  QTimer boxes, dialogs;
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      format = box->textFormat();
      box->button(QMessageBox::Ok)->click();
    }
  });
  QObject::connect(&dialogs, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    if (!shown.isEmpty()) return d->reject();
    d->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
    static_cast<QDialog*>(d)->accept();
  });
  boxes.start(10);
  dialogs.start(10);
  QtFileDialogs files;
  EXPECT_EQ(files.open({"Öffnen", "Alle|*.*", shownFolder.path().toStdString(), ""}), std::nullopt);
  QDir::setCurrent(before);

  EXPECT_TRUE(shown.startsWith(typed + "\n")) << shown.toStdString();
  EXPECT_EQ(format, Qt::PlainText);
  char events[4096];
  EXPECT_LE(read(watch, events, sizeof events), 0) << "the picture named in the name was read";
  close(watch);
}

TEST(FakePlatform, BoxesAnswerInOrderAndDefaultToNo) {
  FakePlatform p;
  p.boxes.answers = {MsgAnswer::Yes};
  EXPECT_EQ(p.messageBoxes().show("a", "", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Yes);
  EXPECT_EQ(p.messageBoxes().show("b", "t", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::No);
  EXPECT_EQ(p.messageBoxes().show("c", "", MsgButtons::OK, MsgIcon::Critical), MsgAnswer::OK);
  ASSERT_EQ(p.boxes.shown.size(), 3u);
  EXPECT_EQ(p.boxes.shown[1].title, "t");
  EXPECT_EQ(p.boxes.shown[2].icon, MsgIcon::Critical);
}

TEST(FakePlatform, FilesPrintersAndServices) {
  FakePlatform p;
  p.files.next = {std::string("/tmp/a.kvr"), std::nullopt};
  EXPECT_EQ(p.fileDialogs().open({"Öffnen", "x|*.kvr", "/tmp", ""}), "/tmp/a.kvr");
  EXPECT_EQ(p.fileDialogs().save({"Speichern", "x|*.kvr", "", "b.kvr"}), std::nullopt);
  EXPECT_EQ(p.fileDialogs().open({}), std::nullopt);
  EXPECT_EQ(p.files.saved.at(0).fileName, "b.kvr");

  p.printerList.installed = {"A", "B"};
  p.printerList.defaultPrinter = 1;
  EXPECT_EQ(p.printers().defaultIndex(), 1);
  auto job = p.printers().start(1, "Spiel");
  ASSERT_TRUE(job);
  job->canvas().box(0, 0, 10, 10, Colour{});
  EXPECT_TRUE(job->end());
  EXPECT_EQ(p.printerList.jobs.at(0)->printer, 1);
  EXPECT_EQ(p.printerList.jobs.at(0)->canvas.ops.size(), 1u);
  EXPECT_FALSE(p.printers().start(2, "Spiel"));

  p.system.randoms = {0.5, 0.25};
  EXPECT_EQ(p.services().random(), 0.5);
  EXPECT_EQ(p.services().random(), 0.25);
  EXPECT_FALSE(p.services().programFolder().empty());
}

TEST(QtServices, RandomNumbersLieInZeroToOne) {
  QtServices s;
  for (int i = 0; i < 1000; ++i) {
    const double r = s.random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  EXPECT_FALSE(s.today().empty());
  const std::string sep = s.decimalSeparator();
  EXPECT_TRUE(sep == "," || sep == ".") << sep;
}

}  // namespace
}  // namespace kolva
