// F9, the standings window: interim standings or the winner announcement.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_area.h"
#include "record/game_state.h"

namespace kolva {

class F9 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 8895;
  static constexpr int ClientHeightTwips = 3600;

  F9(GameState& state, MainForm& main);

  std::array<PictureArea*, 2> picSieger{};
  Label* lblSiegertext = nullptr;
  std::array<PictureArea*, 8> picSymbol{};
  PictureArea* picRanking = nullptr;
  // Index 0 the points view, 1 the counts view.
  std::array<OptionButton*, 2> optWinOrder{};
  CommandButton* cmdOK = nullptr;

  // Ranks, fills and shows the window and disables the main window.
  void ShowStandings();

  void optWinOrder_MouseUp(int Index, int Button);
  void cmdOK_Click();
  // The frame's close acts as OK.
  void Form_Unload() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GameState& m_state;
};

}  // namespace kolva
