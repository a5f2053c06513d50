// F20, the new-game dialog.
#pragma once

#include "forms/form.h"

namespace kolva {

class Program;

class F20 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 5760;
  static constexpr int ClientHeightTwips = 6510;

  explicit F20(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
