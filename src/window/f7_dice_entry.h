// F7, the dice entry dialog: the black, red and event die of a throw by mouse or keys.
#pragma once

#include <array>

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

 private:
  Program& m_program;
};

}  // namespace kolva
