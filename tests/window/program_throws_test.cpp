// The road of a throw through the windows: recording, barbarians, random throws and undo.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "shoot.h"
#include "throws_fixture.h"
#include "window/f11_barbarians.h"

namespace kolva {
namespace {

// Follows throws from mouse, keyboard or random numbers to the recorded history, the dice
// pictures, the turn clock and the windows that open, then checks undo, the last-six line and the
// barbarian window. Each case builds its own ThrowsFixture, so counters and queued random numbers
// do not carry over. The helper here opens the entry window by a left click on a die and sends the
// black die, the red die and the event hotkey in that order, which the entry steps depend on.
void enterByKeys(ThrowsFixture& f, Qt::Key black, Qt::Key red, Qt::Key hotkey) {
  QTest::mouseRelease(f.f1().picWurfel[0], Qt::LeftButton, {}, QPoint(5, 5));
  for (Qt::Key k : {black, red, hotkey}) {
    QTest::keyPress(&f.f7(), k);
    QTest::keyRelease(&f.f7(), k);
  }
}

TEST(ThrowRoad, RecordedThrowShowsTheDiceAndClosesTheEntry) {
  ThrowsFixture f(GameTypeStaedteRitter);
  // A running value, so that the 0 checked below proves that recording restarted the turn clock.
  f.state->ClockSeconds[ClockTurn] = 40;
  enterByKeys(f, Qt::Key_4, Qt::Key_2, Qt::Key_W);
  EXPECT_EQ(f.state->ThrowHistory[1], (ThrowRecord{4, 2, EventScience}));
  // Black dice use picture 6 plus the value and red dice the value itself, so black 4 shows
  // picture 10 and red 2 shows picture 2.
  EXPECT_TRUE(shows(f.f1().picWurfel[0], 10));
  EXPECT_TRUE(shows(f.f1().picWurfel[1], 2));
  EXPECT_TRUE(shows(f.f1().picWurfel[2], 15));
  EXPECT_EQ(f.state->ClockSeconds[ClockTurn], 0);
  EXPECT_FALSE(f.f7().isVisible());
  EXPECT_TRUE(f.f1().formEnabled());
  EXPECT_TRUE(f.f1().picInfoLine->isVisibleTo(&f.f1()));
  EXPECT_EQ(f.state->ThrowCount, 1);
  // The only throw has the sum 4 + 2 = 6, so that sum holds the whole share.
  EXPECT_EQ(f.state->SumPercent[6], 100.0f);
}

TEST(ThrowRoad, BaseGameKeepsTheEventPicture) {
  ThrowsFixture f(GameTypeBase);
  // The cache key changes when a pixmap is replaced or altered, so an equal key later means the
  // event picture was not touched. The event itself is still recorded.
  const qint64 before = f.f1().picWurfel[2]->picture().cacheKey();
  enterByKeys(f, Qt::Key_1, Qt::Key_1, Qt::Key_B);
  EXPECT_EQ(f.state->ThrowHistory[1], (ThrowRecord{1, 1, EventShip}));
  EXPECT_EQ(f.f1().picWurfel[2]->picture().cacheKey(), before);
  EXPECT_FALSE(f.f1().picWurfel[2]->isVisibleTo(&f.f1()));
}

TEST(ThrowRoad, SeventhShipOpensTheBarbariansUntilOk) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.state->Players[2].Cities = 2;
  f.state->Players[2].PoliticsMetropolis = Yes;
  for (int i = 0; i < 6; ++i) enterByKeys(f, Qt::Key_2, Qt::Key_3, Qt::Key_B);
  // Six ships are not enough; the window opens with the seventh.
  EXPECT_FALSE(f.program->f11->isVisible());
  enterByKeys(f, Qt::Key_5, Qt::Key_6, Qt::Key_B);
  F11& f11 = *f.program->f11;
  EXPECT_TRUE(f11.isVisible());
  EXPECT_FALSE(f.f7().isVisible());
  EXPECT_FALSE(f.f1().formEnabled());  // after an entry, OK is the only way on
  EXPECT_EQ(f.state->ClockSeconds[ClockTurn], 0);
  QTest::keyPress(&f11, Qt::Key_Return);
  EXPECT_FALSE(f11.isVisible());
  EXPECT_TRUE(f.f1().formEnabled());

  // The 7th ship taken back and thrown again brings them again; the frame close is OK.
  f.program->UndoLastThrow();
  enterByKeys(f, Qt::Key_5, Qt::Key_6, Qt::Key_B);
  EXPECT_TRUE(f11.isVisible());
  f11.close();
  EXPECT_FALSE(f11.isVisible());
  EXPECT_TRUE(f.f1().formEnabled());
}

TEST(ThrowRoad, SwitchedOffBarbariansOpenNothing) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.state->BarbarianWindowEnabled = No;
  // Six ships are preset, together with six throws of sum 5 so that the sums agree with them. The
  // next ship is the seventh and would open the window if it were enabled.
  f.state->EventCounts[EventShip] = 6;
  f.state->SumCounts[5] = 6;
  enterByKeys(f, Qt::Key_5, Qt::Key_6, Qt::Key_B);
  EXPECT_FALSE(f.program->f11->isVisible());
  EXPECT_TRUE(f.f1().formEnabled());
  EXPECT_EQ(f.state->EventCounts[EventShip], 7);
}

TEST(ThrowRoad, RandomThrowsMapTheGeneratorsNumbers) {
  struct Case {
    bool menu;
    Qt::MouseButton button;
    double r[3];
    ThrowRecord expected;
  } cases[] = {{true, Qt::NoButton, {0.99, 0.0, 0.5}, {6, 1, EventShip}},
               {true, Qt::NoButton, {0.2, 0.4, 0.49}, {2, 3, EventScience}},
               {false, Qt::RightButton, {0.5, 0.5, 0.5}, {4, 4, EventScience}},
               {false, Qt::RightButton, {0.1, 0.9, 0.99}, {1, 6, EventShip}}};
  for (const Case& c : cases) {
    ThrowsFixture f(GameTypeStaedteRitter);
    f.platform.system.randoms = {c.r[0], c.r[1], c.r[2]};
    f.state->ClockSeconds[ClockTurn] = 9;
    if (c.menu)
      f.f1().mnuExtraAutoDice->trigger();
    else
      QTest::mouseRelease(f.f1().picWurfel[1], c.button, {}, QPoint(5, 5));
    EXPECT_EQ(f.state->ThrowHistory[1], c.expected);
    // An empty queue shows that the throw used all three numbers.
    EXPECT_TRUE(f.platform.system.randoms.empty());
    EXPECT_FALSE(f.f7().isVisible());
    EXPECT_TRUE(f.f1().formEnabled());
    EXPECT_EQ(f.state->ClockSeconds[ClockTurn], 0);
  }
}

TEST(ThrowRoad, MiddleButtonOnTheDiceDoesNothing) {
  ThrowsFixture f(GameTypeStaedteRitter);
  // Numbers are queued so that a throw made by mistake would find its values and show up in the
  // count.
  f.platform.system.randoms = {0.5, 0.5, 0.5};
  QTest::mouseRelease(f.f1().picWurfel[0], Qt::MiddleButton, {}, QPoint(5, 5));
  EXPECT_EQ(f.state->ThrowCount, 0);
  EXPECT_FALSE(f.f7().isVisible());
}

TEST(ThrowRoad, RandomThrowsGoOnWhileTheBarbariansAreShown) {
  ThrowsFixture f(GameTypeStaedteRitter);
  // One triple for each of the 13 throws below, 1 + 6 + 6; the third number, 0.9, makes each of
  // them a ship.
  for (int i = 0; i < 13; ++i)
    f.platform.system.randoms.insert(f.platform.system.randoms.end(), {0.1, 0.1, 0.9});
  f.f1().mnuExtraAutoDice->trigger();
  for (int i = 0; i < 6; ++i) f.f1().mnuExtraAutoDice->trigger();
  EXPECT_TRUE(f.program->f11->isVisible());
  // Unlike after an entry by hand, the main window stays enabled, so more random throws can follow
  // with the barbarians still open.
  EXPECT_TRUE(f.f1().formEnabled());
  for (int i = 0; i < 6; ++i) f.f1().mnuExtraAutoDice->trigger();
  EXPECT_EQ(f.state->EventCounts[EventShip], 13);
  EXPECT_TRUE(f.program->f11->isVisible());
}

TEST(ThrowRoad, The501stThrowChangesNothingShown) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.platform.system.randoms = {0.0, 0.0, 0.0};
  // One real throw first puts pictures on the dice, giving the comparison of cache keys below
  // something to hold on to.
  f.f1().mnuExtraAutoDice->trigger();
  // The number of throws follows from the sum counters, so raising this one to 500 is enough to
  // reach the limit without 500 throws.
  f.state->SumCounts[2] = 500;
  const qint64 black = f.f1().picWurfel[0]->picture().cacheKey();
  f.state->ClockSeconds[ClockTurn] = 30;
  // Opens the entry with black 6 already set; the keys after it add red 6 and the ship, which
  // would count as sum 12.
  f.program->OpenDiceEntry(6);
  QTest::keyRelease(&f.f7(), Qt::Key_6);
  QTest::keyRelease(&f.f7(), Qt::Key_B);
  EXPECT_FALSE(f.f7().isVisible());
  EXPECT_TRUE(f.f1().formEnabled());
  EXPECT_EQ(f.state->SumCounts[12], 0);
  // The entry is back at its first step although the throw was refused, so the next entry starts
  // with the black die.
  EXPECT_EQ(f.state->DiceEntryStep, StepBlackDie);
  // A refused throw does not restart the turn clock.
  EXPECT_EQ(f.state->ClockSeconds[ClockTurn], 30);
  EXPECT_EQ(f.f1().picWurfel[0]->picture().cacheKey(), black);
}

TEST(UndoCommand, AsksWithNoAsDefaultAndUndoesOnYes) {
  ThrowsFixture f(GameTypeBase);
  // Random throws draw the event die in the base game too.
  f.platform.system.randoms = {0.0, 0.0, 0.0, 0.5, 0.5, 0.0};
  // Each throw takes three numbers from the queue: the first becomes 1, 1 and politics, the second
  // begins with 4 and 4.
  f.f1().mnuExtraAutoDice->trigger();
  f.f1().mnuExtraAutoDice->trigger();
  ASSERT_EQ(f.state->ThrowCount, 2);

  f.f1().mnuExtraDelLastW->trigger();  // no answer queued: the default, No
  ASSERT_EQ(f.platform.boxes.shown.size(), 1u);
  const ShownBox& box = f.platform.boxes.shown[0];
  EXPECT_EQ(box.text, f.state->UiText[106]);
  EXPECT_EQ(box.title, "");
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(box.icon, MsgIcon::None);
  EXPECT_EQ(f.state->ThrowCount, 2);

  f.platform.boxes.answers = {MsgAnswer::Yes};
  f.f1().mnuExtraDelLastW->trigger();
  EXPECT_EQ(f.state->ThrowCount, 1);
  EXPECT_EQ(f.state->ThrowHistory[1], (ThrowRecord{1, 1, EventPolitics}));
  // The slot of the undone throw goes back to an empty record, while the first throw stays as it
  // was.
  EXPECT_EQ(f.state->ThrowHistory[2], ThrowRecord{});
}

TEST(UndoCommand, AsksAlsoWithNoThrow) {
  ThrowsFixture f(GameTypeStaedteRitter);
  GameState& s = *f.state;
  // Counters as a damaged game leaves them: outcomes but no sum counted, element 0 kept from
  // the game before, a throw in a slot no count leads to.
  s.EventCounts = {3, 5, 2, 1, 4};
  // Two dice cannot add up to 1, and the number of throws stays 0 in spite of this counter.
  s.SumCounts[1] = 2;
  s.ThrowHistory[1] = ThrowRecord{2, 3, EventShip};
  // Draws the chart from the damaged counters first, so the copy taken below differs later only if
  // the undo changes what is drawn.
  f.program->DrawDiceStatistics();
  const auto sums = s.SumCounts;
  const auto history = s.ThrowHistory;
  const QImage chart = f.f1().picW->layer();

  f.platform.boxes.answers = {MsgAnswer::Yes};
  f.f1().mnuExtraDelLastW->trigger();
  ASSERT_EQ(f.platform.boxes.shown.size(), 1u);
  EXPECT_EQ(f.platform.boxes.shown[0].text, s.UiText[106]);
  // Slot 0 is empty: only the uncounted outcome 0 loses one; nothing shown changes.
  EXPECT_EQ(s.EventCounts, (std::array<std::int16_t, 5>{2, 5, 2, 1, 4}));
  EXPECT_EQ(s.SumCounts, sums);
  EXPECT_EQ(s.ThrowHistory, history);
  EXPECT_EQ(s.ThrowCount, 0);
  EXPECT_TRUE(f.f1().picW->layer() == chart);
}

TEST(UndoCommand, ToolbarButtonNineAsksTheSame) {
  ThrowsFixture f(GameTypeBase);
  f.platform.system.randoms = {0.0, 0.0, 0.0};
  f.f1().mnuExtraAutoDice->trigger();
  f.platform.boxes.answers = {MsgAnswer::No};
  f.f1().tbrButton(9)->trigger();
  ASSERT_EQ(f.platform.boxes.shown.size(), 1u);
  EXPECT_EQ(f.platform.boxes.shown[0].text, f.state->UiText[106]);
  EXPECT_EQ(f.state->ThrowCount, 1);
  f.platform.boxes.answers = {MsgAnswer::Yes};
  f.f1().tbrButton(9)->trigger();
  EXPECT_EQ(f.state->ThrowCount, 0);
}

// Only the digits 1 to 6 of the main key row open the entry; the keypad, a held Ctrl and a 7 leave
// it closed and the black die at 0.
TEST(MainWindowDigits, MainRowDigitOpensTheEntryWithTheBlackDie) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int black;  // 0: the entry stays closed
  } cases[] = {{Qt::Key_6, Qt::NoModifier, 6},
               {Qt::Key_1, Qt::NoModifier, 1},
               {Qt::Key_3, Qt::KeypadModifier, 0},
               {Qt::Key_7, Qt::NoModifier, 0},
               {Qt::Key_3, Qt::ControlModifier, 0}};
  for (const Case& c : cases) {
    ThrowsFixture f(GameTypeStaedteRitter);
    QTest::keyRelease(&f.f1(), c.key, c.modifiers);
    EXPECT_EQ(f.f7().isVisible(), c.black != 0) << c.key;
    EXPECT_EQ(f.state->CurrentBlackDie, c.black) << c.key;
    if (c.black == 0) continue;
    EXPECT_FALSE(f.f1().formEnabled());
    // The digit already counts as the black die, so the entry goes straight on to the red one.
    EXPECT_EQ(f.state->DiceEntryStep, StepRedDie);
    EXPECT_TRUE(shows(f.f7().picGewurfelt[0], 6 + c.black));
    EXPECT_TRUE(f.f7().picEW[3]->isVisibleTo(&f.f7()));
    // The red die and the event are still to come, so OK cannot confirm yet.
    EXPECT_FALSE(f.f7().cmdOK->isEnabled());
  }
}

TEST(DiceChartArea, LastSixLineHiddenWhenSwitchedOff) {
  ThrowsFixture f(GameTypeBase);
  EXPECT_TRUE(f.f1().picInfoLine->isVisibleTo(&f.f1()));
  f.state->LastSixVisible = No;
  // Changing the setting alone shows nothing; the line is hidden or shown when the statistics are
  // drawn.
  f.program->DrawDiceStatistics();
  EXPECT_FALSE(f.f1().picInfoLine->isVisibleTo(&f.f1()));
  f.state->LastSixVisible = Yes;
  f.program->DrawDiceStatistics();
  EXPECT_TRUE(f.f1().picInfoLine->isVisibleTo(&f.f1()));
}

TEST(BarbarianWindow, ControlsAndTable) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.state->Players[1].Name = "Anna";
  f.state->Players[1].Cities = 3;
  f.program->ShowBarbarianAttack();
  F11& f11 = *f.program->f11;
  EXPECT_TRUE(f11.isVisible());
  EXPECT_EQ(f11.size(), QSize(257, 199));
  EXPECT_EQ(f11.picShowPlayers->geometry(), QRect(8, 22, 243, 147));
  EXPECT_EQ(f11.cmdOK->geometry(), QRect(86, 172, 85, 25));
  EXPECT_EQ(f11.findChild<QWidget*>("picSymbol_1")->geometry(), QRect(194, 2, 19, 19));
  // Something was drawn into the table: dark text on the light table.
  const QImage layer = f11.picShowPlayers->layer();
  bool ink = false;
  // The layer is transparent where nothing was drawn, so one pixel with any opacity in the top
  // left 60 by 18 area proves there is output. Both loops end at the first such pixel.
  for (int y = 0; y < 18 && !ink; ++y)
    for (int x = 0; x < 60 && !ink; ++x) ink = qAlpha(layer.pixel(x, y)) > 0;
  EXPECT_TRUE(ink);
}

}  // namespace
}  // namespace kolva

namespace kolva {
namespace {

TEST(ThrowsScreenshot, ChartAfterThirtySixExactThrowsDiceEntryAndBarbarians) {
  ThrowsFixture f(GameTypeStaedteRitter);
  f.platform.system.folderPath = KOLVA_DATA;
  // The pictures have relative paths such as "img/...", so the working folder must be the data
  // folder before a set is loaded.
  QDir::setCurrent(KOLVA_DATA);
  GameState& s = *f.state;
  const char* names[] = {"", "Anna", "Ben", "Cleo", "Dirk"};
  const int cities[] = {0, 3, 2, 1, 0}, settlements[] = {0, 2, 1, 3, 4};
  for (std::size_t n = 1; n <= 4; ++n) {
    s.Players[n].Name = names[n];
    s.Players[n].Cities = static_cast<std::int16_t>(cities[n]);
    s.Players[n].Settlements = static_cast<std::int16_t>(settlements[n]);
  }
  s.Players[1].TradeMetropolis = Yes;
  s.Players[2].PoliticsMetropolis = Yes;
  s.Players[2].ScienceMetropolis = Yes;
  // LoadLanguage looks for the block with this name, so the name has to be set before the call.
  s.LanguageNames[0] = "Deutsch";
  f.program->LoadLanguage();
  f.program->LoadBackgroundSet(BackgroundStaedteRitter);
  f.program->ComputeVictoryPoints();
  f.program->ShowPlayerPanels();
  f.program->DrawPlayerPanels();

  // Every pair of dice once: the sums come exactly as expected.
  for (int black = 1; black <= 6; ++black)
    for (int red = 1; red <= 6; ++red) {
      // RecordThrow takes the dice from these three fields, so they are set anew before each call.
      s.CurrentBlackDie = black;
      s.CurrentRedDie = red;
      // Spreads the events over the values 1 to 4: the sums 3, 7 and 11 give 4, which makes 2 + 6
      // + 2 = 10 throws. The rarest value, 2, still comes eight times, so the seventh ship is
      // certain to be reached.
      s.CurrentEventDie = 1 + (black + red) % 4;
      f.program->RecordThrow();
    }
  ASSERT_EQ(s.ThrowCount, 36);
  F11& f11 = *f.program->f11;
  ASSERT_TRUE(f11.isVisible());  // the 7th ship came
  EXPECT_TRUE(shoot(f11, "throws_f11_barbarians"));
  // Closes the barbarian window, so that the main window is free before its picture is taken.
  f11.cmdOK->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.f1()));
  EXPECT_TRUE(shoot(f.f1(), "throws_f1_after_36_exact_throws"));

  F7& f7 = f.f7();
  // With black 4 preset and red 2 from the key, the picture shows the entry waiting for the event
  // die.
  f.program->OpenDiceEntry(4);
  QTest::keyRelease(&f7, Qt::Key_2);
  EXPECT_TRUE(shoot(f7, "throws_f7_dice_entry"));
}

}  // namespace
}  // namespace kolva
