// F4, the player action menu: ten action buttons for the player whose menu is open.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"

namespace kolva {

class Program;

class F4 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5775;
  static constexpr int ClientHeightTwips = 4335;

  explicit F4(Program& program);

  // cmdSP(1..10); the index is the action code, element 0 is unused.
  std::array<CommandButton*, 11> cmdSP{};
  // The digit keys of actions 1..10: "1".."9", "0".
  std::array<Label*, 10> lblFTaste{};
  CommandButton* cmdNix = nullptr;

  void cmdSP_Click(int Index);
  void Form_KeyUp(int KeyCode, int Shift) override;
  void cmdNix_Click();
  // The frame's close acts as the no-action button; the menu is only hidden.
  void Form_Unload() override;

 private:
  Program& m_program;
};

}  // namespace kolva
