// The standings window: heading by mode, pictures by game type, the view options, OK.
#include "display/f9_standings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "forms/main_form.h"

namespace kolva {
namespace {

// Runs the real standings window on top of a real main window, with a prepared four-player game.
// Tests change the shared GameState, call ShowStandings to bring it to the screen, and then read
// the widgets or compare images of the table. Mouse events on the options and the OK button go the
// other way, and their effect is checked in the state and in whether the main window is enabled.
class Standings : public ::testing::Test {
 protected:
  // Declared first so that it is destroyed last: the window holds a reference to this state and
  // goes away with the main window.
  std::unique_ptr<GameState> owned = std::make_unique<GameState>();
  GameState& s = *owned;
  MainForm main;
  F9* f9 = nullptr;

  void SetUp() override {
    main.show();
    f9 = new F9(s, main);  // belongs to the main window, as in the program
    s.PlayerCount = 4;
    s.GameType = GameTypeBase;
    s.StandingsView = StandingsViewCounts;
    const char* names[] = {"", "Anna", "Ben", "Cleo", "Dirk", "Ede", "Fritz"};
    // Ben and Cleo tie at 10, which the heading tests need. Index 0 is a filler because slots
    // count from 1. The points are set by hand and are not derived from the buildings below.
    const std::int16_t points[] = {0, 8, 10, 10, 5, 0, 0};
    for (int i = 1; i <= 6; ++i) {
      PlayerRecord& p = s.Players[static_cast<std::size_t>(i)];
      p.Name = names[i];
      p.Settlements = 2;
      p.Active = yesNo(i <= 4);
      s.VictoryPoints[static_cast<std::size_t>(i)] = points[i];
    }
    s.Players[2].Cities = 3;
    s.Players[2].LongestTradeRoute = Yes;
    s.Players[3].Cities = 2;
    s.Players[3].SpecialPoints = 2;
    s.Players[3].LargestKnightPower = Yes;
    s.Players[3].Merchant = Yes;
    s.Players[3].PoliticsMetropolis = Yes;
    s.Players[1].Cities = 3;
    s.UiText[86] = "Spielstand";
    s.UiText[87] = "Zwischenstand";
    s.UiText[88] = "hat gewonnen!";
    s.UiText[89] = "Anzahl der Karten und Gebäude";
    s.UiText[90] = "Siegpunkte je Kategorie";
  }

  // A real button release over the option, as the mouse gives it.
  void releaseOver(int index, Qt::MouseButton button) {
    // Only a release is sent, with no press before it. A checked option therefore shows that the
    // window handled the release itself, not that the button toggled on a click.
    QTest::mouseRelease(f9->optWinOrder[static_cast<std::size_t>(index)], button, {},
                        QPoint(10, 8));
  }
  // A deep copy, so that an earlier picture stays as it was when the table is drawn again.
  QImage table() { return f9->picRanking->layer().copy(); }
};

TEST_F(Standings, InterimHeadingCaptionsAndOptions) {
  f9->ShowStandings();
  EXPECT_TRUE(f9->isVisible());
  // The main window is locked for as long as the standings are open.
  EXPECT_FALSE(main.formEnabled());
  EXPECT_EQ(f9->windowTitle(), "Spielstand");
  EXPECT_EQ(f9->lblSiegertext->text(), "Zwischenstand");
  // The options and their captions run in opposite order: option 1 takes text 89 and option 0
  // takes text 90. The option index has to match the stored view.
  EXPECT_EQ(f9->optWinOrder[1]->text(), "Anzahl der Karten und Gebäude");
  EXPECT_EQ(f9->optWinOrder[0]->text(), "Siegpunkte je Kategorie");
  EXPECT_TRUE(f9->optWinOrder[1]->isChecked());
  EXPECT_FALSE(f9->optWinOrder[0]->isChecked());
}

TEST_F(Standings, WinnerHeadingNamesTheFirstOfTiedLeaders) {
  s.WinnerMode = Yes;
  f9->ShowStandings();
  // Ben and Cleo both have 10 points; the lower slot is named.
  EXPECT_EQ(f9->lblSiegertext->text(), "Ben hat gewonnen!");
}

TEST_F(Standings, PicturesByGameType) {
  f9->ShowStandings();
  // The base game uses five columns, so the last three pictures are hidden.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(f9->picSymbol[static_cast<std::size_t>(k)]->isVisible(), k < 5) << k;
  s.GameType = GameTypeStaedteRitter;
  f9->ShowStandings();
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(f9->picSymbol[static_cast<std::size_t>(k)]->isVisible());
  s.GameType = 7;  // no such type: the pictures stay as they were
  f9->ShowStandings();
  EXPECT_TRUE(f9->picSymbol[6]->isVisible());
}

TEST_F(Standings, ViewOptionStoresTheViewAndRedraws) {
  f9->ShowStandings();
  const QImage counts = table();
  releaseOver(0, Qt::LeftButton);
  EXPECT_EQ(s.StandingsView, StandingsViewPoints);
  EXPECT_TRUE(f9->optWinOrder[0]->isChecked());
  EXPECT_NE(table(), counts);
  const QImage points = table();

  // Any button counts; a second release of the same option draws again from the state.
  s.Players[4].Settlements = 5;
  // The view is already the selected one, so only the changed settlement count can alter the
  // image; this shows that a redraw took place.
  releaseOver(0, Qt::RightButton);
  EXPECT_EQ(s.StandingsView, StandingsViewPoints);
  EXPECT_NE(table(), points);

  releaseOver(1, Qt::MiddleButton);
  EXPECT_EQ(s.StandingsView, StandingsViewCounts);
  EXPECT_TRUE(f9->optWinOrder[1]->isChecked());
}

TEST_F(Standings, ViewSwitchKeepsTheWinnerHeading) {
  s.WinnerMode = Yes;
  f9->ShowStandings();
  releaseOver(0, Qt::LeftButton);
  // Redrawing for another view must not fall back to the interim heading.
  EXPECT_EQ(f9->lblSiegertext->text(), "Ben hat gewonnen!");
}

TEST_F(Standings, OkAndTheFrameEnableTheMainWindowAndKeepTheMode) {
  s.WinnerMode = Yes;
  f9->ShowStandings();
  QTest::mouseClick(f9->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(f9->isVisible());
  EXPECT_TRUE(main.formEnabled());
  EXPECT_EQ(s.WinnerMode, Yes);

  f9->ShowStandings();
  // Closing by the frame must unlock the main window just as OK does, or the program would stay
  // locked.
  f9->close();
  EXPECT_FALSE(f9->isVisible());
  EXPECT_TRUE(main.formEnabled());
}

TEST_F(Standings, Screenshots) {
  // The folder has to exist before the first save, which would otherwise fail the assertion below.
  QDir().mkpath(QStringLiteral(KOLVA_SHOTS));
  for (std::int16_t type : {GameTypeBase, GameTypeStaedteRitter}) {
    for (std::int16_t winner : {No, Yes}) {
      for (std::int16_t view : {StandingsViewPoints, StandingsViewCounts}) {
        s.GameType = type;
        s.WinnerMode = winner;
        s.StandingsView = view;
        // Each combination is shown anew, because the window takes over type, mode and view from
        // the state here. Eight pictures result.
        f9->ShowStandings();
        const QString name = QStringLiteral(KOLVA_SHOTS "/f9_standings_%1_%2_%3.png")
                                 .arg(type == GameTypeBase ? "base" : "sr")
                                 .arg(winner ? "winner" : "interim")
                                 .arg(view == StandingsViewPoints ? "points" : "counts");
        ASSERT_TRUE(f9->grab().save(name));
      }
    }
  }
}

}  // namespace
}  // namespace kolva
