// Fuzzes the saved-game reader: any bytes must read or fail cleanly, and a game that reads
// must write out again as a file that reads back to the same numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/line_text.h"
#include "record/saved_game.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += kolva::ToCp1252(l) + "\r\n";
  return out;
}

bool sameNumbers(const kolva::GameState& a, const kolva::GameState& b) {
  for (int slot = 1; slot <= 6; ++slot) {
    auto x = a.Players[slot], y = b.Players[slot];
    x.Name.clear();
    y.Name.clear();
    if (!(x == y)) return false;
  }
  return a.PlayerCount == b.PlayerCount && a.SumCounts == b.SumCounts &&
         a.EventCounts == b.EventCounts && a.ThrowHistory == b.ThrowHistory &&
         a.GameType == b.GameType && a.SeefahrerGame == b.SeefahrerGame &&
         a.ScenarioGame == b.ScenarioGame && a.StandingsView == b.StandingsView &&
         a.VictoryTarget == b.VictoryTarget && a.ClockSeconds == b.ClockSeconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kolva::SavedGameRead r = kolva::ParseSavedGame(bytes);
  if (r.status != kolva::SavedGameStatus::Read) {
    if (r.status == kolva::SavedGameStatus::Damaged && r.failedLine < 1) __builtin_trap();
    return 0;
  }
  static kolva::GameState state;
  state.AutoBackground = 1;
  int sets = 0;
  kolva::ApplySavedGame(state, r.game, [&](std::int16_t set) {
    if (set < 1 || set > 3) __builtin_trap();
    ++sets;
  });
  if (sets > 1) __builtin_trap();

  const auto lines = kolva::SavedGameLines(state);
  if (lines.size() != static_cast<std::size_t>(kolva::SavedGameLineCount)) __builtin_trap();
  const kolva::SavedGameRead again = kolva::ParseSavedGame(joined(lines));
  if (again.status != kolva::SavedGameStatus::Read) __builtin_trap();
  kolva::GameState copy = state;
  kolva::ApplySavedGame(copy, again.game);
  if (!sameNumbers(copy, state)) __builtin_trap();
  return 0;
}
