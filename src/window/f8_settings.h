// F8, the settings dialog: display options, victory target, background, hotkeys, language.
#pragma once

#include <array>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/picture_area.h"
#include "forms/text_box.h"

namespace kolva {

class Program;

class F8 : public Form {
  Q_OBJECT
 public:
  // Designed in pixels: 366 x 420.
  static constexpr int ClientWidthTwips = 366 * 15;
  static constexpr int ClientHeightTwips = 420 * 15;
  static constexpr int SelectLangTop = 336;
  static constexpr int SelectLangFirstRunTop = 150;

  explicit F8(Program& program);

  Frame* fraDisplay = nullptr;
  CheckBox* cbxLastSix = nullptr;
  CheckBox* cbxSieger = nullptr;
  TextBox* txtSieger = nullptr;
  CheckBox* cbxBarbarians = nullptr;
  CheckBox* chkHGAuto = nullptr;
  Label* lblHG = nullptr;
  ComboBox* cmbHG = nullptr;
  CheckBox* cbxShowGameTime = nullptr;
  CheckBox* cbxShowPlayerTime = nullptr;
  CheckBox* cbxRedGreen = nullptr;
  Frame* fraHotkeys = nullptr;
  std::array<TextBox*, 4> txtEWHotkey{};
  std::array<PictureArea*, 4> picEWShow{};
  Frame* fraSelectLang = nullptr;
  ComboBox* comSelectLang = nullptr;
  Frame* fraMustSL = nullptr;
  Label* lblmustSL = nullptr;
  CommandButton* cmdOK = nullptr;

  void cbxRedGreen_Click();
  void cbxShowGameTime_Click();
  void cbxShowPlayerTime_Click();
  void cbxSieger_Click();
  void chkHGAuto_Click();
  void cmbHG_Change();
  void cmbHG_Click();
  void txtEWHotkey_Change(int Index);
  void txtSieger_KeyUp();
  void cmdOK_Click();

  // The reduced layout of the first start: only the first-use note and the language choice.
  void setFirstRunLayout(bool on);
  bool firstRunLayout() const { return m_firstRun; }

  // The background list's entry for set 1..3.
  QString backgroundEntry(int set) const;

  // The missing language file is reported once a run.
  bool languageFileMissingReported = false;

 private:
  // The OK rule of the hotkey boxes: each must hold one letter A..Z.
  void updateOkFromHotkeys();

  Program& m_program;
  bool m_firstRun = false;
};

}  // namespace kolva
