// The game information window: its summary lines and pictures, OK and the close box.
#include "window/f6_game_info.h"

#include <gtest/gtest.h>

#include <QTest>

#include "forms/image_list.h"
#include "program_games_test_env.h"

namespace kolva {
namespace {

using testing::GamesProgram;
using testing::SamePicture;

struct GameInfoWindow : ::testing::Test {
  GamesProgram g;
  F6& w = *g.program->f6;
  // The expected lines are put together from the program's own texts, so the tests do not depend
  // on their wording.
  std::string t(int n) { return g.s().text(n); }
};

TEST_F(GameInfoWindow, SummaryLinesAndPictures) {
  struct Case {
    int gameType, players, seefahrer, scenario, target;
    std::vector<std::string> lines;
    std::array<int, 4> pictures;  // 0: empty
  };
  // A line that does not apply is left out, not left blank, so there are 3 to 5 of them; the
  // pictures keep their places. In the second case, type 3 gives text 67 and picture 2,
  // SeefahrerGame adds text 68 and picture 3, and ScenarioGame adds text 69 with pictures 5 and 4.
  // Type 7 in the last case is shown like type 3.
  const Case cases[] = {
      {2, 4, 0, 0, 10, {t(66), "4 " + t(16), t(70) + ": 10 " + t(71)}, {1, 0, 0, 0}},
      {3, 6, 1, 1, 13, {t(67), "6 " + t(16), t(68), t(69), t(70) + ": 13 " + t(71)}, {2, 3, 5, 4}},
      {2, 5, 0, 1, 12, {t(66), "5 " + t(16), t(69), t(70) + ": 12 " + t(71)}, {1, 0, 5, 4}},
      {7, 2, 1, 0, 99, {t(67), "2 " + t(16), t(68), t(70) + ": 99 " + t(71)}, {2, 3, 0, 0}},
  };
  const ImageList& pictures = ImageList::of(ImageListId::GameType);
  for (const Case& c : cases) {
    GameState& s = g.s();
    s.GameType = static_cast<std::int16_t>(c.gameType);
    s.PlayerCount = static_cast<std::int16_t>(c.players);
    s.SeefahrerGame = static_cast<std::int16_t>(c.seefahrer);
    s.ScenarioGame = static_cast<std::int16_t>(c.scenario);
    s.VictoryTarget = static_cast<std::int16_t>(c.target);
    // The summary is taken from the state on opening, so the state is filled in before this.
    g.program->mnuGameInfo_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(g.f1().formEnabled());
    const QStringList lines = w.lblGameInfo->text().split('\n');
    // Has to stop the test on a difference, since the loop below indexes the expected lines by the
    // number shown.
    ASSERT_EQ(lines.size(), static_cast<int>(c.lines.size())) << c.gameType << c.players;
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].toStdString(), c.lines[i]);
    for (int k = 0; k < 4; ++k) {
      const QPixmap shown = w.picGameStatus[k]->picture();
      if (c.pictures[k] == 0) {
        EXPECT_TRUE(shown.isNull()) << k;
      } else {
        EXPECT_TRUE(SamePicture(shown, pictures.picture(c.pictures[k]))) << k;
      }
    }
    // Closes the window so that the next case opens it afresh with the main window enabled.
    w.cmdOK->click();
    EXPECT_TRUE(g.f1().formEnabled());
  }
}

TEST_F(GameInfoWindow, OkStoresTheTextsAsTyped) {
  g.s().GameInfo = {"Alt", "Info alt"};
  g.program->mnuGameInfo_Click();
  EXPECT_EQ(w.txtSpieltitel->text(), "Alt");
  EXPECT_EQ(w.txtSpielinfo->text(), "Info alt");
  w.txtSpieltitel->clear();
  // The blanks at both ends must reach the stored title; nothing is trimmed.
  QTest::keyClicks(w.txtSpieltitel, " Neuer Titel ");
  // An emptied box is stored as an empty text and does not keep the former one.
  w.txtSpielinfo->clear();
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(g.f1().formEnabled());
  EXPECT_EQ(g.s().GameInfo.Title, " Neuer Titel ");
  EXPECT_EQ(g.s().GameInfo.InfoLine, "");

  // Enter is OK.
  g.program->mnuGameInfo_Click();
  w.txtSpielinfo->setText(QStringLiteral("mit Enter"));
  QTest::keyClick(w.txtSpielinfo, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(g.s().GameInfo.InfoLine, "mit Enter");
}

TEST_F(GameInfoWindow, CloseBoxStoresNothingAndTheNextOpeningRefills) {
  g.s().GameInfo = {"", "Info"};
  g.program->mnuGameInfo_Click();
  QTest::keyClicks(w.txtSpieltitel, "verworfen");
  // The close box hides the same window that opens again below, with the typed text possibly still
  // in its box.
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(g.f1().formEnabled());
  EXPECT_EQ(g.s().GameInfo.Title, "");
  g.program->mnuGameInfo_Click();
  // The box has to be filled from the state even when the stored title is empty. Otherwise the
  // discarded text would show again, and the OK that follows would store it.
  EXPECT_EQ(w.txtSpieltitel->text(), "");
  w.cmdOK->click();
  EXPECT_EQ(g.s().GameInfo.Title, "");
}

}  // namespace
}  // namespace kolva
