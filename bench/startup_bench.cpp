// Start-up time to the main window shown (offscreen) and peak memory, against a bare window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "forms/fake_platform.h"
#include "window/f1_main_window.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace {

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

enum class Mode { Bare, BareWithMenu, Program };

// One start in this process: prints the milliseconds to the window shown and the peak memory.
int runChild(int argc, char** argv, Mode mode) {
  const bool program = mode == Mode::Program;
  const auto t0 = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> bare;
  kolva::FakePlatform platform;
  auto state = std::make_unique<kolva::GameState>();
  std::unique_ptr<kolva::Program> kolvaProgram;
  QWidget* shown = nullptr;
  if (program) {
    platform.system.folderPath = QCoreApplication::applicationDirPath().toStdString();
    kolvaProgram = std::make_unique<kolva::Program>(*state, platform);
    // A first start asks for the language in a modal window; take it away at once.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() == kolvaProgram->f8) kolvaProgram->f8->hide();
    });
    answer.start();
    kolvaProgram->start();
    shown = kolvaProgram->f1.get();
  } else {
    bare = std::make_unique<QMainWindow>();
    // With one menu the bare window sets up the fonts as every window with text must.
    if (mode == Mode::BareWithMenu) bare->menuBar()->addMenu(QStringLiteral("&Spiel"));
    bare->show();
    shown = bare.get();
  }
  if (!QTest::qWaitForWindowExposed(shown)) return 1;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%f %ld\n", ms, peakKilobytes());
  return 0;
}

struct Sample {
  double ms = 0;
  long kb = 0;
};

Sample runOnce(const std::string& self, const char* mode) {
  const std::string cmd = "\"" + self + "\" --child " + mode;
  Sample s;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    if (std::fscanf(f, "%lf %ld", &s.ms, &s.kb) != 2) s = {};
    pclose(f);
  }
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child") {
    const std::string m = argv[2];
    return runChild(argc, argv,
                    m == "program" ? Mode::Program
                    : m == "menu"  ? Mode::BareWithMenu
                                   : Mode::Bare);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", "/tmp/runtime-kolva", 0);
  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
  std::vector<double> bareMs, menuMs, programMs, bareKb, menuKb, programKb;
  for (int i = 0; i < runs; ++i) {
    // Alternate, so that a busy moment of the machine hits both alike.
    const Sample b = runOnce(argv[0], "bare");
    const Sample m = runOnce(argv[0], "menu");
    const Sample p = runOnce(argv[0], "program");
    if (b.ms <= 0 || m.ms <= 0 || p.ms <= 0) {
      std::fprintf(stderr, "a start failed\n");
      return 1;
    }
    bareMs.push_back(b.ms);
    menuMs.push_back(m.ms);
    menuKb.push_back(static_cast<double>(m.kb));
    programMs.push_back(p.ms);
    bareKb.push_back(static_cast<double>(b.kb));
    programKb.push_back(static_cast<double>(p.kb));
  }
  const double tb = median(bareMs), tp = median(programMs);
  const double mb = median(bareKb), mp = median(programKb);
  const double tm = median(menuMs), mm = median(menuKb);
  std::printf("runs: %d (medians)\n", runs);
  std::printf("start-up to window shown: bare %.1f ms, program %.1f ms, ratio %.2f\n", tb, tp,
              tp / tb);
  std::printf("peak memory: bare %.0f KB, program %.0f KB, ratio %.2f\n", mb, mp, mp / mb);
  std::printf("against a bare window with one menu: %.1f ms (ratio %.2f), %.0f KB (ratio %.2f)\n",
              tm, tp / tm, mm, mp / mm);
  return 0;
}
