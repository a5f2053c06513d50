// A program started under the window manager in a folder of its own with a settings file, so
// no language question comes, and its main window shown and framed.
#pragma once

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <initializer_list>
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
  // A point of the main window's surface below the chart and the last throws, where no control
  // answers a click, that none of the given windows covers.
  QPoint freeSpot(std::initializer_list<const QWidget*> over = {}) {
    const QWidget& surface = *f1().surface;
    const int y = surface.height() - 20;
    for (const QPoint spot :
         {QPoint(20, y), QPoint(surface.width() - 20, y), QPoint(surface.width() / 2, y)}) {
      const QPoint screen = surface.mapToGlobal(spot);
      if (std::none_of(over.begin(), over.end(),
                       [&](const QWidget* w) { return w->frameGeometry().contains(screen); }))
        return spot;
    }
    ADD_FAILURE() << "the main window is covered";
    return {};
  }
  // Whether the window manager and the program both see this window active.
  static bool isActive(QWidget& w) {
    return activeWindow() == w.winId() && QApplication::activeWindow() == &w;
  }
};

}  // namespace kolva
