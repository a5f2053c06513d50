// A program for the window tests of saved games, the new game and the game information.
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "forms/fake_platform.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva::testing {

// The program after the start-up values of a first run, without the start-up's file reading:
// the German texts and captions of the language file, the base game's pictures, four players, the
// base game, no throws.
struct GamesProgram {
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;

  GamesProgram() {
    GameState& s = *state;
    s.LanguageNames[0] = "Deutsch";
    s.PlayerCount = 4;
    for (int slot = 1; slot <= 6; ++slot) {
      s.Players[slot].Settlements = 2;
      s.Players[slot].Active = yesNo(slot <= 4);
    }
    s.GameType = GameTypeBase;
    s.VictoryTarget = 10;
    s.AutoBackground = 1;
    s.BackgroundSet = BackgroundBase;
    s.StandingsView = StandingsViewCounts;
    s.WinnerDetection = Yes;
    s.LastSixVisible = Yes;
    s.EventHotkeys = {0, 80, 72, 87, 66};
    program = std::make_unique<Program>(s, platform);
    // The language file as start-up reads it, which also puts the captions on the windows.
    QFile::copy(QStringLiteral(KOLVA_DATA "/language.ini"),
                QString::fromStdString(folder() + "/language.ini"));
    // The pictures of the three background sets, from the working folder as in the program.
    QDir().mkpath(QString::fromStdString(folder() + "/img"));
    for (const QString& f : QDir(QStringLiteral(KOLVA_DATA "/img")).entryList(QDir::Files))
      QFile::copy(QStringLiteral(KOLVA_DATA "/img/") + f,
                  QString::fromStdString(folder()) + "/img/" + f);
    QDir::setCurrent(QString::fromStdString(folder()));
    program->LoadLanguage();
    program->LoadBackgroundSet(BackgroundBase);
    program->f1->picWurfel[2]->hide();
    program->f1->show();
  }
  ~GamesProgram() { program.reset(); }

  GameState& s() { return *state; }
  F1& f1() { return *program->f1; }
  std::string folder() { return platform.system.programFolder(); }
};

inline bool SamePicture(const QPixmap& a, const QPixmap& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  return a.toImage() == b.toImage();
}

}  // namespace kolva::testing
