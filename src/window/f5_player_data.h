// F5, the player data editor.
#pragma once

#include "forms/form.h"

namespace kolva {

class Program;

class F5 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 4710;
  static constexpr int ClientHeightTwips = 4110;

  explicit F5(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
