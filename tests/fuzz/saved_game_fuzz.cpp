// Fuzzes the saved-game reader: any bytes must read or fail cleanly; a game that reads must
// write its text lines as the file held them, and write out again as a file that reads back
// to the same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "record/saved_game.h"

using kolva::fuzz::Check;
using kolva::fuzz::Joined;

namespace {

// The input's lines as the reader splits them: at LF, a CR before it dropped. A last line
// without its line end is kept too, in case the reader takes it.
std::vector<std::string_view> linesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// A text line as the writer may give it back: a byte the code page leaves unassigned becomes
// "?", and a CR inside the line a blank; every other byte stays.
std::string asWritten(std::string_view line) {
  std::string out(line);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) c = '?';
    if (c == '\r') c = ' ';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kolva::SavedGameRead r = kolva::ParseSavedGame(bytes);
  if (r.status != kolva::SavedGameStatus::Read) {
    Check(r.status != kolva::SavedGameStatus::Damaged || r.failedLine >= 1);
    return 0;
  }
  static kolva::GameState state;
  state.AutoBackground = 1;
  int sets = 0;
  kolva::ApplySavedGame(state, r.game, [&](std::int16_t set) {
    Check(set >= 1 && set <= 3);
    ++sets;
  });
  Check(sets <= 1);

  const auto lines = kolva::SavedGameLines(state);
  Check(lines.size() == static_cast<std::size_t>(kolva::SavedGameLineCount));
  const std::string written = Joined(lines);
  const auto in = linesOf(bytes);
  const auto out = linesOf(written);
  // The names, and in the two current versions the title and the information line.
  std::vector<std::size_t> textLines = {2, 13, 24, 35, 46, 57};
  if (!kolva::IsOldFileVersion(r.fileVersion)) textLines.insert(textLines.end(), {1589, 1590});
  for (std::size_t n : textLines) Check(n <= in.size() && asWritten(in[n - 1]) == out[n - 1]);

  const kolva::SavedGameRead again = kolva::ParseSavedGame(written);
  Check(again.status == kolva::SavedGameStatus::Read);
  kolva::GameState copy = state;
  kolva::ApplySavedGame(copy, again.game);
  Check(Joined(kolva::SavedGameLines(copy)) == written);
  Check(copy.PlayerCount == state.PlayerCount);
  return 0;
}
