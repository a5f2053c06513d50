// Creates the application, the platform, the game state and the program, and starts it.
#include <QApplication>

#include "forms/qt_platform.h"
#include "record/game_state.h"
#include "window/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kolva::QtPlatform platform;
  auto state = std::make_unique<kolva::GameState>();
  kolva::Program program(*state, platform);
  program.start();
  return app.exec();
}
