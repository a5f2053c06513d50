// F10, the print dialog: the printer list and the button that prints the game's page.
#pragma once

#include <string>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/platform.h"
#include "record/game_state.h"

namespace kolva {

class F10 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5745;
  static constexpr int ClientHeightTwips = 1980;

  F10(GameState& state, Platform& platform, MainForm& main);

  Label* lblDrucker = nullptr;
  ComboBox* comDruckerListe = nullptr;
  CommandButton* cmdPrintCancel = nullptr;
  CommandButton* cmdPrintnow = nullptr;
  // Never shown and never read: the page always holds every section.
  CheckBox* chkSP = nullptr;
  CheckBox* chkSPTab = nullptr;
  CheckBox* chkWS = nullptr;

  // The print command's opening of the dialog: the list rebuilt from the installed printers,
  // the box showing the current printer, the first entry picked, the dialog shown and the
  // main window disabled.
  void OpenPrintDialog();

  // The printer that printing goes to: the system's default until a Print picks one.
  std::string CurrentPrinterName();

  void comDruckerListe_Click();
  void cmdPrintnow_Click();
  void cmdPrintCancel_Click();
  // Closing through the frame cancels.
  void Form_Unload() override;

 private:
  void closeDialog();

  GameState& m_state;
  Platform& m_platform;
  bool m_printerChosen = false;
  std::string m_currentPrinter;
};

}  // namespace kolva
