// Creates the application, the platform, the game state and the program, and starts it.
#include <QApplication>

#include "forms/qt_platform.h"
#include "forms/toolkit_words.h"
#include "record/game_state.h"
#include "window/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Message boxes, file dialogs and menu shortcuts speak the system's language.
  kolva::LoadToolkitWords(QLocale::system());
  kolva::QtPlatform platform;
  auto state = std::make_unique<kolva::GameState>();
  kolva::Program program(*state, platform);
  program.start();
  return app.exec();
}
