// F5, the player data editor: every field of one player record, corrected directly.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_area.h"
#include "forms/text_box.h"
#include "record/game_state.h"

namespace kolva {

class Program;

class F5 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 4710;
  static constexpr int ClientHeightTwips = 4110;

  explicit F5(Program& program);

  // Row k = 0..9: the name, settlements, cities, route, knights, the three metropolises,
  // special points, merchant. Rows 1..9 have an icon and minus and plus at index k - 1.
  std::array<Label*, 10> lblData{};
  std::array<TextBox*, 10> txtData{};
  std::array<PictureArea*, 9> picSymbol{};
  std::array<CommandButton*, 9> cmdMinus{};
  std::array<CommandButton*, 9> cmdPlus{};
  CommandButton* cmdOK = nullptr;

  // Fills and opens the editor for the slot in Selection; nothing for any other number.
  void ShowPlayerData();

  void cmdMinus_Click(int Index);
  void cmdPlus_Click(int Index);
  void txtData_KeyUp(int Index, int KeyCode, int Shift);
  void cmdOK_Click();
  // The frame's close acts as OK.
  void Form_Unload() override;

 private:
  PlayerRecord& player();
  void showRow(int row);
  void setRowVisible(int row, bool on);

  Program& m_program;
  // The slot the editor opened for; Selection holds it while the editor is open.
  int m_slot = 1;
};

}  // namespace kolva
