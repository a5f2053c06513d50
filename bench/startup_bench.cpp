// Start-up time to the main window shown (offscreen) and peak memory, against a bare window.
#include <unistd.h>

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

enum class Mode { Bare, BareWithMenu, Program, FirstStart };

// A program folder as a normal start finds it: the language file and the pictures of the
// build's data, and the settings file that a quit in English wrote.
std::string makeProgramFolder(const std::string& dataFolder) {
  char name[] = "/tmp/kolva-startup-XXXXXX";
  if (!mkdtemp(name)) return {};
  const std::string folder = name;
  for (const char* f : {"language.ini", "img", "readme.txt", "tastatur.txt"})
    if (symlink((dataFolder + "/" + f).c_str(), (folder + "/" + f).c_str()) != 0) return {};
  const char* lines[] = {"KOLVAASS.INI",
                         "*",
                         "Please do NOT change the contents of this file !",
                         "Bitte \xe4ndern Sie diese Zeilen nicht von Hand.",
                         "*",
                         "Last6=JA",
                         "Sieg=JA",
                         "Barbaren=JA",
                         "AutoHG=JA",
                         "HG=1",
                         "SiegAnzeige=SP",
                         "#PLR1",
                         "Anna",
                         "#PLR2",
                         "Ben",
                         "#PLR3",
                         "Clara",
                         "#PLR4",
                         "David",
                         "#PLR5",
                         "Eva",
                         "#PLR6",
                         "Finn",
                         "#TITEL",
                         "Spiel am 19.12.2026",
                         "#TEXT",
                         "Kolva Assistent",
                         "#LANGUAGE",
                         "English",
                         "#HOTKEYS",
                         "P",
                         "H",
                         "W",
                         "B",
                         "#TIME",
                         "JA",
                         "JA",
                         "#CONTRAST",
                         "1"};
  std::ofstream out(folder + "/kolvaass.ini", std::ios::binary);
  for (const char* l : lines) out << l << "\r\n";
  return out ? folder : std::string{};
}

void removeProgramFolder(const std::string& folder) {
  for (const char* f : {"language.ini", "img", "readme.txt", "tastatur.txt", "kolvaass.ini"})
    std::remove((folder + "/" + f).c_str());
  rmdir(folder.c_str());
}

// One start in this process: prints the milliseconds to the window shown and the peak memory.
// folder: the program's folder of a normal start.
int runChild(int argc, char** argv, Mode mode, const std::string& folder) {
  const bool program = mode == Mode::Program || mode == Mode::FirstStart;
  const auto t0 = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> bare;
  kolva::FakePlatform platform;
  auto state = std::make_unique<kolva::GameState>();
  std::unique_ptr<kolva::Program> kolvaProgram;
  QWidget* shown = nullptr;
  if (program) {
    // The first start runs where the build put the data, without a settings file.
    platform.system.folderPath =
        mode == Mode::Program ? folder : QCoreApplication::applicationDirPath().toStdString();
    kolvaProgram = std::make_unique<kolva::Program>(*state, platform);
    // A first start asks for the language in a modal window; take it away at once.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() == kolvaProgram->f8) kolvaProgram->f8->hide();
    });
    answer.start();
    kolvaProgram->start();
    // A normal start must have found its language without asking.
    if (mode == Mode::Program && state->LanguageNames[0] != "English") return 1;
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

Sample runOnce(const std::string& self, const char* mode, const std::string& folder) {
  const std::string cmd = "\"" + self + "\" --child " + mode + " \"" + folder + "\"";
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
    const Mode mode = m == "program" ? Mode::Program
                      : m == "first" ? Mode::FirstStart
                      : m == "menu"  ? Mode::BareWithMenu
                                     : Mode::Bare;
    // QApplication takes the arguments; it gets only the program's name.
    int qtArgc = 1;
    return runChild(qtArgc, argv, mode, argc >= 4 ? argv[3] : "");
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", "/tmp/runtime-kolva", 0);
  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  const std::string exe = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : argv[0];
  const std::string folder = makeProgramFolder(exe.substr(0, exe.rfind('/')));
  if (folder.empty()) {
    std::fprintf(stderr, "no program folder\n");
    return 1;
  }
  std::vector<double> bareMs, menuMs, programMs, bareKb, menuKb, programKb, firstMs, firstKb;
  for (int i = 0; i < runs; ++i) {
    // Alternate, so that a busy moment of the machine hits all alike.
    const Sample b = runOnce(exe, "bare", folder);
    const Sample m = runOnce(exe, "menu", folder);
    const Sample p = runOnce(exe, "program", folder);
    const Sample f = runOnce(exe, "first", folder);
    if (b.ms <= 0 || m.ms <= 0 || p.ms <= 0 || f.ms <= 0) {
      std::fprintf(stderr, "a start failed\n");
      removeProgramFolder(folder);
      return 1;
    }
    firstMs.push_back(f.ms);
    firstKb.push_back(static_cast<double>(f.kb));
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
  removeProgramFolder(folder);
  std::printf("runs: %d (medians)\n", runs);
  std::printf("normal start (settings file naming the language):\n");
  std::printf("start-up to window shown: bare %.1f ms, program %.1f ms, ratio %.2f\n", tb, tp,
              tp / tb);
  std::printf("peak memory: bare %.0f KB, program %.0f KB, ratio %.2f\n", mb, mp, mp / mb);
  std::printf("against a bare window with one menu: %.1f ms (ratio %.2f), %.0f KB (ratio %.2f)\n",
              tm, tp / tm, mm, mp / mm);
  std::printf("first start (language asked, answered at once): %.1f ms, %.0f KB\n", median(firstMs),
              median(firstKb));
  return 0;
}
