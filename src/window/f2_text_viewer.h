// F2, the text viewer: a help text in a read-only box.
#pragma once

#include "forms/form.h"

namespace kolva {

class Program;

class F2 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 8175;
  static constexpr int ClientHeightTwips = 6870;

  explicit F2(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
