// The platform seams: the filter conversion, the real message box and the test doubles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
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
