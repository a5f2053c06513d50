// F7, the dice entry dialog: the black, red and event die of a throw by mouse or keys.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_area.h"

namespace kolva {

class Program;

class F7 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5160;
  static constexpr int ClientHeightTwips = 2910;

  explicit F7(Program& program);

  std::array<PictureArea*, 6> picSW{};  // black faces 1..6
  std::array<PictureArea*, 6> picRW{};  // red faces 1..6
  std::array<PictureArea*, 4> picEW{};  // event faces, outcomes 1..4
  std::array<Label*, 4> lblHotkeyShow{};
  std::array<PictureArea*, 3> picPfeil{};      // arrows to the chosen dice
  std::array<PictureArea*, 3> picGewurfelt{};  // the chosen black, red and event die
  CommandButton* cmdNoOK = nullptr;
  CommandButton* cmdOK = nullptr;

  void picSW_MouseUp(int Index);
  void picRW_MouseUp(int Index);
  void picEW_MouseUp(int Index);
  void Form_KeyUp(int KeyCode, int Shift) override;
  void cmdOK_Click();
  void cmdNoOK_Click();
  // Closing through the frame is Cancel.
  void Form_Unload() override;

  // imlW pictures for picGewurfelt(0..2); 0 leaves one as it is.
  void showChosen(const std::array<int, 3>& pictures);
  // The event faces, their hotkey letters, the third arrow and the chosen event die.
  void showEventRow(bool visible);
  // OK is enabled exactly when the throw is complete for the game type.
  void applyOkRule();

 private:
  Program& m_program;
};

}  // namespace kolva
