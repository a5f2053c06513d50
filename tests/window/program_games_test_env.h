// A program for the window tests of saved games, the new game and the game information.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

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

// The captions of the visible controls of `w` that do not fit their control, each as
// "name: text"; empty when every caption fits. A caption's access-key mark takes no room.
inline std::vector<std::string> CaptionsThatDoNotFit(QWidget& w) {
  std::vector<std::string> out;
  const auto check = [&](QWidget* c, QString text, int room, int lines) {
    text.remove('&');
    const QFontMetrics m(c->font());
    int widest = 0;
    const QStringList parts = text.split('\n');
    for (const QString& part : parts) widest = std::max(widest, m.horizontalAdvance(part));
    if (widest > room || m.height() * std::max(lines, 1) > c->height() + 2)
      out.push_back(c->objectName().toStdString() + ": " + text.toStdString());
  };
  for (QWidget* c : w.findChildren<QWidget*>()) {
    if (!c->isVisibleTo(&w)) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
      if (b->text().isEmpty()) continue;
      // A check box or option button gives part of its width to its mark.
      const bool mark = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
      const int indicator = mark ? b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                       b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                                 : 4;
      check(b, b->text(), b->width() - indicator, 1);
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
      if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
      check(l, l->text(), l->width(), static_cast<int>(l->text().count('\n')) + 1);
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
      const QFontMetrics m(g->font());
      if (m.horizontalAdvance(g->title()) > g->width())
        out.push_back(g->objectName().toStdString() + ": " + g->title().toStdString());
    }
  }
  return out;
}

// Switches the program to the language file's block `name` ("Deutsch", "English").
inline void UseLanguage(Program& program, GameState& s, const std::string& name) {
  s.LanguageNames[0] = name;
  program.LoadLanguage();
}

}  // namespace kolva::testing
