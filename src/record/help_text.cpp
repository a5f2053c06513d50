// The help texts shown in the text viewer, read from their files.
#include "record/help_text.h"

#include "record/line_text.h"

namespace kolva {

std::optional<std::string> ReadHelpText(const std::string& path) {
  const auto lines = ReadTextLines(path);
  if (!lines) return std::nullopt;
  std::string text;
  for (const auto& line : *lines) text += "\r\n" + line;
  return text;
}

}  // namespace kolva
