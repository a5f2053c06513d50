// The player data editor driven by real key and mouse releases.
#include "window/f5_player_data.h"

#include "program_scoring_fixture.h"

namespace kolva {
namespace {

// Indexes into txtData. Row 0 is the name; rows 5, 6, 7 and 9 show in the Städte und Ritter type,
// row 4 in the base game.
constexpr int RowSettlements = 1, RowCities = 2, RowRoute = 3, RowKnights = 4, RowSpecial = 8;

// The tests open the editor for a slot, then click or type in its rows. An edit reaches the
// player's record at once, before OK, so the records are checked while the window is still open.
// The points are checked after it has closed.
class PlayerData : public ScoringFixture {
 protected:
  void open(int n) {
    program->OpenPlayerData(n);
    ASSERT_TRUE(f5().isVisible());
    ASSERT_FALSE(f1().formEnabled());
  }
  TextBox* box(int row) { return f5().txtData[static_cast<std::size_t>(row)]; }
  void plus(int row) {
    // The name has no plus or minus button, so the button arrays start at row 1 and are one behind
    // the row numbers. Row 0 must not be passed: 0 - 1 turns into a huge index.
    QTest::mouseClick(f5().cmdPlus[static_cast<std::size_t>(row - 1)], Qt::LeftButton);
  }
  void minus(int row) {
    QTest::mouseClick(f5().cmdMinus[static_cast<std::size_t>(row - 1)], Qt::LeftButton);
  }
  // Typing into a box the way the keyboard does: every key goes down and comes up in it.
  void type(int row, const char* text) { QTest::keyClicks(box(row), text); }
  // Empties the box with Backspace; a count box then shows its fallback.
  void backspaceAll(int row) {
    box(row)->setFocus();
    QTest::keyClick(box(row), Qt::Key_End);
    // The length is read once, before the first key. A count box refills itself with its fallback
    // as soon as it is empty, so a loop running until the text is gone would not end.
    for (int n = static_cast<int>(box(row)->text().size()); n > 0; --n)
      QTest::keyClick(box(row), Qt::Key_Backspace);
  }
  // The text typed over the box's selected text.
  void retype(int row, const char* text) {
    box(row)->setFocus();
    // Typing over a selection never leaves the box empty. Emptying it first would bring in the
    // fallback, and the typed digits would be added to that.
    box(row)->selectAll();
    type(row, text);
  }
};

TEST_F(PlayerData, NoSlotOutsideOneToSix) {
  // The numbers just outside the six slots: the call does nothing and the main window stays
  // enabled.
  for (int n : {0, 7}) {
    program->OpenPlayerData(n);
    EXPECT_FALSE(f5().isVisible());
    EXPECT_TRUE(f1().formEnabled());
  }
}

TEST_F(PlayerData, FilledForThePlayerWithItsTitle) {
  player(4).Name = "Bo";
  player(4).Cities = 3;
  player(4).SpecialPoints = 7;
  player(4).LongestTradeRoute = Yes;
  open(4);
  // No blank between Spieler and the number, unlike the caption of the action menu.
  EXPECT_EQ(f5().windowTitle(), "T46 Bo (Spieler4)");
  EXPECT_EQ(box(0)->text(), "Bo");
  EXPECT_EQ(box(RowSettlements)->text(), "2");
  EXPECT_EQ(box(RowCities)->text(), "3");
  EXPECT_EQ(box(RowRoute)->text(), "Ja");
  EXPECT_EQ(box(RowKnights)->text(), "Nein");
  EXPECT_EQ(box(RowSpecial)->text(), "7");
}

TEST_F(PlayerData, RowsByGameType) {
  for (std::int16_t type : {GameTypeBase, GameTypeStaedteRitter}) {
    setGameType(type);
    // Opened anew for each type, since Qt reports a child as not visible while its window is
    // hidden, whatever the row's own setting.
    open(1);
    const bool base = type == GameTypeBase;
    for (int k : {0, 1, 2, 3, 8}) EXPECT_TRUE(box(k)->isVisible()) << k;
    EXPECT_EQ(box(4)->isVisible(), base);
    EXPECT_EQ(f5().cmdPlus[3]->isVisible(), base);
    EXPECT_EQ(f5().lblData[4]->isVisible(), base);
    for (int k : {5, 6, 7, 9}) {
      EXPECT_EQ(box(k)->isVisible(), !base) << k;
      // Symbols, like the buttons, are counted from row 1, while boxes and labels use the row
      // number itself.
      EXPECT_EQ(f5().picSymbol[static_cast<std::size_t>(k - 1)]->isVisible(), !base) << k;
      EXPECT_EQ(f5().cmdMinus[static_cast<std::size_t>(k - 1)]->isVisible(), !base) << k;
    }
    f5().cmdOK_Click();
  }
}

TEST_F(PlayerData, PlusCapsAndMinusFloors) {
  // Each value stands at its limit, 5 and 99 at the top and 0 at the bottom, so the three clicks
  // must change nothing.
  player(1).Settlements = 5;
  player(1).Cities = 0;
  player(1).SpecialPoints = 99;
  open(1);
  plus(RowSettlements);
  minus(RowCities);
  plus(RowSpecial);
  EXPECT_EQ(player(1).Settlements, 5);
  EXPECT_EQ(player(1).Cities, 0);
  EXPECT_EQ(player(1).SpecialPoints, 99);
  minus(RowSpecial);
  EXPECT_EQ(player(1).SpecialPoints, 98);
  EXPECT_EQ(box(RowSpecial)->text(), "98");
}

TEST_F(PlayerData, TypedNineThenPlusGivesFive) {
  open(1);
  retype(RowSettlements, "9");
  EXPECT_EQ(box(RowSettlements)->text(), "9");
  // Typing is not held to the limit of 5; the record takes the 9 as it is.
  EXPECT_EQ(player(1).Settlements, 9);
  // The limit applies to the result of the click: 9 + 1 is cut to 5, so plus lowers the count
  // here.
  plus(RowSettlements);
  EXPECT_EQ(player(1).Settlements, 5);
  EXPECT_EQ(box(RowSettlements)->text(), "5");
}

TEST_F(PlayerData, EmptiedBoxesFallBack) {
  player(1).Settlements = 4;
  player(1).Cities = 3;
  player(1).SpecialPoints = 2;
  open(1);
  // The fallback is 2 for settlements and 0 for the others. It goes into the record as well as the
  // box.
  for (int row : {RowSettlements, RowCities, RowSpecial}) backspaceAll(row);
  EXPECT_EQ(box(RowSettlements)->text(), "2");
  EXPECT_EQ(box(RowCities)->text(), "0");
  EXPECT_EQ(box(RowSpecial)->text(), "0");
  EXPECT_EQ(player(1).Settlements, 2);
  EXPECT_EQ(player(1).Cities, 0);
  EXPECT_EQ(player(1).SpecialPoints, 0);
}

TEST_F(PlayerData, TypedFractionsAndNegativeCounts) {
  // The separator decides how 2,5 is read, so it is set before anything is typed.
  platform.system.separator = ",";
  open(1);
  retype(RowCities, "2,5");
  EXPECT_EQ(player(1).Cities, 2);
  // Halves go to the even neighbour: 2,5 became 2 and 3,5 becomes 4. Plain rounding up would have
  // given 3 for the first.
  retype(RowCities, "3,5");
  EXPECT_EQ(player(1).Cities, 4);
  // A lone minus sign is no number yet, so the sign goes in front afterwards.
  retype(RowSpecial, "3");
  QTest::keyClick(box(RowSpecial), Qt::Key_Home);
  type(RowSpecial, "-");
  EXPECT_EQ(player(1).SpecialPoints, -3);
  // Typing may go below zero but the button may not: -3 - 1 is raised to the floor of 0.
  minus(RowSpecial);
  EXPECT_EQ(player(1).SpecialPoints, 0);
  // A number this large ends like an emptied box, with the fallback of 2 in box and record.
  retype(RowSettlements, "40000");
  EXPECT_EQ(box(RowSettlements)->text(), "2");
  EXPECT_EQ(player(1).Settlements, 2);
}

TEST_F(PlayerData, TwoPlayersHoldOneTitleAfterAnEdit) {
  player(2).LongestTradeRoute = Yes;
  open(4);
  // The editor changes the one player it shows and takes the title from nobody, whereas the action
  // menu moves it. Both holders then count it: 2 settlements and 2 points make 4 each.
  plus(RowRoute);
  EXPECT_EQ(box(RowRoute)->text(), "Ja");
  EXPECT_EQ(player(2).LongestTradeRoute, Yes);
  EXPECT_EQ(player(4).LongestTradeRoute, Yes);
  QTest::mouseClick(f5().cmdOK, Qt::LeftButton);
  EXPECT_FALSE(f5().isVisible());
  EXPECT_TRUE(f1().formEnabled());
  EXPECT_EQ(state.VictoryPoints[2], 4);
  EXPECT_EQ(state.VictoryPoints[4], 4);
}

TEST_F(PlayerData, EveryKeyReleaseTogglesAYesNoRow) {
  open(1);
  // The arrow key types nothing, yet its release toggles the row. The X toggles it back and leaves
  // no letter in the box.
  QTest::keyClick(box(RowRoute), Qt::Key_Right);
  EXPECT_EQ(player(1).LongestTradeRoute, Yes);
  QTest::keyClick(box(RowRoute), Qt::Key_X);
  EXPECT_EQ(player(1).LongestTradeRoute, No);
  EXPECT_EQ(box(RowRoute)->text(), "Nein");
}

TEST_F(PlayerData, TabMovesOnAndItsReleaseTogglesTheRoute) {
  open(1);
  f5().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f5()));
  box(RowCities)->setFocus();
  // Sent to the window, so that each half goes to the widget with the focus at that moment: the
  // press moves the focus from the cities to the route, and the release then arrives in the route
  // box and toggles it.
  QTest::keyClick(f5().windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), box(RowRoute));
  EXPECT_EQ(player(1).LongestTradeRoute, Yes);
  EXPECT_EQ(player(1).Cities, 0);
}

TEST_F(PlayerData, ClearedNameLeavesThePanelWithoutAName) {
  // The texts the panel of slot 2 shows where its name stands.
  auto namesDrawn = [this] {
    std::vector<std::string> out;
    for (const DrawOp& op : f1().picSP[1]->drawn())
      if (op.kind == DrawOp::Text && op.x1 == 1 && op.y1 == 28 && !op.text.empty())
        out.push_back(op.text);
    return out;
  };
  ASSERT_TRUE(program->DrawPlayerPanels());
  // Shows that the filter does find a name, without which the empty list further down would prove
  // nothing.
  ASSERT_EQ(namesDrawn(), std::vector<std::string>{"N2"});
  open(2);
  box(0)->setFocus();
  // The name box has no fallback: it stays empty, and so does the name in the record.
  backspaceAll(0);
  EXPECT_EQ(player(2).Name, "");
  EXPECT_EQ(box(0)->text(), "");
  f5().cmdOK_Click();
  EXPECT_EQ(player(2).Name, "");
  EXPECT_EQ(namesDrawn(), std::vector<std::string>{});
  // The rest of the panel is still drawn.
  const DrawOp* number = nullptr;
  for (const DrawOp& op : f1().picSP[1]->drawn())
    if (op.kind == DrawOp::Text && op.text == "Spieler 2") number = &op;
  EXPECT_NE(number, nullptr);
}

TEST_F(PlayerData, OkAndTheFrameRecomputeEveryPlayer) {
  open(3);
  plus(RowSpecial);
  // Spoiled after the edit, so the right total of 2 settlements + 1 special point = 3 has to come
  // from closing the window.
  stalePoints();
  f5().close();
  EXPECT_FALSE(f5().isVisible());
  EXPECT_TRUE(f1().formEnabled());
  EXPECT_TRUE(recomputed());
  EXPECT_EQ(state.VictoryPoints[3], 3);

  open(3);
  stalePoints();
  // Return in a box acts as OK and leaves the name in it unchanged.
  QTest::keyClick(box(0), Qt::Key_Return);
  EXPECT_FALSE(f5().isVisible());
  EXPECT_TRUE(recomputed());
  EXPECT_EQ(player(3).Name, "N3");
}

TEST_F(PlayerData, ReachedFromTheMainWindow) {
  QTest::keyRelease(&f1(), Qt::Key_F4, Qt::ShiftModifier);  // slot 4 takes part or not
  EXPECT_TRUE(f5().isVisible());
  EXPECT_EQ(state.Selection, 4);
  f5().cmdOK_Click();
  // The right button opens the editor where the middle one opens the action menu; element 5 is the
  // panel of slot 6.
  QTest::mouseRelease(f1().picSP[5], Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_TRUE(f5().isVisible());
  EXPECT_EQ(state.Selection, 6);
}

TEST_F(PlayerData, Screenshots) {
  useLanguageTexts();
  player(1).Name = "Anna";
  player(1).Cities = 2;
  player(1).LongestTradeRoute = Yes;
  for (std::int16_t type : {GameTypeBase, GameTypeStaedteRitter}) {
    // The two types show different rows, so each gets a picture under its own name.
    setGameType(type);
    open(1);
    saveShot(f5(), type == GameTypeBase ? "f5_player_data_base" : "f5_player_data_sr");
    f5().cmdOK_Click();
  }
}

}  // namespace
}  // namespace kolva
