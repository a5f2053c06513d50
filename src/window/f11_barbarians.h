// F11, the barbarian attack window.
#pragma once

#include "forms/form.h"

namespace kolva {

class Program;

class F11 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 3855;
  static constexpr int ClientHeightTwips = 2985;

  explicit F11(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
