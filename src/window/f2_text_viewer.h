// F2, the text viewer: a help text in a read-only box.
#pragma once

#include <optional>
#include <string>

#include "forms/form.h"

namespace kolva {

// The viewer's text for a help file: every line of the file preceded by CR LF, so the text
// begins with an empty line. nullopt when the file cannot be read.
std::optional<std::string> ReadHelpText(const std::string& path);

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
