// The help texts shown in the text viewer, read from their files.
#include "record/help_text.h"

#include "record/line_text.h"
#include "record/regular_file.h"

namespace kolva {

std::optional<std::string> ReadHelpText(const std::string& path) {
  // A longer file shows its first part: its first MaxTextFileBytes bytes, MaxTextLines lines.
  const auto file = ReadRegularFile(path, MaxTextFileBytes);
  if (!file) return std::nullopt;
  std::string text;
  for (const auto& line : SplitTextLines(file->bytes, MaxTextLines)) {
    text += "\r\n";
    text += line;
  }
  return text;
}

}  // namespace kolva
