// The new-game dialog driven through its controls: opening, spinners, choices, Start, Cancel.
#include "window/f20_new_game.h"

#include <gtest/gtest.h>

#include <QTest>

#include "forms/image_list.h"
#include "program_games_test_env.h"
#include "window/f8_settings.h"

namespace kolva {
namespace {

using testing::GamesProgram;
using testing::SamePicture;

// Drives the new-game dialog through its own controls and compares the result with the game state
// and the main window. Opening fills the dialog from the running game; spinners, options and check
// boxes then change only the dialog, and Start alone carries the choices into the game. Cancelling
// leaves the game as it was. The fixture holds a started program and its dialog, and the helpers
// click controls, count the visible name rows and supply the expected pictures.
QPixmap gameTypePicture(int n) { return ImageList::of(ImageListId::GameType).picture(n); }

// Option buttons and check boxes take a click on their mark (their caption may be short).
void click(QAbstractButton* b) {
  // A null point makes QTest click the middle of the widget, which for a wide option button can
  // lie outside its mark and caption; 7 pixels from the left hits the mark.
  const bool mark = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, mark ? QPoint(7, b->height() / 2) : QPoint());
}

// Rows of the players' names shown while the dialog is open.
int visibleRows(F20& d) {
  // Counts the rows and checks two rules: label and name field appear together, and no visible row
  // follows a hidden one. isVisibleTo asks about the row itself, whether or not the dialog is on
  // screen.
  int rows = 0;
  for (int k = 0; k < 6; ++k) {
    const bool label = d.lblSpieler[k]->isVisibleTo(&d);
    EXPECT_EQ(label, d.txtSpielername[k]->isVisibleTo(&d)) << k;
    if (label) {
      EXPECT_EQ(k, rows) << "rows are shown from the first one";
      ++rows;
    }
  }
  return rows;
}

struct NewGame : ::testing::Test {
  // Must stay declared before d, which is bound to a dialog owned by this program; members are
  // initialised in the order of declaration.
  GamesProgram g;
  F20& d = *g.program->f20;
  void open() { g.program->mnuGameNew_Click(); }
};

TEST_F(NewGame, FirstOpeningProposesTheRunningGame) {
  g.s().Players[1].Name = "Ute";
  g.s().Players[6].Name = "Zoe";
  open();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(g.f1().formEnabled());
  EXPECT_EQ(d.txtNOP->text(), "4");
  EXPECT_EQ(d.txtneuSPBed->text(), "10");
  EXPECT_EQ(visibleRows(d), 4);
  EXPECT_FALSE(d.optA->value());
  EXPECT_FALSE(d.optB->value());
  EXPECT_EQ(d.chkSee->value(), 0);
  EXPECT_EQ(d.chkSzen->value(), 0);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(d.picGameStatus[k]->picture().isNull()) << k;
  EXPECT_EQ(d.txtSpieltitel->text(), "19.12.2026");  // today, from the platform
  EXPECT_EQ(d.txtSpielinfo->text(), "Kolva Assistent");
  EXPECT_EQ(d.txtSpielername[0]->text(), "Ute");
  EXPECT_EQ(d.txtSpielername[5]->text(), "Zoe");  // filled although its row is hidden
}

// The count stays within 2 to 6: from 4, three clicks up give 5, 6 and 6. Five or six players also
// show game type picture 4, which disappears again on the way down.
TEST_F(NewGame, PlayerCountSpinnerStopsAtItsEnds) {
  struct Case {
    int startCount;
    const char* clicks;  // '+' and '-'
    int count;
    bool fiveOrSixPicture;
  };
  for (const Case c : {Case{4, "++", 6, true}, Case{4, "+++", 6, true}, Case{2, "-", 2, false},
                       Case{5, "-", 4, false}, Case{4, "+", 5, true}, Case{6, "----", 2, false}}) {
    // Set before opening, because the dialog takes its count from the running game each time it
    // opens.
    g.s().PlayerCount = static_cast<std::int16_t>(c.startCount);
    open();
    for (const char* k = c.clicks; *k; ++k) click(d.cmdB[*k == '+' ? 1 : 0]);
    EXPECT_EQ(d.txtNOP->text().toInt(), c.count) << c.startCount << c.clicks;
    EXPECT_EQ(visibleRows(d), c.count) << c.startCount << c.clicks;
    EXPECT_EQ(!d.picGameStatus[3]->picture().isNull(), c.fiveOrSixPicture);
    if (c.fiveOrSixPicture) {
      EXPECT_TRUE(SamePicture(d.picGameStatus[3]->picture(), gameTypePicture(4)));
    }
    // Closes the dialog without starting, so the next case can open it again with its own count.
    click(d.cmdCancel);
  }
}

// The target stays within 2 to 99, with index 0 counting down and index 1 up. Writing the text
// first saves dozens of clicks to reach the ends.
TEST_F(NewGame, VictoryTargetSpinnerStopsAtItsEnds) {
  open();
  struct Case {
    const char* start;
    int index;
    const char* result;
  };
  for (const Case c : {Case{"99", 1, "99"}, Case{"98", 1, "99"}, Case{"2", 0, "2"},
                       Case{"3", 0, "2"}, Case{"10", 1, "11"}, Case{"10", 0, "9"}}) {
    d.txtneuSPBed->setText(QString(c.start));
    click(d.cmdA[c.index]);
    EXPECT_EQ(d.txtneuSPBed->text(), c.result) << c.start << " " << c.index;
  }
}

// Two clicks raise the proposed 13 to 15, and ticking chkSee puts it back to 13: a mark discards a
// target set by hand. The first option then proposes 10.
TEST_F(NewGame, MarkProposesTheGameTypeTargetAgain) {
  open();
  click(d.optB);
  EXPECT_EQ(d.txtneuSPBed->text(), "13");
  EXPECT_TRUE(SamePicture(d.picGameStatus[0]->picture(), gameTypePicture(2)));
  click(d.cmdA[1]);
  click(d.cmdA[1]);
  EXPECT_EQ(d.txtneuSPBed->text(), "15");
  click(d.chkSee);
  EXPECT_EQ(d.txtneuSPBed->text(), "13");
  EXPECT_TRUE(SamePicture(d.picGameStatus[1]->picture(), gameTypePicture(3)));
  click(d.chkSzen);
  EXPECT_TRUE(SamePicture(d.picGameStatus[2]->picture(), gameTypePicture(5)));
  click(d.optA);
  EXPECT_EQ(d.txtneuSPBed->text(), "10");
  EXPECT_TRUE(SamePicture(d.picGameStatus[0]->picture(), gameTypePicture(1)));
  click(d.chkSee);
  EXPECT_TRUE(d.picGameStatus[1]->picture().isNull());
  // The game is not touched before Start.
  EXPECT_EQ(g.s().GameType, GameTypeBase);
  EXPECT_EQ(g.s().SeefahrerGame, 0);
  EXPECT_EQ(g.s().VictoryTarget, 10);
}

TEST_F(NewGame, CancelEscAndFrameCloseKeepTheRunningGame) {
  const std::function<void()> ways[] = {
      [&] { click(d.cmdCancel); },
      [&] { QTest::keyClick(&d, Qt::Key_Escape); },
      [&] { d.close(); },
  };
  // The running game differs from what is chosen below, so a choice leaking through a cancel would
  // change type, target or count.
  g.s().GameType = GameTypeStaedteRitter;
  g.s().VictoryTarget = 13;
  g.s().ClockSeconds = {100, 5};
  for (const auto& cancel : ways) {
    open();
    click(d.optA);
    click(d.cmdB[1]);
    d.txtSpieltitel->setText(QStringLiteral("Neu"));
    cancel();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(g.f1().formEnabled());
    EXPECT_EQ(g.s().GameType, GameTypeStaedteRitter);
    EXPECT_EQ(g.s().PlayerCount, 4);
    EXPECT_EQ(g.s().VictoryTarget, 13);
    EXPECT_EQ(g.s().ClockSeconds[ClockGame], 100);
    EXPECT_TRUE(g.s().GameInfo.Title.empty());
  }
  // The choices stay in the dialog for its next opening; the count is filled anew.
  open();
  EXPECT_TRUE(d.optA->value());
  // The click on cmdB[1] had raised the count to 5, yet the next opening shows the game's 4 again.
  EXPECT_EQ(d.txtNOP->text(), "4");
}

// Return in a name field must not press Start. A started game would set the clock to 0 and take
// over the name, so both are checked.
TEST_F(NewGame, EnterInANameDoesNotStart) {
  g.s().ClockSeconds = {100, 5};
  open();
  d.txtSpielername[1]->setFocus();
  QTest::keyClicks(d.txtSpielername[1], "Bo");
  QTest::keyClick(d.txtSpielername[1], Qt::Key_Return);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(g.s().ClockSeconds[ClockGame], 100);
  EXPECT_TRUE(g.s().Players[2].Name.empty());
}

// With neither option marked, Start has no type to take over and must keep the current one.
TEST_F(NewGame, StartWithoutAChoiceKeepsTheGameType) {
  g.s().GameType = GameTypeStaedteRitter;
  open();
  click(d.cmdStart);
  EXPECT_EQ(g.s().GameType, GameTypeStaedteRitter);
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(g.f1().formEnabled());
}

TEST_F(NewGame, ThreePlayersAfterSixKeepTheOtherNames) {
  const char* names[] = {"", "Ada", "Bo", "Cy", "Di", "Ed", "Fa"};
  // All six slots get values that a new game has to reset, so a slot skipped by the reset keeps
  // its 3 cities.
  for (int slot = 1; slot <= 6; ++slot) {
    g.s().Players[slot].Name = names[slot];
    g.s().Players[slot].Active = Yes;
    g.s().Players[slot].Cities = 3;
    g.s().Players[slot].Merchant = Yes;
  }
  g.s().PlayerCount = 6;
  open();
  EXPECT_EQ(visibleRows(d), 6);
  for (int i = 0; i < 3; ++i) click(d.cmdB[0]);
  d.txtSpielername[0]->clear();
  // The trailing blank is typed on purpose: names are taken over untrimmed.
  QTest::keyClicks(d.txtSpielername[0], "Anna ");
  click(d.cmdStart);
  const GameState& s = g.s();
  EXPECT_EQ(s.PlayerCount, 3);
  EXPECT_EQ(s.Players[1].Name, "Anna ");
  // Players left out lose only their active mark; their names stay for a later, larger game.
  for (int slot = 4; slot <= 6; ++slot) {
    EXPECT_EQ(s.Players[slot].Name, names[slot]);
    EXPECT_EQ(s.Players[slot].Active, No);
  }
  // The reset covers all six slots, including those not taking part. A base game begins with two
  // settlements and no city.
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(s.Players[slot].Settlements, 2) << slot;
    EXPECT_EQ(s.Players[slot].Cities, 0) << slot;
    EXPECT_EQ(s.Players[slot].Merchant, No) << slot;
  }
  EXPECT_EQ(s.Players[3].Active, Yes);
}

// Start empties the counters for sums 1 to 12 but leaves element 0 of both tables and the old
// history slots. The slots do no harm, because the count of throws comes from the sum counters.
TEST_F(NewGame, KnightsGameStartsWithCityAndBlankEventDie) {
  GameState& s = g.s();
  for (int k = 1; k <= 40; ++k) s.ThrowHistory[k] = {3, 4, 0};
  s.SumCounts[7] = 40;
  s.SumCounts[0] = 1;
  s.EventCounts = {40, 0, 0, 0, 0};
  s.ClockRunning = No;
  s.ClockSeconds = {500, 20};
  s.DiceEntryStep = StepEventDie;
  s.Players[2].SpecialPoints = 4;
  s.Players[2].LongestTradeRoute = Yes;
  s.CurrentBlackDie = 5;
  open();
  click(d.optB);
  // Typed at the end of the proposed date, so the stored title is the date followed by " Abend".
  QTest::keyClicks(d.txtSpieltitel, " Abend");
  click(d.cmdStart);

  EXPECT_EQ(s.GameType, GameTypeStaedteRitter);
  EXPECT_EQ(s.VictoryTarget, 13);
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(s.Players[slot].Settlements, 1) << slot;
    EXPECT_EQ(s.Players[slot].Cities, 1) << slot;
  }
  EXPECT_EQ(s.Players[2].SpecialPoints, 0);
  EXPECT_EQ(s.Players[2].LongestTradeRoute, No);
  for (int sum = 1; sum <= 12; ++sum) EXPECT_EQ(s.SumCounts[sum], 0);
  EXPECT_EQ(s.SumCounts[0], 1);
  EXPECT_EQ(s.EventCounts[0], 40);
  EXPECT_EQ(s.ThrowHistory[40], (ThrowRecord{3, 4, 0}));  // read by nothing now
  EXPECT_EQ(s.CurrentBlackDie, 5);
  EXPECT_EQ(s.DiceEntryStep, StepBlackDie);
  EXPECT_EQ(s.ClockRunning, Yes);
  EXPECT_EQ(s.ClockSeconds[ClockGame], 0);
  EXPECT_EQ(s.ClockSeconds[ClockTurn], 0);
  // The clock has been started, so the menu must offer to stop it.
  EXPECT_EQ(g.f1().mnuExtraClock->text().toStdString(), s.text(111));
  EXPECT_EQ(s.GameInfo.Title, "19.12.2026 Abend");
  EXPECT_EQ(s.GameInfo.InfoLine, "Kolva Assistent");

  const ImageList& dice = ImageList::of(ImageListId::W);
  EXPECT_FALSE(g.f1().picWurfel[2]->isHidden());
  // Pictures 18, 17 and 19 are the blank faces of the black, red and event die, although the
  // current black die still holds 5.
  EXPECT_TRUE(SamePicture(g.f1().picWurfel[0]->picture(), dice.picture(18)));
  EXPECT_TRUE(SamePicture(g.f1().picWurfel[1]->picture(), dice.picture(17)));
  EXPECT_TRUE(SamePicture(g.f1().picWurfel[2]->picture(), dice.picture(19)));
  // One settlement counts 1 and one city 2, so each of the four players starts with 3 points.
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s.VictoryPoints[slot], 3) << slot;

  // The base game hides the event die again.
  open();
  click(d.optA);
  click(d.cmdStart);
  EXPECT_TRUE(g.f1().picWurfel[2]->isHidden());
  EXPECT_EQ(s.Players[1].Settlements, 2);
  EXPECT_EQ(s.Players[1].Cities, 0);
}

TEST_F(NewGame, BackgroundFollowsTheGameOnlyWhenAutomatic) {
  struct Case {
    int autoBackground;
    bool knights;
    bool seefahrer;
    int set;
  };
  // Seefahrer wins over the game type: knights with it give set 3, without it set 2. In the last
  // case the automatic choice is off, so the set stays at 2 although the game would ask for 3.
  for (const Case c : {Case{1, false, false, 1}, Case{1, true, false, 2}, Case{1, true, true, 3},
                       Case{1, false, true, 3}, Case{0, true, true, 2}}) {
    g.s().AutoBackground = static_cast<std::int16_t>(c.autoBackground);
    g.s().BackgroundSet = BackgroundStaedteRitter;
    g.s().SeefahrerGame = 0;
    open();
    click(c.knights ? d.optB : d.optA);
    d.chkSee->setValue(c.seefahrer ? 1 : 0);
    click(d.cmdStart);
    EXPECT_EQ(g.s().BackgroundSet, c.set) << c.autoBackground << c.knights << c.seefahrer;
    EXPECT_EQ(g.s().SeefahrerGame, c.seefahrer ? 1 : 0);
    if (c.autoBackground == 1) {
      // The names of the background sets follow text 65, so set 3 is shown with text 68.
      EXPECT_EQ(g.program->f8->cmbHG->textUtf8(), g.s().text(65 + c.set));
    }
  }
}

TEST_F(NewGame, TargetTwoFindsTheWinnerAtOnce) {
  g.s().WinnerMode = No;
  open();
  click(d.optA);
  // Eight clicks lower the target from 10 to 2. Two starting settlements are already worth 2
  // points, so the winner must be found by Start itself, before any throw.
  for (int i = 0; i < 8; ++i) click(d.cmdA[0]);
  EXPECT_EQ(d.txtneuSPBed->text(), "2");
  click(d.cmdStart);
  EXPECT_EQ(g.s().VictoryTarget, 2);
  EXPECT_EQ(g.s().WinnerMode, Yes);
}

}  // namespace
}  // namespace kolva
