// F3, the About window.
#pragma once

#include <string>

#include "forms/form.h"

namespace kolva {

// "V" major "." minor, and "." revision unless the revision is 0.
std::string VersionLabel(int major, int minor, int revision);

class Program;

class F3 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 4935;
  static constexpr int ClientHeightTwips = 2985;

  explicit F3(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
