// F2, the text viewer: a help text in a read-only box.
#include "window/f2_text_viewer.h"

#include "record/line_text.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

std::optional<std::string> ReadHelpText(const std::string& path) {
  const auto lines = ReadTextLines(path);
  if (!lines) return std::nullopt;
  std::string text;
  for (const auto& line : *lines) text += "\r\n" + line;
  return text;
}

F2::F2(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F2");
}

}  // namespace kolva
