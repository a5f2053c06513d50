// F9, the standings window: interim standings or the winner announcement.
#pragma once

#include "forms/form.h"
#include "record/game_state.h"

namespace kolva {

class F9 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 8895;
  static constexpr int ClientHeightTwips = 3600;

  F9(GameState& state, MainForm& main);

 private:
  GameState& m_state;
};

}  // namespace kolva
