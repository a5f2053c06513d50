// A program started under the window manager in a folder of its own with a settings file, so
// no language question comes, and its main window shown and framed.
#pragma once

#include <QDir>
#include <QFile>
#include <fstream>
#include <iterator>

#include "../window/started_program.h"
#include "wm_support.h"

namespace kolva {

inline std::string fileBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct WmProgram : ::testing::Test {
  StartedProgram p{{}, false};
  QDir folder{QString::fromStdString(p.platform.system.programFolder())};

  void SetUp() override {
    const QDir data(QStringLiteral(KOLVA_DATA));
    for (const char* name : {"language.ini", "readme.txt", "tastatur.txt"})
      ASSERT_TRUE(QFile::copy(data.filePath(name), folder.filePath(name)));
    ASSERT_TRUE(QFile::link(data.filePath("img"), folder.filePath("img")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KOLVA_FIXTURES "/settings_file_quit.ini"), settingsPath()));
    p.run();
    ASSERT_TRUE(framed(f1()));
    ASSERT_TRUE(eventually([this] { return activeWindow() == f1().winId(); }));
  }
  QString settingsPath() const { return folder.filePath("kolvaass.ini"); }
  F1& f1() { return p.f1(); }
  Program& program() { return *p.program; }
  GameState& s() { return p.s(); }
  // Whether the window manager and the program both see this window active.
  static bool isActive(QWidget& w) {
    return activeWindow() == w.winId() && QApplication::activeWindow() == &w;
  }
};

}  // namespace kolva
