// F8, the settings dialog: display options, victory target, background, hotkeys, language.
#pragma once

#include <array>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/text_box.h"

namespace kolva {

class Program;

class F8 : public Form {
  Q_OBJECT
 public:
  // Designed in pixels: 366 x 420.
  static constexpr int ClientWidthTwips = 366 * 15;
  static constexpr int ClientHeightTwips = 420 * 15;

  explicit F8(Program& program);

  Frame* fraDisplay = nullptr;
  TextBox* txtSieger = nullptr;
  ComboBox* cmbHG = nullptr;
  CheckBox* cbxShowGameTime = nullptr;
  CheckBox* cbxShowPlayerTime = nullptr;
  CheckBox* cbxRedGreen = nullptr;
  Frame* fraHotkeys = nullptr;
  std::array<TextBox*, 4> txtEWHotkey{};

  void cmbHG_Change();
  void cbxShowGameTime_Click();
  void cbxShowPlayerTime_Click();
  void cbxRedGreen_Click();
  void txtEWHotkey_Change(int Index);

 private:
  Program& m_program;
};

}  // namespace kolva
