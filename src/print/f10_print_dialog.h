// F10, the print dialog: the printer list and the button that prints the game's page.
#pragma once

#include "forms/form.h"
#include "forms/platform.h"
#include "record/game_state.h"

namespace kolva {

class F10 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5745;
  static constexpr int ClientHeightTwips = 1980;

  F10(GameState& state, Platform& platform, MainForm& main);

 private:
  GameState& m_state;
  Platform& m_platform;
};

}  // namespace kolva
