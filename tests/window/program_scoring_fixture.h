// A started program over a fake platform, with panel pictures and texts of its own.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

#include "display/f9_standings.h"
#include "forms/fake_platform.h"
#include "record/settings_file.h"
#include "started_program.h"
#include "window/f1_main_window.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/program.h"

namespace kolva {

// Plain panels dark, a leader's panel bright, so a screenshot tells them apart.
inline void MakePanelPictures(const QString& folder) {
  QDir(folder).mkpath("img");
  for (const char* set : {"basis", "sr", "see"}) {
    for (int i = 1; i <= 6; ++i) {
      for (bool high : {false, true}) {
        QImage img(185, 57, QImage::Format_RGB32);
        img.fill(high ? QColor(150, 40, 30) : QColor(60, 45, 35));
        const QString name =
            QStringLiteral("%1/img/%2_s%3%4.jpg").arg(folder, set).arg(i).arg(high ? "_high" : "");
        img.save(name, "JPG", 90);
      }
    }
  }
}

// The real pictures and language file when the build has them, so screenshots look as the
// program does; the panels' own stand-ins otherwise.
inline void FillProgramFolder(const QString& folder) {
  MakePanelPictures(folder);
  const QDir data(QStringLiteral(KOLVA_DATA));
  for (const QString& f : QDir(data.filePath("img")).entryList({"*.jpg"}, QDir::Files)) {
    const QString target = folder + "/img/" + f;
    QFile::remove(target);
    QFile::copy(data.filePath("img/" + f), target);
  }
  QFile::copy(data.filePath("language.ini"), folder + "/language.ini");
  // A language is known, so start-up asks for none.
  GameState s;
  s.LanguageNames[0] = "Deutsch";
  s.VictoryTarget = 10;
  s.LastSixVisible = s.WinnerDetection = s.BarbarianWindowEnabled = Yes;
  s.GameTimeVisible = s.PlayerTimeVisible = Yes;
  s.RedGreenContrast = 1;
  s.AutoBackground = 1;
  s.BackgroundSet = BackgroundBase;
  s.StandingsView = StandingsViewCounts;
  s.EventHotkeys = {0, 80, 72, 87, 66};
  WriteSettingsFile((folder + "/" + SettingsFileName).toStdString(), s, SettingsBoxValues{});
}

class ScoringFixture : public ::testing::Test {
 protected:
  FakePlatform platform;
  std::unique_ptr<GameState> owned = std::make_unique<GameState>();
  GameState& state = *owned;
  std::unique_ptr<Program> program;

  void SetUp() override {
    FillProgramFolder(platform.system.folder.path());
    program = std::make_unique<Program>(state, platform);
    // Should start-up still ask for a language, the question is answered.
    QTimer watcher;
    answerFirstRunDialog(*program, watcher);
    program->start();
    m_languageTexts = state.UiText;
    for (int n : {16, 34, 46, 57, 58, 59, 60, 62, 63, 64, 65, 86, 87, 88, 89, 90, 107})
      state.UiText[static_cast<std::size_t>(n)] = "T" + std::to_string(n);
    state.UiText[16] = "Spieler";
    state.UiText[64] = "Ja";
    state.UiText[65] = "Nein";
    state.VictoryTarget = 10;
    state.WinnerDetection = Yes;
    for (int i = 1; i <= 6; ++i)
      state.Players[static_cast<std::size_t>(i)].Name = "N" + std::to_string(i);
    platform.boxes.shown.clear();
  }

  // The texts start-up read from the language file, for the screenshots.
  void useLanguageTexts() {
    state.UiText = m_languageTexts;
    if (state.UiText[16].empty()) state.UiText[16] = "Spieler";
  }

  void TearDown() override { program.reset(); }

  F1& f1() { return *program->f1; }
  F4& f4() { return *program->f4; }
  F5& f5() { return *program->f5; }
  F9& f9() { return *program->f9; }
  PlayerRecord& player(int n) { return state.Players[static_cast<std::size_t>(n)]; }

  void setGameType(std::int16_t type) {
    state.GameType = type;
    ASSERT_TRUE(program->ComputeVictoryPoints());
  }
  // Points that no computation gives, so a test sees whether one ran.
  void stalePoints() { state.VictoryPoints[1] = 55; }
  bool recomputed() const { return state.VictoryPoints[1] != 55; }

  std::array<std::string, 201> m_languageTexts{};

  static void saveShot(QWidget& w, const char* name) {
    QDir().mkpath(QStringLiteral(KOLVA_SHOTS));
    ASSERT_TRUE(w.grab().save(QStringLiteral(KOLVA_SHOTS "/%1.png").arg(name)));
  }
};

}  // namespace kolva
