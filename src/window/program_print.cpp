// Printing: the print command.
#include "print/f10_print_dialog.h"
#include "window/program.h"

namespace kolva {

namespace {

// No UI text covers a machine without printers, so the notice speaks both languages.
const char* const NoPrinterText = "Es ist kein Drucker installiert.\n\nNo printer is installed.";

}  // namespace

void Program::mnuFilePrint_Click() {
  // The dialog needs a printer to pick; without one nothing opens and the main window stays
  // enabled.
  if (m_platform.printers().names().empty()) {
    m_platform.messageBoxes().show(NoPrinterText, "", MsgButtons::OK, MsgIcon::None);
    return;
  }
  f10->OpenPrintDialog();
}

}  // namespace kolva
