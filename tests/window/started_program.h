// A program started on the fake platform, for the window tests; answers the first-run dialog.
#pragma once

#include <QApplication>
#include <QTimer>
#include <memory>

#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/fake_platform.h"
#include "window/f1_main_window.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace kolva {

// While start-up runs, a first-run language choice (the settings dialog shown modally) is
// answered with the first listed language, or just hidden when there is none to choose.
inline void answerFirstRunDialog(Program& program, QTimer& watcher) {
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&program] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal != static_cast<QWidget*>(program.f8)) return;
    auto* list = program.f8->findChild<ComboBox*>("comSelectLang");
    auto* ok = program.f8->findChild<CommandButton*>("cmdOK");
    if (list && ok && list->listCount() > 0) {
      list->setText(list->entry(0));
      ok->click();
    }
    if (program.f8->isVisible()) program.f8->hide();
  });
  watcher.start();
}

struct StartedProgram {
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;

  // folder: the program's folder; empty gives a fresh empty one (no settings, no language).
  explicit StartedProgram(const std::string& folder = {}, bool start = true) {
    if (!folder.empty()) platform.system.folderPath = folder;
    program = std::make_unique<Program>(*state, platform);
    if (start) run();
  }
  void run() {
    QTimer watcher;
    answerFirstRunDialog(*program, watcher);
    program->start();
    // Notices of start-up itself (a missing language file) are kept apart from the test's.
    startupBoxes = platform.boxes.shown;
    platform.boxes.shown.clear();
  }
  std::vector<ShownBox> startupBoxes;
  F1& f1() { return *program->f1; }
  GameState& s() { return *state; }
};

}  // namespace kolva
