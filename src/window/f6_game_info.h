// F6, the game information window: a summary of the running game, its title and information.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/picture_area.h"
#include "forms/text_box.h"

namespace kolva {

class Program;
struct GameState;

class F6 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5175;
  static constexpr int ClientHeightTwips = 3840;

  explicit F6(Program& program);

  Frame* fraSpielInfo = nullptr;
  Label* lblC = nullptr;
  TextBox* txtSpieltitel = nullptr;
  Label* lblD = nullptr;
  TextBox* txtSpielinfo = nullptr;
  Frame* fraSpielart = nullptr;
  Label* lblGameInfo = nullptr;
  std::array<PictureArea*, 4> picGameStatus{};
  CommandButton* cmdOK = nullptr;

  // Fills the window from the game, disables the main window and shows the window.
  void ShowGameInfo();
  void cmdOK_Click();

  // The summary lines of the game, one line break between them.
  static QString GameSummary(const GameState& s);

 private:
  Program& m_program;
};

}  // namespace kolva
