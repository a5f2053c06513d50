// F4, the player action menu: ten action buttons for the player whose menu is open.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"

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

 private:
  Program& m_program;
};

}  // namespace kolva
