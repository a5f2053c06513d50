// The files that once held the program longest: a help text of one huge line shown in the text
// viewer, a settings file with a huge player name read at start-up, and a picture set of the
// largest pictures the guards let through; and the largest language file the guards let through.
// Time and the peak memory above the resident size before each run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "display/background_sets.h"
#include "display/player_panels.h"
#include "forms/fake_platform.h"
#include "window/f1_main_window.h"
#include "window/f2_text_viewer.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace {

namespace fs = std::filesystem;

long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  return 0;
}

// Peak memory of one run: the high-water mark is reset before it, so earlier runs do not count.
class PeakMemory {
 public:
  PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    m_start = statusKilobytes("VmRSS:");
  }
  double megabytesAbove() const {
    return static_cast<double>(statusKilobytes("VmHWM:") - m_start) / 1024.0;
  }

 private:
  long m_start = 0;
};

std::string dataFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

// A program folder as a normal start finds it, with the build's language file and pictures; the
// settings file names the language, with `name` as player 1.
fs::path programFolder(const std::string& tag, const std::string& name) {
  const fs::path folder =
      fs::temp_directory_path() / ("kolva_bench_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* f : {"language.ini", "img", "readme.txt"})
    fs::create_symlink(fs::path(dataFolder()) / f, folder / f);
  std::ofstream ini(folder / "kolvaass.ini", std::ios::binary);
  ini << "KOLVAASS.INI\r\n#PLR1\r\n" << name << "\r\n#LANGUAGE\r\nEnglish\r\n";
  return folder;
}

struct Started {
  kolva::FakePlatform platform;
  std::unique_ptr<kolva::GameState> state = std::make_unique<kolva::GameState>();
  std::unique_ptr<kolva::Program> program;

  explicit Started(const fs::path& folder) {
    platform.system.folderPath = folder.string();
    program = std::make_unique<kolva::Program>(*state, platform);
    // A settings file read as missing brings the first-run language question: hide it at once.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [this] {
      if (QApplication::activeModalWidget() == program->f8) program->f8->hide();
    });
    answer.start();
    program->start();
    (void)QTest::qWaitForWindowExposed(program->f1.get());
    QApplication::processEvents();
  }
};

// `range(1)` lines of `range(0)` KiB each without a blank, between two short lines.
void BM_HelpTextHugeLines(benchmark::State& st) {
  const fs::path folder = programFolder("help", "Anna");
  {
    std::ofstream help(folder / "tastatur.txt", std::ios::binary);
    help << "Tastatur\r\n";
    const std::string line(static_cast<std::size_t>(st.range(0)) * 1024, 'x');
    for (long i = 0; i < st.range(1); ++i) help << line << "\r\n";
    help << "Ende\r\n";
  }
  Started started(folder);
  double peak = 0;
  for (auto _ : st) {
    PeakMemory memory;
    started.program->mnuHelpKeys_Click();
    (void)QTest::qWaitForWindowExposed(started.program->f2);
    // Painting lays the text out; that is where a long line cost its time.
    benchmark::DoNotOptimize(started.program->f2->txtInfo->viewport()->grab());
    peak = std::max(peak, memory.megabytesAbove());
    st.PauseTiming();
    started.program->f2->hide();
    QApplication::processEvents();
    st.ResumeTiming();
  }
  st.counters["peak_MB"] = peak;
  fs::remove_all(folder);
}
// The line of the report, one past every limit, and the most the limits let through.
BENCHMARK(BM_HelpTextHugeLines)
    ->Args({1024, 1})
    ->Args({16 * 1024, 1})
    ->Args({64, 64})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The whole start-up from `folder` to the main window shown, with its peak memory; the folder
// is removed afterwards.
void measureStartUp(benchmark::State& st, const fs::path& folder) {
  double peak = 0;
  for (auto _ : st) {
    PeakMemory memory;
    auto started = std::make_unique<Started>(folder);
    peak = std::max(peak, memory.megabytesAbove());
    st.PauseTiming();
    started.reset();
    QApplication::processEvents();
    st.ResumeTiming();
  }
  st.counters["peak_MB"] = peak;
  fs::remove_all(folder);
}

// A player name of `range(0)` MiB in the settings file (0: a short name, to set the others
// against); the whole start-up to the main window shown.
void BM_StartUpHugeName(benchmark::State& st) {
  const auto size = static_cast<std::size_t>(st.range(0)) << 20;
  const fs::path folder = programFolder("name", size == 0 ? "Anna" : std::string(size, 'N'));
  measureStartUp(st, folder);
}
BENCHMARK(BM_StartUpHugeName)
    ->Arg(0)
    ->Arg(3)
    ->Arg(15)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A language file as large as the guards let through: 118 texts of `range(0)` KiB each (34 KiB
// fills the 4 MiB); start-up, which reads it twice, sets every text on the windows.
void BM_StartUpHugeLanguageTexts(benchmark::State& st) {
  const fs::path folder = programFolder("lang", "Anna");
  fs::remove(folder / "language.ini");
  {
    std::ofstream language(folder / "language.ini", std::ios::binary);
    language << "#LANGUAGE\r\nEnglish\r\n";
    for (int n = 0; n < 118; ++n)
      language << std::string(static_cast<std::size_t>(st.range(0)) << 10, 'a' + n % 26) << "\r\n";
  }
  measureStartUp(st, folder);
}
BENCHMARK(BM_StartUpHugeLanguageTexts)
    ->Arg(1)
    ->Arg(34)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The 15 files of a picture set: its nine pictures and the panels' highlighted ones.
std::vector<std::string> setPictureFiles(std::int16_t set) {
  kolva::GameState state;
  state.BackgroundSet = set;
  std::vector<std::string> files;
  for (const kolva::BackgroundPicture& p : kolva::BackgroundSetPictures(set))
    files.push_back(p.file);
  for (int slot = 1; slot <= 6; ++slot) files.push_back(kolva::PanelPictureFile(state, slot, true));
  return files;
}

// The 15 pictures of set 1 replaced by JPEGs of `range(0)` x `range(0)` pixels, as a user's
// own photos would be; the other sets are the build's. Start-up loads set 1.
void BM_StartUpHugePictures(benchmark::State& st) {
  const fs::path folder = programFolder("pictures", "Anna");
  fs::remove(folder / "img");
  fs::copy(fs::path(dataFolder()) / "img", folder / "img");
  {
    const int side = static_cast<int>(st.range(0));
    QImage photo(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
      auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
      for (int x = 0; x < side; ++x) {
        // A gradient with a little noise, so that the JPEG is of a photo's size.
        const unsigned noise = (static_cast<unsigned>(x) * 2654435761u ^ y * 40503u) >> 27;
        row[x] = qRgb((x * 255 / side + noise) & 255, (y * 255 / side) & 255,
                      ((x + y) * 127 / side + noise) & 255);
      }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 90);
    for (const std::string& name : setPictureFiles(kolva::BackgroundBase))
      std::ofstream(folder / name, std::ios::binary).write(jpeg.constData(), jpeg.size());
  }
  measureStartUp(st, folder);
}
BENCHMARK(BM_StartUpHugePictures)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", "/tmp/runtime-kolva", 0);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
