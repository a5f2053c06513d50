// The scoring procedures on the main window: panels, route release, standings, winner.
#include "program_scoring_fixture.h"

namespace kolva {
namespace {

using Scoring = ScoringFixture;

// Checks the scoring procedures by changing the players or settings in the shared state,
// triggering a recomputation directly or through a menu or toolbar command, and reading the
// windows back. The fixture's SetUp starts a new program for each test, puts "T" plus the slot
// number in place of the checked texts, and clears the message boxes, so a box count covers the
// test alone. Panel controls count from 0 while player slots count from 1, hence the k + 1 and k
// == 3 style of comparison.
TEST_F(Scoring, PanelsShownForThePlayersTakingPart) {
  for (int i = 1; i <= 6; ++i) player(i).Active = yesNo(i <= 3);
  program->ShowPlayerPanels();
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(f1().picSP[static_cast<std::size_t>(k)]->isVisible(), k < 3);
}

// Player 4's three cities make it the sole leader, so only control index 3 expects the "_high"
// picture.
TEST_F(Scoring, PanelPicturesFollowTheLeadersAndTheSet) {
  state.BackgroundSet = BackgroundStaedteRitter;
  player(4).Cities = 3;
  ASSERT_TRUE(program->ComputeVictoryPoints());
  for (int k = 0; k < 6; ++k) {
    const QString want = QStringLiteral("img/sr_s%1%2.jpg").arg(k + 1).arg(k == 3 ? "_high" : "");
    EXPECT_EQ(f1().picSP[static_cast<std::size_t>(k)]->picturePath(), want);
  }
}

TEST_F(Scoring, MissingPanelPictureStopsTheRedrawQuietly) {
  setGameType(GameTypeStaedteRitter);
  ASSERT_FALSE(f4().cmdSP[5]->isEnabled());
  QFile::remove(QString::fromStdString(platform.system.programFolder()) + "/img/basis_s3.jpg");
  player(1).Settlements = 10;  // a winner, were the redraw to reach the test
  state.GameType = GameTypeBase;
  EXPECT_FALSE(program->ComputeVictoryPoints());
  EXPECT_FALSE(f9().isVisible());
  EXPECT_EQ(state.WinnerMode, No);
  // Panel 1 was redrawn before the gap at panel 3 stopped the run, so it already shows the
  // leader's picture, while the steps after the panels never ran.
  EXPECT_TRUE(f1().picSP[0]->picturePath().endsWith("basis_s1_high.jpg"));
  // The action menu's buttons were not set for the base game.
  EXPECT_FALSE(f4().cmdSP[5]->isEnabled());
  EXPECT_TRUE(platform.boxes.shown.empty());
}

TEST_F(Scoring, ReleaseOfTheRouteNotifiesAndRecomputes) {
  // The menu item and toolbar button 8, with and without a holder of the route.
  for (QAction* command : {f1().mnuSpecialLHS, f1().tbrButton(8)}) {
    for (bool held : {true, false}) {
      player(2).LongestTradeRoute = yesNo(held);
      // Player 1's total is set to 55 here, so recomputed() turns true only if the command
      // computes the points again.
      stalePoints();
      command->trigger();
      for (int i = 1; i <= 6; ++i) EXPECT_EQ(player(i).LongestTradeRoute, No);
      ASSERT_EQ(platform.boxes.shown.size(), 1u);
      EXPECT_EQ(platform.boxes.shown[0].text, "T107");
      EXPECT_EQ(platform.boxes.shown[0].title, "");
      EXPECT_EQ(platform.boxes.shown[0].buttons, MsgButtons::OK);
      EXPECT_TRUE(recomputed());
      EXPECT_EQ(state.VictoryPoints[2], 2);
      platform.boxes.shown.clear();
    }
  }
}

TEST_F(Scoring, InterimStandingsClearTheWinnerMode) {
  for (QAction* command : {f1().mnuExtraZS, f1().tbrButton(7)}) {
    // Set to Yes first, so that the No below can only come from the command.
    state.WinnerMode = Yes;
    command->trigger();
    EXPECT_EQ(state.WinnerMode, No);
    EXPECT_TRUE(f9().isVisible());
    EXPECT_FALSE(f1().formEnabled());
    EXPECT_EQ(f9().lblSiegertext->text(), "T87");
    f9().cmdOK_Click();
  }
}

TEST_F(Scoring, WinnerAnnouncedOnEveryRefreshUntilDetectionIsOff) {
  // Ten settlements at one point each reach the target of 10 set in SetUp.
  player(1).Settlements = 10;
  ASSERT_TRUE(program->ComputeVictoryPoints());
  EXPECT_TRUE(f9().isVisible());
  EXPECT_EQ(f9().lblSiegertext->text(), "N1 T88");
  f9().cmdOK_Click();
  ASSERT_FALSE(f9().isVisible());
  // Not remembered: the next refresh announces again.
  ASSERT_TRUE(program->ComputeVictoryPoints());
  EXPECT_TRUE(f9().isVisible());
  f9().cmdOK_Click();

  state.WinnerDetection = No;
  ASSERT_TRUE(program->ComputeVictoryPoints());
  EXPECT_FALSE(f9().isVisible());
  EXPECT_TRUE(f1().formEnabled());
}

TEST_F(Scoring, MainWindowScreenshot) {
  useLanguageTexts();
  state.GameType = GameTypeStaedteRitter;
  state.BackgroundSet = BackgroundStaedteRitter;
  // Player 1 ends above the target of 10; with detection on, the standings would open and disable
  // the main window.
  state.WinnerDetection = No;
  const char* names[] = {"", "Anna", "Ben", "Cleo", "Dirk"};
  for (int i = 1; i <= 6; ++i) {
    PlayerRecord& p = player(i);
    p.Active = yesNo(i <= 4);
    if (i <= 4) p.Name = names[i];
    p.Settlements = 1;
    p.Cities = 1;
  }
  player(1).Settlements = 3;
  player(1).Cities = 2;
  player(1).PoliticsMetropolis = Yes;
  player(1).Merchant = Yes;
  player(1).SpecialPoints = 1;
  player(2).Cities = 3;
  player(2).LongestTradeRoute = Yes;
  player(3).Settlements = 2;
  player(3).TradeMetropolis = Yes;
  player(4).Settlements = 4;
  player(4).SpecialPoints = 2;
  program->LoadBackgroundSet(BackgroundStaedteRitter);
  program->ShowPlayerPanels();
  ASSERT_TRUE(program->ComputeVictoryPoints());
  program->DrawDiceStatistics();
  // Three settlements give 3 and two cities 4; the metropolis, the merchant and the special point
  // add the other 4.
  EXPECT_EQ(state.VictoryPoints[1], 11);
  saveShot(f1(), "main_window_scoring");
}

}  // namespace
}  // namespace kolva
