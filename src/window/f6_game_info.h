// F6, the game information window.
#pragma once

#include "forms/form.h"

namespace kolva {

class Program;

class F6 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5175;
  static constexpr int ClientHeightTwips = 3840;

  explicit F6(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
