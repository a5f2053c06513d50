// frmPG, the picture cutting tool.
#pragma once

#include "forms/form.h"

namespace kolva {

class Program;

class FrmPG : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 13320;
  static constexpr int ClientHeightTwips = 10545;

  explicit FrmPG(Program& program);

 private:
  Program& m_program;
};

}  // namespace kolva
