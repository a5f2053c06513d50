// F20, the new-game dialog: game type, marks, victory target, players, title and information.
#pragma once

#include <array>

#include "forms/check_box.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_area.h"
#include "forms/text_box.h"

namespace kolva {

// Declares a dialog whose controls are public pointers, null until they are assigned, and whose
// handlers lead to a few shared methods. The two option buttons and the two check boxes all end in
// ApplyGameTypeChoice, so one place settles the game type whichever of them is clicked. Closing
// the window frame runs the cancel handler, so both ways out behave alike.
class Program;

class F20 : public Form {
  Q_OBJECT
 public:
  // A twip is 1/1440 inch: 5760 make 4 inches, or 384 pixels at 96 dpi.
  static constexpr int ClientWidthTwips = 5760;
  static constexpr int ClientHeightTwips = 6510;

  explicit F20(Program& program);

  Frame* fraA = nullptr;
  OptionButton* optA = nullptr;
  OptionButton* optB = nullptr;
  CheckBox* chkSee = nullptr;
  CheckBox* chkSzen = nullptr;
  Label* lblSiegbed = nullptr;
  std::array<CommandButton*, 2> cmdA{};
  TextBox* txtneuSPBed = nullptr;
  Frame* fraSetPlayers = nullptr;
  Label* lblB = nullptr;
  std::array<CommandButton*, 2> cmdB{};
  TextBox* txtNOP = nullptr;
  std::array<Label*, 6> lblSpieler{};
  std::array<TextBox*, 6> txtSpielername{};
  Frame* fraSpielInfo = nullptr;
  Label* lblC = nullptr;
  TextBox* txtSpieltitel = nullptr;
  Label* lblD = nullptr;
  TextBox* txtSpielinfo = nullptr;
  std::array<PictureArea*, 4> picGameStatus{};
  CommandButton* cmdStart = nullptr;
  CommandButton* cmdCancel = nullptr;

  void ShowPlayerNameFields(int n);
  void ApplyGameTypeChoice();

  // No argument says which control was clicked, so the shared method must work from the state of
  // the controls.
  void optA_Click() { ApplyGameTypeChoice(); }
  void optB_Click() { ApplyGameTypeChoice(); }
  void chkSee_Click() { ApplyGameTypeChoice(); }
  void chkSzen_Click() { ApplyGameTypeChoice(); }
  void cmdA_Click(int Index);
  void cmdB_Click(int Index);
  void cmdStart_Click();
  void cmdCancel_Click();
  // The window frame's close acts as Cancel.
  void Form_Unload() override { cmdCancel_Click(); }

 private:
  void buildGameType();
  void buildPlayers();
  void buildInfo();
  // Held as a reference, so the Program must outlive the dialog.
  Program& m_program;
};

}  // namespace kolva
