// A known game printed through the print dialog onto a real CUPS queue, read back from the spool.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

#include "../window/started_program.h"
#include "forms/qt_platform.h"
#include "print/f10_print_dialog.h"
#include "printed_game.h"

namespace kolva {
namespace {

// The real printers of the machine; everything else answered by test doubles.
class CupsPlatform : public FakePlatform {
 public:
  QtPrinters realPrinters;

  // The dialog and the print job thus reach the real queues, while message boxes are still
  // recorded by the double instead of waiting for a click.
  Printers& printers() override { return realPrinters; }
};

// The default spool location; a CUPS server configured for another folder is not searched there.
const QString SpoolFolder = QStringLiteral("/var/spool/cups");

// Returns standard output only. `ok` turns false when the program does not start, runs longer than
// 30 seconds, crashes or exits with a code other than 0; callers that pass null do not learn of
// it.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr) {
  QProcess p;
  p.start(program, args);
  const bool done =
      p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (ok) *ok = done;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Every job file CUPS keeps of its jobs, "d<job id>-001".
QStringList spooledJobs() {
  // Gives bare file names sorted by name, so a caller has to add the folder before opening one.
  return QDir(SpoolFolder).entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
}

TEST(PrintThroughCups, KnownGameArrivesAsTheSpooledPage) {
  const QString queue = qEnvironmentVariable("KOLVA_PRINT_QUEUE", QStringLiteral("KolvaPDF"));
  if (!QPrinterInfo::availablePrinterNames().contains(queue))
    GTEST_SKIP() << "No CUPS queue " << queue.toStdString()
                 << " (scripts/print_queue.sh adds it where cups and printer-driver-cups-pdf "
                    "are installed): the print through a real CUPS server is not tried.";
  // Listing needs read permission and opening a file inside needs execute permission. An
  // unreadable folder would list as empty and look like a job that never arrived.
  if (!QFileInfo(SpoolFolder).isReadable() || !QFileInfo(SpoolFolder).isExecutable())
    GTEST_SKIP() << "The CUPS spool folder cannot be read by this user: the print is not tried.";
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftotext.isEmpty() || pdftoppm.isEmpty())
    GTEST_SKIP() << "poppler-utils is not installed: the spooled page cannot be read back.";

  // Declared before the program, which takes both by reference, so that they are destroyed after
  // it.
  CupsPlatform platform;
  platform.system.folderPath = KOLVA_DATA;
  auto state = std::make_unique<GameState>();
  Program program(*state, platform);
  {
    // Set up before start(), and gone with this block, so the timer cannot fire while the print
    // dialog is open later.
    QTimer watcher;
    answerFirstRunDialog(program, watcher);
    program.start();
  }
  GameState& s = *state;
  // The texts are loaded here only if the start left them empty; texts 26 and 17 are looked for on
  // the printed page below.
  if (s.text(26).empty()) {
    ASSERT_TRUE(SetUpStartTexts(s, KOLVA_DATA));
  }
  SetUpPrintedGame(s);

  // Taken before printing, because older jobs may still lie in the folder and the new one is
  // recognised only by its absence from this list.
  const QStringList before = spooledJobs();
  program.f1->mnuFilePrint->trigger();
  F10& f10 = *program.f10;
  ASSERT_TRUE(f10.isVisible());
  // Stays -1 when the dialog does not list the queue, and the assertion after the loop then stops
  // the test before anything is printed.
  int entry = -1;
  for (int i = 0; i < f10.comDruckerListe->listCount(); ++i)
    if (f10.comDruckerListe->entry(i) == queue) entry = i;
  ASSERT_GE(entry, 0);
  f10.comDruckerListe->setListIndex(entry);
  // Choosing an entry must reach the game state, or the job could go to another printer.
  ASSERT_EQ(s.PrinterIndex, entry);
  QTest::mouseClick(f10.cmdPrintnow, Qt::LeftButton);
  // The streamed text is evaluated only on failure, when the list has a first element, so front()
  // is not called on an empty list.
  EXPECT_TRUE(platform.boxes.shown.empty()) << platform.boxes.shown.front().text;
  EXPECT_FALSE(f10.isVisible());
  EXPECT_TRUE(program.f1->formEnabled());

  // CUPS keeps Qt's own PDF of the job in its spool folder; the PDF printer's output has its
  // text turned into pictures, so the spooled file is the one to read.
  QString job;
  // The server takes the job on in its own time, so the folder is looked at about every 50 ms for
  // up to 20 seconds; qWait keeps Qt's events running meanwhile.
  for (QDeadlineTimer deadline(20000); job.isEmpty() && !deadline.hasExpired(); QTest::qWait(50))
    for (const QString& f : spooledJobs())
      if (!before.contains(f)) job = QDir(SpoolFolder).filePath(f);
  ASSERT_FALSE(job.isEmpty()) << "no new job in " << SpoolFolder.toStdString();

  bool ok = false;
  // The "-" sends the text to standard output, where run() collects it.
  const QString text = run(pdftotext, {QStringLiteral("-layout"), job, QStringLiteral("-")}, &ok);
  ASSERT_TRUE(ok);
  for (const std::string& expected :
       std::vector<std::string>{PrintedGame::Title, PrintedGame::InfoLine, "4 " + s.text(26),
                                s.text(17), "Anna", "12x", "41%"})
    EXPECT_TRUE(text.contains(QString::fromStdString(expected))) << expected << " in\n"
                                                                 << text.toStdString();

  const QString png = QDir::temp().filePath(QStringLiteral("kolva_cups_page"));
  // With -singlefile the name gets no page number, so the picture is exactly the given name plus
  // ".png".
  run(pdftoppm,
      {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
       QStringLiteral("-singlefile"), job, png},
      &ok);
  ASSERT_TRUE(ok);
  const QImage page(png + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  // Nothing is printed with this one; it only supplies the queue's page layout.
  QPrinter printer(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
  printer.setResolution(300);
  // The rendered picture shows the whole sheet, but the page's coordinates begin at the printable
  // area. A quarter inch margin, for example, moves every point by 75 pixels at 300 dpi.
  const QPoint origin = printer.pageLayout().paintRectPixels(300).topLeft();
  const QPoint bar = origin + QPoint(PrintedGame::SevenBarInsideX, PrintedGame::SevenBarY);
  // The mask drops the alpha byte, leaving pure green to compare.
  EXPECT_EQ(page.pixel(bar) & 0xFFFFFF, 0x00FF00u)
      << "the bar of 7 at " << bar.x() << "," << bar.y();
  // Saving does not create folders, so the target must exist first.
  QDir().mkpath(KOLVA_SHOTS);
  page.save(QDir(KOLVA_SHOTS).filePath(QStringLiteral("printed_page_cups.png")));
  QFile::remove(png + QStringLiteral(".png"));
}

}  // namespace
}  // namespace kolva
