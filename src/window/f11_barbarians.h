// F11, the barbarian attack window: the table of cities, metropolises and settlements.
#pragma once

#include <array>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/picture_area.h"

namespace kolva {

class Program;

class F11 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 3855;
  static constexpr int ClientHeightTwips = 2985;

  explicit F11(Program& program);

  PictureArea* picShowPlayers = nullptr;
  // Headings of the cities, metropolis and settlements columns.
  std::array<PictureArea*, 3> picSymbol{};
  CommandButton* cmdOK = nullptr;

  void cmdOK_Click();
  // Closing through the frame is OK.
  void Form_Unload() override;

 private:
  Program& m_program;
};

}  // namespace kolva
