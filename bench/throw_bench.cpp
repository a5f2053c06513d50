// Cost of one recorded throw with the whole chart redrawn into the main window's chart area.
#include <QApplication>
#include <memory>

#include "display/dice_chart.h"
#include "forms/fake_platform.h"
#include "forms/recording_canvas.h"
#include "record/throws.h"
#include "window/f1_main_window.h"
#include "window/program.h"

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>
#define KOLVA_HAVE_BENCHMARK 1
#else
#include <chrono>
#include <cstdio>
#endif

namespace {

using namespace kolva;

struct Bench {
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;

  Bench() {
    program = std::make_unique<Program>(*state, platform);
    GameState& s = *state;
    const float expected[13] = {0,     0,     2.8f,  5.6f, 8.3f, 11.1f, 13.9f,
                                16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
    for (int k = 0; k <= 12; ++k) s.ExpectedPercent[static_cast<std::size_t>(k)] = expected[k];
    s.EventHotkeys = {0, 'P', 'H', 'W', 'B'};
    s.GameType = GameTypeStaedteRitter;
    s.BarbarianWindowEnabled = No;  // the attack window is not part of a throw's cost
    s.LastSixVisible = Yes;
    s.RedGreenContrast = 1;
    for (int n = 17; n <= 26; ++n) s.UiText[static_cast<std::size_t>(n)] = "Text";
    program->f1->show();
    // The build copies the pictures beside the program.
    const std::string img = QCoreApplication::applicationDirPath().toStdString() + "/img/";
    program->f1->picW->setPicture(img + "sr_picw.jpg");
    program->f1->picInfoLine->setPicture(img + "sr_last6.jpg");
    QCoreApplication::processEvents();
  }

  // Fills the record with `count` throws of a spread of dice, without drawing.
  void fill(int count) {
    for (int i = 0; i < count; ++i) {
      state->CurrentBlackDie = 1 + i % 6;
      state->CurrentRedDie = 1 + (i / 6) % 6;
      state->CurrentEventDie = 1 + i % 4;
      kolva::RecordThrow(*state);
    }
  }

  void throwOnce() {
    state->CurrentBlackDie = 3;
    state->CurrentRedDie = 4;
    state->CurrentEventDie = EventShip;
    program->RecordThrow();
  }
};

Bench* bench = nullptr;

}  // namespace

#ifdef KOLVA_HAVE_BENCHMARK

// The argument is the number of the throw being recorded: the record holds one fewer.
static void BM_RecordThrow(benchmark::State& st) {
  Bench& b = *bench;
  kolva::GameState fresh = *b.state;
  b.fill(static_cast<int>(st.range(0)) - 1);
  for (auto _ : st) {
    b.throwOnce();
    st.PauseTiming();
    kolva::UndoLastThrow(*b.state);
    st.ResumeTiming();
  }
  *b.state = fresh;
}
BENCHMARK(BM_RecordThrow)->Arg(1)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

// The chart's own work without painting: what is left is the paint of about 150 operations.
static void BM_ChartOperationsOnly(benchmark::State& st) {
  Bench& b = *bench;
  kolva::GameState fresh = *b.state;
  b.fill(499);
  for (auto _ : st) {
    kolva::RecordingCanvas chart, lastSix;
    benchmark::DoNotOptimize(kolva::DrawDiceStatistics(*b.state, chart, lastSix, ","));
  }
  *b.state = fresh;
}
BENCHMARK(BM_ChartOperationsOnly)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Bench b;
  bench = &b;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#else

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Bench b;
  bench = &b;
  for (int n : {1, 100, 250, 500}) {
    kolva::GameState fresh = *b.state;
    b.fill(n - 1);
    constexpr int rounds = 200;
    double total = 0;
    for (int i = 0; i < rounds; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      b.throwOnce();
      total +=
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      kolva::UndoLastThrow(*b.state);
    }
    std::printf("throw %3d: %8.1f us\n", n, total / rounds);
    *b.state = fresh;
  }
  return 0;
}

#endif
