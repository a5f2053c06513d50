// The About window F3: name, version, logo, the credits ticker and the way to the readme.
#pragma once

#include <string>

#include "forms/form.h"

class QTimer;

namespace kolva {

class Program;
class Label;
class PictureArea;
class CommandButton;

// "V" major "." minor, and "." revision unless the revision is 0.
std::string VersionLabel(int major, int minor, int revision);

class F3 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 4935;
  static constexpr int ClientHeightTwips = 2985;

  explicit F3(Program& program);

  PictureArea* picLogo;
  Label* lblPN;
  Label* lblFreeware;
  Label* lblCopyr;
  PictureArea* picFlash;
  CommandButton* cmdShowReadme;
  CommandButton* cmdOK;
  QTimer* timClock;

  void timClock_Timer();
  void cmdOK_Click();
  void cmdShowReadme_Click();
  // The close box acts as OK.
  void Form_Unload() override;

 private:
  Program& m_program;
};

}  // namespace kolva
