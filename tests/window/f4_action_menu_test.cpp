// The player action menu driven by real key and mouse releases.
#include "window/f4_action_menu.h"

#include "program_scoring_fixture.h"

namespace kolva {
namespace {

// The tests set up the state, open the menu for a slot, send one key or click and then read the
// player records. Where it matters whether closing recomputed the points, stalePoints() is called
// before the input and recomputed() asked after it.
class ActionMenu : public ScoringFixture {
 protected:
  void open(int n) {
    program->OpenActionMenu(n);
    ASSERT_TRUE(f4().isVisible());
    ASSERT_FALSE(f1().formEnabled());
  }
  // Sends no press, because the menu acts when a key comes up.
  void release(Qt::Key key) { QTest::keyRelease(&f4(), key); }
  void expectClosed() {
    EXPECT_FALSE(f4().isVisible());
    EXPECT_TRUE(f1().formEnabled());
  }
};

TEST_F(ActionMenu, OpensForThePlayerWithItsCaption) {
  player(3).Name = "Ute";
  open(3);
  EXPECT_EQ(state.ActionPlayer, 3);
  EXPECT_EQ(f4().windowTitle(), "T34 Ute (Spieler 3)");
  f4().cmdNix_Click();
  player(2).Name = "";
  open(2);
  // An empty name leaves its blank standing, hence two blanks before the bracket.
  EXPECT_EQ(f4().windowTitle(), "T34  (Spieler 2)");
}

TEST_F(ActionMenu, DigitsTheGameTypeLacksCloseSilentlyWithRecomputation) {
  struct Case {
    std::int16_t type;
    Qt::Key key;
  };
  // The base game has actions 1 to 5, the other type 1 to 4 and 6 to 10, with the digit 0 standing
  // for 10. So 6, 0 and 9 have no action in the first and 5 has none in the second.
  for (const Case c : {Case{GameTypeBase, Qt::Key_6}, Case{GameTypeBase, Qt::Key_0},
                       Case{GameTypeBase, Qt::Key_9}, Case{GameTypeStaedteRitter, Qt::Key_5}}) {
    setGameType(c.type);
    // Action 10 turns a city back into a settlement. With a city at hand, a 0 wrongly applied
    // would show in the record; without one it could go unnoticed.
    player(1).Cities = 1;
    const PlayerRecord before = player(1);
    open(1);
    stalePoints();
    release(c.key);
    expectClosed();
    EXPECT_EQ(player(1), before);
    EXPECT_TRUE(recomputed());
    EXPECT_TRUE(platform.boxes.shown.empty());
  }
}

TEST_F(ActionMenu, DigitKeysApplyTheirAction) {
  setGameType(GameTypeStaedteRitter);
  player(2).Cities = 1;
  open(2);
  // The one city becomes a settlement: 2 settlements and 1 city, worth 4 points, turn into 3
  // settlements worth 3.
  release(Qt::Key_0);
  expectClosed();
  EXPECT_EQ(player(2).Cities, 0);
  EXPECT_EQ(player(2).Settlements, 3);
  EXPECT_EQ(state.VictoryPoints[2], 3);

  open(4);
  release(Qt::Key_7);
  EXPECT_EQ(player(4).TradeMetropolis, Yes);
  // Digit 5 has an action in the base game alone, so the type is changed before the menu is opened
  // again.
  setGameType(GameTypeBase);
  open(4);
  release(Qt::Key_5);
  EXPECT_EQ(player(4).LargestKnightPower, Yes);
}

TEST_F(ActionMenu, KeypadDigitIsNoDigit) {
  open(1);
  // The same key with the keypad modifier counts as some other key: the menu closes, and the
  // settlement that the plain 1 would add is not added.
  QTest::keyRelease(&f4(), Qt::Key_1, Qt::KeypadModifier);
  expectClosed();
  EXPECT_EQ(player(1).Settlements, 2);
}

TEST_F(ActionMenu, RefusalIsShownBeforeTheMenuCloses) {
  player(1).Name = "Ada";
  // Five settlements is the limit, so action 1 has to refuse and leave the count as it is.
  player(1).Settlements = 5;
  open(1);
  release(Qt::Key_1);
  ASSERT_EQ(platform.boxes.shown.size(), 1u);
  const ShownBox& box = platform.boxes.shown[0];
  EXPECT_EQ(box.text, "Ada T57");
  EXPECT_EQ(box.title, "T59");
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(box.icon, MsgIcon::None);
  expectClosed();
  EXPECT_EQ(player(1).Settlements, 5);
}

TEST_F(ActionMenu, LetterOrTabClosesWithRecomputation) {
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab}) {
    open(2);
    stalePoints();
    QTest::keyClick(&f4(), key);
    expectClosed();
    // A key without an action still recomputes on closing; Esc and the frame do not.
    EXPECT_TRUE(recomputed());
    EXPECT_EQ(player(2).Settlements, 2);
  }
}

TEST_F(ActionMenu, EnterThroughTheWindowAppliesNoActionWhicheverButtonHasTheFocus) {
  // The focus sits on the first button when the menu opens, or on the one clicked last time.
  for (int clickedBefore : {0, ActionAddSpecialPoint}) {
    SCOPED_TRACE(clickedBefore);
    if (clickedBefore != 0) {
      open(2);
      QTest::mouseClick(f4().cmdSP[clickedBefore], Qt::LeftButton);
      ASSERT_FALSE(f4().isVisible());
    }
    // Copied after the earlier click, because that click did apply its action and would otherwise
    // show up as a difference.
    const std::array<PlayerRecord, 7> before = state.Players;
    open(2);
    QApplication::setActiveWindow(&f4());
    // Enter goes to the focus widget, and there is none to rely on until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f4()));
    ASSERT_EQ(QApplication::focusWidget(), f4().cmdSP[clickedBefore == 0 ? 1 : clickedBefore]);
    stalePoints();
    QTest::keyClick(f4().windowHandle(), Qt::Key_Return);
    expectClosed();
    EXPECT_TRUE(recomputed());
    // Players are counted from 1; element 0 belongs to no slot and is left out.
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_TRUE(state.Players[i] == before[i]) << i;
    EXPECT_TRUE(platform.boxes.shown.empty());
  }
}

TEST_F(ActionMenu, EscAndTheFrameCloseWithoutRecomputation) {
  open(2);
  stalePoints();
  // Neither half may be taken for an ordinary key, since that would recompute the points.
  QTest::keyClick(&f4(), Qt::Key_Escape);  // press and release
  expectClosed();
  EXPECT_FALSE(recomputed());

  open(2);
  f4().close();
  expectClosed();
  EXPECT_FALSE(recomputed());
  // Still whole after the frame close: caption, pictures and keys.
  open(2);
  EXPECT_EQ(f4().windowTitle(), "T34 N2 (Spieler 2)");
  EXPECT_FALSE(f4().cmdSP[1]->icon().isNull());
  release(Qt::Key_3);
  EXPECT_EQ(player(2).SpecialPoints, 1);
  EXPECT_TRUE(recomputed());
}

TEST_F(ActionMenu, ButtonMovesTheRouteAndThePanelsShowIt) {
  player(1).LongestTradeRoute = Yes;
  // Brings the points and panels up to date with player 1 holding the route, so that the checks
  // below see a change and not a first drawing.
  ASSERT_TRUE(program->ComputeVictoryPoints());
  open(2);
  QTest::mouseClick(f4().cmdSP[ActionLongestTradeRoute], Qt::LeftButton);
  expectClosed();
  EXPECT_EQ(player(1).LongestTradeRoute, No);
  EXPECT_EQ(player(2).LongestTradeRoute, Yes);
  // 2 settlements and 2 points for the route. The title has one holder here: giving it to player 2
  // takes it from player 1.
  EXPECT_EQ(state.VictoryPoints[2], 4);
  // picSP counts from 0, so element 1 is the panel of player 2.
  EXPECT_TRUE(f1().picSP[1]->picturePath().endsWith("basis_s2_high.jpg"));
  EXPECT_FALSE(f1().picSP[0]->picturePath().endsWith("_high.jpg"));
}

TEST_F(ActionMenu, ButtonsFollowTheGameType) {
  for (std::int16_t type : {GameTypeBase, GameTypeStaedteRitter}) {
    setGameType(type);
    const bool base = type == GameTypeBase;
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(f4().cmdSP[k]->isEnabled());
    EXPECT_EQ(f4().cmdSP[5]->isEnabled(), base);
    for (int k = 6; k <= 10; ++k) EXPECT_EQ(f4().cmdSP[k]->isEnabled(), !base);
  }
}

TEST_F(ActionMenu, WinnerAnnouncedAfterTheMenuAction) {
  player(3).Settlements = 5;
  player(3).Cities = 2;
  player(3).SpecialPoints = 0;  // 9 points
  // 5 settlements and 2 cities at 2 points make 9, one short of winning, so no announcement may be
  // up yet.
  ASSERT_TRUE(program->ComputeVictoryPoints());
  ASSERT_FALSE(f9().isVisible());
  open(3);
  // Adds the tenth point. expectClosed() would fail here, because the winner window takes over and
  // the main window stays disabled.
  release(Qt::Key_3);
  EXPECT_FALSE(f4().isVisible());
  EXPECT_TRUE(f9().isVisible());
  EXPECT_FALSE(f1().formEnabled());
  EXPECT_EQ(state.WinnerMode, Yes);
  EXPECT_EQ(f9().lblSiegertext->text(), "N3 T88");
}

TEST_F(ActionMenu, ReachedFromTheMainWindow) {
  QTest::keyRelease(&f1(), Qt::Key_F2);
  EXPECT_TRUE(f4().isVisible());
  EXPECT_EQ(state.ActionPlayer, 2);
  f4().cmdNix_Click();
  player(5).Active = Yes;
  QTest::keyRelease(&f1(), Qt::Key_F5);
  EXPECT_EQ(state.ActionPlayer, 5);
  f4().cmdNix_Click();
  // The middle button on a panel opens the menu; element 3 is the panel of slot 4.
  QTest::mouseRelease(f1().picSP[3], Qt::MiddleButton, {}, QPoint(20, 20));
  EXPECT_TRUE(f4().isVisible());
  EXPECT_EQ(state.ActionPlayer, 4);
  EXPECT_EQ(f4().windowTitle(), "T34 N4 (Spieler 4)");
}

TEST_F(ActionMenu, Screenshot) {
  useLanguageTexts();
  setGameType(GameTypeStaedteRitter);
  open(1);
  saveShot(f4(), "f4_action_menu");
}

}  // namespace
}  // namespace kolva
