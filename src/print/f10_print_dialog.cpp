// F10, the print dialog: the printer list and the button that prints the game's page.
#include "print/f10_print_dialog.h"

#include <algorithm>
#include <vector>

#include "forms/main_form.h"
#include "forms/twips.h"
#include "print/printout_page.h"
#include "record/language_file.h"

namespace kolva {

namespace {

// No UI text covers a failed job, so it speaks both languages.
const char* const PrintFailedText =
    "Die Seite konnte nicht gedruckt werden: der Drucker ist nicht mehr da oder hat den "
    "Auftrag abgelehnt.\n\nThe page could not be printed: the printer is gone or refused the "
    "job.";

}  // namespace

// Builds the controls once; OpenPrintDialog and closeDialog then only show and hide them. Each
// control is a child of the dialog, which deletes it, so the pointers stay valid as long as the
// dialog does. Places are in twips, 15 to a pixel: the list's width of 3615 becomes 241 pixels.
F10::F10(GameState& state, Platform& platform, MainForm& main)
    : Form(main, ClientWidthTwips, ClientHeightTwips), m_state(state), m_platform(platform) {
  setObjectName("F10");
  setWindowTitle(QStringLiteral("Drucken"));
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(8.25);
  setFont(verdana);

  lblDrucker = new Label(this);
  lblDrucker->setObjectName("lblDrucker");
  lblDrucker->setCaption(QStringLiteral("Drucker:"));
  lblDrucker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  placeTwips(lblDrucker, 480, 150, 1515, 255);

  comDruckerListe = new ComboBox(this);
  comDruckerListe->setObjectName("comDruckerListe");
  placeTwips(comDruckerListe, 2100, 90, 3615, 315);
  comDruckerListe->onClick = [this] { comDruckerListe_Click(); };

  cmdPrintCancel = new CommandButton(this);
  cmdPrintCancel->setObjectName("cmdPrintCancel");
  cmdPrintCancel->setCaption(QStringLiteral("Abbrechen"));
  placeTwips(cmdPrintCancel, 120, 1590, 1575, 375);
  cmdPrintCancel->onClick = [this] { cmdPrintCancel_Click(); };

  cmdPrintnow = new CommandButton(this);
  cmdPrintnow->setObjectName("cmdPrintnow");
  cmdPrintnow->setCaption(QStringLiteral("&Drucken"));
  placeTwips(cmdPrintnow, 4140, 1590, 1575, 375);
  cmdPrintnow->onClick = [this] { cmdPrintnow_Click(); };

  auto hiddenCheck = [this](const char* name, const char* caption, int left, int top) {
    auto* c = new CheckBox(this);
    c->setObjectName(name);
    c->setCaption(QString::fromUtf8(caption));
    placeTwips(c, left, top, 3585, 285);
    c->hide();
    return c;
  };
  chkSP = hiddenCheck("chkSP", "Spielerpunkte drucken", 2070, 1500);
  chkSPTab = hiddenCheck("chkSPTab", "Tabelle der Spieler drucken", 2100, 1170);
  chkWS = hiddenCheck("chkWS", "Würfelstatistik drucken", 2100, 840);

  // Tab order as designed: Cancel first, so it has the focus when the dialog opens.
  setTabOrder(cmdPrintCancel, cmdPrintnow);
  setTabOrder(cmdPrintnow, comDruckerListe);
  setTabOrder(comDruckerListe, chkSP);
  setTabOrder(chkSP, chkSPTab);
  setTabOrder(chkSPTab, chkWS);
}

// A printer picked by an earlier Print wins, without a check that it is still installed. Otherwise
// the default's index is looked up in the names; both are asked for separately, so the range check
// also covers a list that shrank in between. No default gives an empty name.
std::string F10::CurrentPrinterName() {
  if (m_printerChosen) return m_currentPrinter;
  const std::vector<std::string> names = m_platform.printers().names();
  const int d = m_platform.printers().defaultIndex();
  if (d < 0 || d >= static_cast<int>(names.size())) return "";
  return names[static_cast<std::size_t>(d)];
}

void F10::OpenPrintDialog() {
  comDruckerListe->clearList();
  comDruckerListe->setText(CurrentPrinterName());
  for (const std::string& name : m_platform.printers().names()) comDruckerListe->addEntry(name);
  m_state.PrinterIndex = 0;
  setWindowTitle(QString::fromStdString(PlainCaption(m_state.text(6))));
  show();
  raise();
  activateWindow();
  // Closing only hides the dialog, so the focus is set again at each opening instead of staying on
  // the control used last.
  cmdPrintCancel->setFocus();
  // closeDialog takes this back. Print, Cancel and the frame's close all end there, and a new way
  // out must too, or the main window stays disabled.
  mainForm().setFormEnabled(false);
}

void F10::comDruckerListe_Click() { m_state.PrinterIndex = comDruckerListe->listIndex(); }

void F10::cmdPrintnow_Click() {
  Printers& printers = m_platform.printers();
  // The printer is looked up by the name the list showed, so a list that changed since the
  // dialog opened never sends the page to another printer than the one picked.
  const int picked = m_state.PrinterIndex;
  // Stays false unless the job's end reports success, so a bad index, a vanished printer, a
  // refused start and a failed end all lead to the one message below.
  bool sent = false;
  if (picked >= 0 && picked < comDruckerListe->listCount()) {
    const std::string name = comDruckerListe->entry(picked).toStdString();
    const std::vector<std::string> names = printers.names();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) {
      // Remembered before the job starts, so CurrentPrinterName gives this printer even if the job
      // then fails.
      m_printerChosen = true;
      m_currentPrinter = name;
      // The index is the place in the fresh list, not the picked one: if C was picked at 2 in A,
      // B, C and A has gone since, C is started at 1.
      if (auto job = printers.start(static_cast<int>(it - names.begin()), ProgramTitle)) {
        PrintGameReport(m_state, job->canvas(), m_platform.services().decimalSeparator());
        sent = job->end();
      }
    }
  }
  if (!sent) m_platform.messageBoxes().show(PrintFailedText, "", MsgButtons::OK, MsgIcon::None);
  closeDialog();
}

void F10::cmdPrintCancel_Click() { closeDialog(); }

void F10::Form_Unload() { cmdPrintCancel_Click(); }

// The main window is enabled before the dialog hides, so that it can take the focus back.
void F10::closeDialog() {
  mainForm().setFormEnabled(true);
  hide();
}

}  // namespace kolva
