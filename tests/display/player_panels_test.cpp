// The player panels on the recording canvas: clamp, leaders, pictures, icons, texts, winner.
#include "display/player_panels.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "forms/recording_canvas.h"

using namespace kolva;

namespace {

// Replaces the real panel surfaces with recording canvases and checks what the player panels draw
// and what they write back to the game state. DrawPlayerPanels asks for each panel's picture file
// and then draws on that panel's canvas, and its result says whether all panels were done and
// whether a winner is to be announced. Players count from 1 and panels from 0, so player 3 is on
// panel 2. Some tests call DrawPlayerPanel directly to look at a single icon row.
class FakePanels : public PlayerPanelSurfaces {
 public:
  std::array<RecordingCanvas, 6> canvases;
  // Requests in call order, including the ones that fail, since the entry is made before the
  // missing files are consulted.
  std::vector<std::string> loaded;
  // Files named here make loadPicture report failure.
  std::set<std::string> missing;

  bool loadPicture(int panel, const std::string& file) override {
    loaded.push_back(std::to_string(panel) + ":" + file);
    return !missing.count(file);
  }
  Canvas& canvas(int panel) override { return canvases[panel]; }
};

// All six slots start with 2 points, so everyone shares the lead until a test changes that. Slots
// 5 and 6 take no part but still have a panel.
GameState game() {
  GameState s;
  s.GameType = GameTypeBase;
  s.PlayerCount = 4;
  s.BackgroundSet = BackgroundBase;
  s.VictoryTarget = 10;
  s.WinnerDetection = Yes;
  s.UiText[16] = "Spieler";
  for (int i = 1; i <= 6; ++i) {
    s.Players[i].Name = "N" + std::to_string(i);
    s.Players[i].Settlements = 2;
    s.Players[i].Active = yesNo(i <= 4);
    s.VictoryPoints[i] = 2;
  }
  return s;
}

// Picture 0 means every icon. The list and the y position are checked for each icon, including
// those the filter leaves out.
std::vector<int> iconXs(const RecordingCanvas& c, int picture = 0) {
  std::vector<int> xs;
  for (const auto& op : c.ofKind(DrawOp::Picture)) {
    EXPECT_EQ(op.list, ImageListId::Icons);
    EXPECT_EQ(op.y1, 1);
    if (picture == 0 || op.picture == picture) xs.push_back(op.x1);
  }
  return xs;
}

std::vector<int> iconPictures(const RecordingCanvas& c) {
  std::vector<int> pics;
  for (const auto& op : c.ofKind(DrawOp::Picture)) pics.push_back(op.picture);
  return pics;
}

}  // namespace

TEST(PlayerPanels, ClampIsStoredBackAndDrawnAtItsPlace) {
  GameState s = game();
  s.VictoryPoints[2] = 100;
  s.VictoryPoints[3] = -1;
  s.VictoryPoints[5] = 9;
  s.VictoryPoints[6] = 10;
  // Player 2 is far above the target, so detection is switched off to keep the winner logic out of
  // this test.
  s.WinnerDetection = No;
  FakePanels panels;
  EXPECT_TRUE(DrawPlayerPanels(s, panels).complete);
  EXPECT_EQ(s.VictoryPoints[2], 99);
  EXPECT_EQ(s.VictoryPoints[3], 0);
  const Font points{"Arial", 32, true};
  struct {
    int panel;
    std::string text;
    // The text always carries a leading space; one digit starts at x 135 and two digits at 115.
    int x;
  } expected[] = {{1, " 99", 115}, {2, " 0", 135}, {4, " 9", 135}, {5, " 10", 115}};
  for (const auto& e : expected) {
    const DrawOp* op = panels.canvases[e.panel].findText(e.text);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_EQ(op->x1, e.x);
    EXPECT_EQ(op->y1, 11);
    EXPECT_EQ(op->font, points);
  }
}

TEST(PlayerPanels, TwoLeadersInYellowOnHighPictures) {
  GameState s = game();
  s.BackgroundSet = BackgroundStaedteRitter;
  // Players 1 and 4 share the lead with 8, so panels 0 and 3 get both the high picture and the
  // yellow texts.
  s.VictoryPoints = {0, 8, 3, 5, 8, 7, 1};
  FakePanels panels;
  DrawPlayerPanels(s, panels);
  EXPECT_EQ(panels.loaded, (std::vector<std::string>{"0:img/sr_s1_high.jpg", "1:img/sr_s2.jpg",
                                                     "2:img/sr_s3.jpg", "3:img/sr_s4_high.jpg",
                                                     "4:img/sr_s5.jpg", "5:img/sr_s6.jpg"}));
  for (int k = 0; k < 6; ++k) {
    const Colour want = (k == 0 || k == 3) ? Colour{255, 255, 0} : Colour{204, 153, 0};
    const auto texts = panels.canvases[k].ofKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    for (const auto& t : texts) EXPECT_EQ(t.colour, want) << k;
  }
}

TEST(PlayerPanels, TextsAndFontsOfAPanel) {
  GameState s = game();
  s.BackgroundSet = BackgroundSeefahrer;
  FakePanels panels;
  DrawPlayerPanels(s, panels);
  const auto& ops = panels.canvases[2].ops;
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, DrawOp::Clear);
  const auto texts = panels.canvases[2].ofKind(DrawOp::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Spieler 3");
  EXPECT_EQ(texts[0].font, (Font{"Arial", 8, false}));
  EXPECT_EQ(std::pair(texts[0].x1, texts[0].y1), std::pair(1, 16));
  EXPECT_EQ(texts[1].text, "N3");
  EXPECT_EQ(texts[1].font, (Font{"Arial", 18, true}));
  EXPECT_EQ(std::pair(texts[1].x1, texts[1].y1), std::pair(1, 28));
  // The high picture appears because all players are level and therefore all lead.
  EXPECT_EQ(panels.loaded[2], "2:img/see_s3_high.jpg");
}

TEST(PlayerPanels, HiddenSlotsThatLeadTakeTheHighlight) {
  GameState s = game();
  s.GameType = GameTypeStaedteRitter;
  // Slots 5 and 6 take no part, yet their 3 points count for the lead: the four active players
  // lose the highlight, and the target of 3 is reached.
  s.VictoryPoints = {0, 2, 2, 2, 2, 3, 3};
  s.VictoryTarget = 3;
  FakePanels panels;
  const PanelRefresh r = DrawPlayerPanels(s, panels);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(panels.loaded[k].find("_high"), std::string::npos);
  // The file prefix follows BackgroundSet and not the game type, so it stays basis here.
  EXPECT_EQ(panels.loaded[4], "4:img/basis_s5_high.jpg");
  EXPECT_TRUE(r.announceWinner);
  EXPECT_EQ(s.WinnerMode, Yes);
}

TEST(PlayerPanels, IconRowOrderAndPositions) {
  struct Case {
    const char* name;
    PlayerRecord p;
    std::vector<int> pictures;
  };
  PlayerRecord metropolisCity;
  // A metropolis stands in for one city icon: three cities with one metropolis show one metropolis
  // and two cities.
  metropolisCity.Cities = 3;
  metropolisCity.Settlements = 2;
  metropolisCity.TradeMetropolis = Yes;
  PlayerRecord bareMetropolis;
  // With no city to replace, the metropolis is still drawn and the city count does not go below
  // zero.
  bareMetropolis.ScienceMetropolis = Yes;
  PlayerRecord everything;
  everything.PoliticsMetropolis = everything.TradeMetropolis = everything.ScienceMetropolis = Yes;
  // Three of the four cities are shown as metropolises, which leaves one plain city icon.
  everything.Cities = 4;
  everything.Settlements = 1;
  everything.LongestTradeRoute = everything.LargestKnightPower = everything.Merchant = Yes;
  everything.SpecialPoints = 2;
  PlayerRecord negative;
  negative.Cities = -2;
  negative.Settlements = -1;
  negative.SpecialPoints = -3;
  const Case cases[] = {
      {"metropolis city", metropolisCity, {4, 2, 2, 1, 1}},
      {"metropolis without a city", bareMetropolis, {5}},
      {"every kind in the table's order", everything, {3, 4, 5, 2, 1, 7, 8, 6, 9, 9}},
      {"negative counts draw nothing", negative, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s = game();
    // The whole record is replaced, so nothing from game() is left to add icons.
    s.Players[1] = c.p;
    RecordingCanvas canvas;
    DrawPlayerPanel(s, 1, false, canvas);
    EXPECT_EQ(iconPictures(canvas), c.pictures);
    const auto xs = iconXs(canvas);
    // Icons sit side by side, 16 pixels apart, starting at x 1.
    for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_EQ(xs[k], 1 + 16 * static_cast<int>(k));
  }
}

TEST(PlayerPanels, LongRowRunsPastTheEdgeWithoutWrapping) {
  GameState s = game();
  s.Players[1].Settlements = 5;
  s.Players[1].Cities = 4;
  // Far more icons than fit, so the row has to end at the panel's edge and not run through the
  // full count.
  s.Players[1].SpecialPoints = 30000;
  RecordingCanvas canvas;
  DrawPlayerPanel(s, 1, false, canvas);
  const auto xs = iconXs(canvas);  // checks y 1 for every icon
  ASSERT_FALSE(xs.empty());
  // The last icon that still shows a part starts at 177 and is cut off by the edge at 185.
  EXPECT_EQ(xs.back(), 177);
  // Four cities and five settlements come first, so the special points begin at the tenth place, x
  // 145.
  EXPECT_EQ(iconXs(canvas, 9).front(), 1 + 16 * 9);
  EXPECT_EQ(s.Players[1].SpecialPoints, 30000);
}

TEST(PlayerPanels, WinnerFiresOnEveryRefreshWhileTheConditionHolds) {
  GameState s = game();
  s.VictoryPoints[3] = 10;
  for (int call = 0; call < 3; ++call) {
    FakePanels panels;
    const PanelRefresh r = DrawPlayerPanels(s, panels);
    EXPECT_TRUE(r.complete);
    // WinnerMode is already set after the first call, but that does not hold back further
    // announcements.
    EXPECT_TRUE(r.announceWinner) << call;
  }
  s.VictoryPoints[3] = 9;
  // Reset by hand, because drawing does not clear the mode; otherwise the last check would see the
  // old value.
  s.WinnerMode = No;
  FakePanels panels;
  EXPECT_FALSE(DrawPlayerPanels(s, panels).announceWinner);
  EXPECT_EQ(s.WinnerMode, No);
}

TEST(PlayerPanels, WinnerNeverFiresWithDetectionOff) {
  GameState s = game();
  s.WinnerDetection = No;
  s.VictoryPoints[1] = 99;
  FakePanels panels;
  EXPECT_FALSE(DrawPlayerPanels(s, panels).announceWinner);
  EXPECT_EQ(s.WinnerMode, No);
}

TEST(PlayerPanels, TriggerLeavesWinnerModeSetOnceItIsSet) {
  GameState s = game();
  s.WinnerMode = Yes;
  FakePanels panels;
  // Nobody has reached the target, so nothing is announced, but the mode from before is kept.
  EXPECT_FALSE(DrawPlayerPanels(s, panels).announceWinner);
  EXPECT_EQ(s.WinnerMode, Yes);
}

TEST(PlayerPanels, MissingPictureStopsAtThatPanel) {
  GameState s = game();
  // Player 1 is past the target, so the missing announcement below comes from the stopped refresh.
  // He also leads alone, which is why the third panel asks for the plain picture.
  s.VictoryPoints[1] = 12;
  FakePanels panels;
  panels.missing.insert("img/basis_s3.jpg");
  const PanelRefresh r = DrawPlayerPanels(s, panels);
  EXPECT_FALSE(r.complete);
  EXPECT_FALSE(r.announceWinner);
  EXPECT_EQ(s.WinnerMode, No);
  // The failed request counts as the third, and nothing is requested after it.
  EXPECT_EQ(panels.loaded.size(), 3u);
  EXPECT_FALSE(panels.canvases[1].ops.empty());
  // The picture is loaded before the panel is drawn on, so a failure leaves this canvas untouched,
  // without even a clear.
  EXPECT_TRUE(panels.canvases[2].ops.empty());
  EXPECT_TRUE(panels.canvases[5].ops.empty());
}
