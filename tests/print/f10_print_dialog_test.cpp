// The print dialog with a test double of the printer list, driven by real clicks and keys.
#include "print/f10_print_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "../window/program_games_test_env.h"
#include "../window/started_program.h"

namespace kolva {
namespace {

// Opens the print dialog through the main form's menu command, acts on it with clicks and keys,
// and checks what comes of it. SetUp puts two printers into the fake list before the command can
// run; each test then calls open() and reads the outcome from the dialog's widgets, from
// PrinterIndex in the shared state, and from the jobs and message boxes the fakes collect. The
// references point into run, so run must stay declared before them.
struct PrintDialog : ::testing::Test {
  StartedProgram run{KOLVA_DATA};
  F10& f10 = *run.program->f10;
  FakePrinters& printers = run.platform.printerList;

  void SetUp() override {
    // Printers are counted from 0, so the default is "Tinte B". With a default other than 0, the
    // name shown in the box and the printer used can be told apart.
    printers.installed = {"Laser A", "Tinte B"};
    printers.defaultPrinter = 1;
    run.s().UiText[6] = "&Drucken...";
  }
  void open() { run.f1().mnuFilePrint->trigger(); }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // The arrow keys choose an entry of the list as a mouse click does.
  void chooseNext() { QTest::keyClick(f10.comDruckerListe, Qt::Key_Down); }
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (int i = 0; i < f10.comDruckerListe->listCount(); ++i)
      out.push_back(f10.comDruckerListe->entry(i).toStdString());
    return out;
  }
  // Both halves are needed: opening disables the main form, so a dialog that merely vanished would
  // leave the program locked.
  bool closed() { return !f10.isVisible() && run.f1().formEnabled(); }
};

TEST_F(PrintDialog, OpensWithTheDefaultPrinterShownAndPrintsOnTheFirst) {
  run.s().GameInfo.Title = "Spielabend";
  open();
  EXPECT_TRUE(f10.isVisible());
  EXPECT_FALSE(run.f1().formEnabled());
  EXPECT_EQ(f10.windowTitle(), "Drucken");
  // The box shows the default, index 1, while PrinterIndex is 0; without a choice from the list
  // the page goes to "Laser A".
  EXPECT_EQ(f10.comDruckerListe->textUtf8(), "Tinte B");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Laser A", "Tinte B"}));
  EXPECT_EQ(run.s().PrinterIndex, 0);
  EXPECT_TRUE(f10.lblDrucker->isVisible());
  for (QWidget* hidden : {static_cast<QWidget*>(f10.chkSP), static_cast<QWidget*>(f10.chkSPTab),
                          static_cast<QWidget*>(f10.chkWS)})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

  click(f10.cmdPrintnow);
  // This stops the test when no job was made, because the next lines index jobs[0].
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0]->printer, 0);
  EXPECT_TRUE(printers.jobs[0]->ended);
  EXPECT_NE(printers.jobs[0]->canvas.findText("Spielabend"), nullptr);
  EXPECT_TRUE(closed());
  EXPECT_TRUE(run.platform.boxes.shown.empty());

  // The printer used stays current for the rest of the run.
  open();
  EXPECT_EQ(f10.comDruckerListe->textUtf8(), "Laser A");
  EXPECT_EQ(run.s().PrinterIndex, 0);
}

TEST_F(PrintDialog, ListIsRebuiltAtEveryOpening) {
  open();
  click(f10.cmdPrintCancel);
  // The list changes while the dialog is closed, so a list filled once at start-up would lack the
  // third name.
  printers.installed.push_back("Neu C");
  open();
  EXPECT_EQ(listed(), (std::vector<std::string>{"Laser A", "Tinte B", "Neu C"}));
}

TEST_F(PrintDialog, CancelAfterChoosingChangesNothing) {
  open();
  chooseNext();
  // The choice reaches the state at the key press, before any button is clicked, so Cancel has
  // something to undo.
  EXPECT_EQ(run.s().PrinterIndex, 1);
  click(f10.cmdPrintCancel);
  EXPECT_TRUE(printers.jobs.empty());
  EXPECT_TRUE(closed());
  open();
  // Unlike after a print, the next opening starts afresh: index 0 again, with the default's name
  // in the box.
  EXPECT_EQ(run.s().PrinterIndex, 0);
  EXPECT_EQ(f10.comDruckerListe->textUtf8(), "Tinte B");
}

TEST_F(PrintDialog, TypingIntoTheBoxDoesNotChangeThePrinter) {
  // An installed printer's exact name typed into the box, then the focus moved away and back
  // and the drop-down opened and closed: the page goes where the list's choice says.
  const struct {
    // Each typed name belongs to the printer that is not chosen: "Tinte B" is index 1 while 0 is
    // expected, and "Laser A" is index 0 while 1 is expected. A box that looked up its text would
    // fail both cases.
    bool chooseSecondFirst;
    const char* typed;
    int printer;
  } cases[] = {{false, "Tinte B", 0}, {true, "Laser A", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Both cases run in one program, so the first case's job would make the count below 2.
    printers.jobs.clear();
    open();
    QApplication::setActiveWindow(&f10);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f10));
    if (c.chooseSecondFirst) chooseNext();
    f10.comDruckerListe->setFocus();
    // With the whole text selected, the typing replaces the name shown instead of being added to
    // it.
    f10.comDruckerListe->lineEdit()->selectAll();
    QTest::keyClicks(f10.comDruckerListe->lineEdit(), c.typed);
    // Without this check the test would also pass if the keys had not reached the box.
    ASSERT_EQ(f10.comDruckerListe->textUtf8(), c.typed);
    f10.cmdPrintnow->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f10.cmdPrintnow);
    f10.comDruckerListe->setFocus();
    f10.comDruckerListe->showPopup();
    f10.comDruckerListe->hidePopup();
    f10.cmdPrintnow->setFocus();
    EXPECT_EQ(run.s().PrinterIndex, c.printer);
    click(f10.cmdPrintnow);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0]->printer, c.printer);
  }
}

TEST_F(PrintDialog, ClosingTheFrameCancels) {
  open();
  chooseNext();
  // This takes the window's own close path, not the button's, and must enable the main form just
  // the same.
  f10.close();
  EXPECT_TRUE(closed());
  EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PrintDialog, EnterPressesOnlyTheFocusedButtonAndEscNeither) {
  open();
  // Offscreen windows are not activated by the window system; make the dialog the active one.
  QApplication::setActiveWindow(&f10);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f10));
  // Cancel holds the focus at opening, so the focus moves to the list before the keys are sent;
  // otherwise a focused button would be in play.
  EXPECT_EQ(QApplication::focusWidget(), f10.cmdPrintCancel);
  f10.comDruckerListe->setFocus();
  // A plain QDialog closes on Escape and may press a default button on Return; here neither key
  // may do anything from the list.
  QTest::keyClick(f10.comDruckerListe->lineEdit(), Qt::Key_Escape);
  QTest::keyClick(f10.comDruckerListe->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(f10.isVisible());
  EXPECT_TRUE(printers.jobs.empty());
  f10.cmdPrintnow->setFocus();
  QTest::keyClick(f10.cmdPrintnow, Qt::Key_Return);
  EXPECT_EQ(printers.jobs.size(), 1u);
  EXPECT_TRUE(closed());
}

TEST_F(PrintDialog, WithoutPrintersTheCommandOnlyTellsSoInBothLanguages) {
  printers.installed.clear();
  open();
  EXPECT_FALSE(f10.isVisible());
  EXPECT_TRUE(run.f1().formEnabled());
  ASSERT_EQ(run.platform.boxes.shown.size(), 1u);
  // One box must carry both wordings, whichever language is set; the size check above makes index
  // 0 valid.
  const ShownBox& box = run.platform.boxes.shown[0];
  EXPECT_NE(box.text.find("kein Drucker"), std::string::npos);
  EXPECT_NE(box.text.find("No printer"), std::string::npos);
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(box.icon, MsgIcon::None);
}

TEST_F(PrintDialog, FailedJobIsAbandonedWithAMessage) {
  const struct {
    const char* what;
    bool failToStart, failAtEnd, printerRemoved;
  } cases[] = {{"cannot start", true, false, false},
               {"fails when sent", false, true, false},
               {"printer removed", false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both flags are written in every pass, so a failure set for one case does not leak into the
    // next.
    printers.failToStart = c.failToStart;
    printers.failAtEnd = c.failAtEnd;
    printers.installed = {"Laser A", "Tinte B"};
    printers.jobs.clear();
    run.platform.boxes.shown.clear();
    open();
    // The printer goes after the dialog has listed it. Index 0 meant "Laser A" and now means
    // "Tinte B", so printing by index alone would reach the wrong printer.
    if (c.printerRemoved) printers.installed = {"Tinte B"};
    click(f10.cmdPrintnow);
    EXPECT_TRUE(closed());
    ASSERT_EQ(run.platform.boxes.shown.size(), 1u);
    EXPECT_NE(run.platform.boxes.shown[0].text.find("could not be printed"), std::string::npos);
    // A printer that is gone never receives the page meant for another.
    if (c.printerRemoved) {
      EXPECT_TRUE(printers.jobs.empty());
    }
  }
}

TEST_F(PrintDialog, Screenshot) {
  // German keeps the plain name; every caption fits its control in both languages.
  for (const char* language : {"Deutsch", "English"}) {
    if (language != run.s().LanguageNames[0]) testing::UseLanguage(*run.program, run.s(), language);
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f10));
    QDir().mkpath(KOLVA_SHOTS);
    // The std::string makes this a comparison of characters; two plain const char pointers would
    // compare addresses.
    const QString name = language == std::string("English") ? "f10_print_dialog_english.png"
                                                            : "f10_print_dialog.png";
    EXPECT_TRUE(f10.grab().save(QDir(KOLVA_SHOTS).filePath(name)));
    // Comparing with an empty vector rather than testing empty() makes a failure list the captions
    // concerned.
    EXPECT_EQ(testing::CaptionsThatDoNotFit(f10), std::vector<std::string>{}) << language;
    click(f10.cmdPrintCancel);
  }
}

}  // namespace
}  // namespace kolva
