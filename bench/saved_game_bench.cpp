// Writing and reading a full saved game (six players, 500 throws) through the file system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "record/game_state.h"
#include "record/saved_game.h"

namespace {

// Built from fixed formulas without random numbers, so every run measures the same game.
kolva::GameState fullGame() {
  kolva::GameState s;
  for (int slot = 1; slot <= 6; ++slot) {
    s.Players[slot].Name = "Spielerin " + std::to_string(slot);
    s.Players[slot].Settlements = 3;
    s.Players[slot].Cities = 2;
    s.Players[slot].Active = kolva::Yes;
  }
  for (int k = 1; k <= kolva::MaxThrows; ++k) {
    auto& t = s.ThrowHistory[k];
    t.BlackDie = static_cast<std::int16_t>(1 + k % 6);
    // Since 5k is -k modulo 6, the red die runs against the black one: k = 1 gives 2 and 6, k = 6
    // gives 1 and 1. Only the sums 8 and 2 occur.
    t.RedDie = static_cast<std::int16_t>(1 + (k * 5) % 6);
    t.EventDie = static_cast<std::int16_t>(1 + k % 4);
    // Counted along with the throws, so the totals agree with the history.
    ++s.SumCounts[t.BlackDie + t.RedDie];
    ++s.EventCounts[t.EventDie];
  }
  s.GameType = kolva::GameTypeStaedteRitter;
  s.VictoryTarget = 13;
  s.GameInfo = {"Langer Abend", "Kolva Assistent"};
  s.ClockSeconds = {32000, 12};
  return s;
}

// The process id keeps two benchmark processes running at once from sharing a file.
std::string benchPath() {
  return (std::filesystem::temp_directory_path() /
          ("kolva_bench_" + std::to_string(::getpid()) + ".kvr"))
      .string();
}

// The game and path are made before the loop and the file is removed after it, so only the writing
// is timed; each pass writes to the same path.
void BM_WriteSavedGame(benchmark::State& st) {
  const kolva::GameState game = fullGame();
  const std::string path = benchPath();
  for (auto _ : st) {
    if (!kolva::WriteSavedGame(game, path)) st.SkipWithError("write failed");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kMicrosecond);

// The same two without the file system: the lines of the file, and reading its bytes.
void BM_SavedGameLines(benchmark::State& st) {
  const kolva::GameState game = fullGame();
  for (auto _ : st) benchmark::DoNotOptimize(kolva::SavedGameLines(game));
}
BENCHMARK(BM_SavedGameLines)->Unit(benchmark::kMicrosecond);

// The text is joined once, outside the timing, with CR LF after every line.
void BM_ParseSavedGame(benchmark::State& st) {
  std::string bytes;
  for (const auto& l : kolva::SavedGameLines(fullGame())) bytes += l + "\r\n";
  for (auto _ : st) benchmark::DoNotOptimize(kolva::ParseSavedGame(bytes));
}
BENCHMARK(BM_ParseSavedGame)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedGame(benchmark::State& st) {
  const std::string path = benchPath();
  // Writes its own file, so this benchmark can run alone or in any order.
  kolva::WriteSavedGame(fullGame(), path);
  kolva::GameState target;
  for (auto _ : st) {
    const kolva::SavedGameRead r = kolva::ReadSavedGame(path);
    if (r.status != kolva::SavedGameStatus::Read) st.SkipWithError("read failed");
    // Applying the game to the state is timed together with reading it.
    kolva::ApplySavedGame(target, r.game);
    benchmark::DoNotOptimize(target.ThrowHistory.data());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
