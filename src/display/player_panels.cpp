// The six player panels: clamp, leaders, pictures, icon row, texts and the winner test.
#include "display/player_panels.h"

#include <algorithm>

#include "display/background_sets.h"
#include "record/scoring.h"

namespace kolva {

namespace {

const Font NumberFont{"Arial", 8, false};
const Font NameFont{"Arial", 18, true};
const Font PointsFont{"Arial", 32, true};

constexpr int IconSettlement = 1;
constexpr int IconCity = 2;
constexpr int IconPolitics = 3;
constexpr int IconTrade = 4;
constexpr int IconScience = 5;
constexpr int IconMerchant = 6;
constexpr int IconRoute = 7;
constexpr int IconKnights = 8;
constexpr int IconSpecialPoint = 9;

// The number print form: a blank in place of the plus sign.
std::string printForm(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

class IconRow {
 public:
  explicit IconRow(Canvas& canvas) : m_canvas(canvas) {}
  // Icons past the right edge would be cut off entirely, so they are not drawn at all: a count
  // typed in the thousands costs nothing.
  void add(int picture, int times = 1) {
    for (int k = 0; k < times && x() < PanelWidth; ++k) {
      m_canvas.picture(ImageListId::Icons, picture, x(), 1);
      ++m_counter;
    }
  }

 private:
  int x() const { return 1 + 16 * m_counter; }
  Canvas& m_canvas;
  int m_counter = 0;
};

}  // namespace

LeaderFlags FindLeaders(const GameState& state) {
  LeaderFlags leads{};
  const auto& vp = state.VictoryPoints;
  const std::int16_t top = *std::max_element(vp.begin() + 1, vp.end());
  for (int i = 1; i <= 6; ++i) leads[i] = vp[i] == top;
  return leads;
}

std::string PanelPictureFile(const GameState& state, int slot, bool leads) {
  return "img/" + BackgroundSetWord(state.BackgroundSet) + "_s" + std::to_string(slot) +
         (leads ? "_high.jpg" : ".jpg");
}

void DrawPlayerPanel(const GameState& state, int slot, bool leads, Canvas& canvas) {
  const PlayerRecord& p = state.Players[slot];
  const Colour colour = leads ? LeaderColour : PanelColour;
  canvas.clear();

  const int metropolisCount =
      isSet(p.PoliticsMetropolis) + isSet(p.TradeMetropolis) + isSet(p.ScienceMetropolis);
  IconRow icons(canvas);
  if (isSet(p.PoliticsMetropolis)) icons.add(IconPolitics);
  if (isSet(p.TradeMetropolis)) icons.add(IconTrade);
  if (isSet(p.ScienceMetropolis)) icons.add(IconScience);
  // A city that carries a metropolis shows as its metropolis only.
  icons.add(IconCity, p.Cities - metropolisCount);
  icons.add(IconSettlement, p.Settlements);
  if (isSet(p.LongestTradeRoute)) icons.add(IconRoute);
  if (isSet(p.LargestKnightPower)) icons.add(IconKnights);
  if (isSet(p.Merchant)) icons.add(IconMerchant);
  icons.add(IconSpecialPoint, p.SpecialPoints);

  const int points = state.VictoryPoints[slot];
  canvas.text(1, 16, state.text(16) + " " + std::to_string(slot), NumberFont, colour);
  canvas.text(1, 28, p.Name, NameFont, colour);
  canvas.text(points <= 9 ? 135 : 115, 11, printForm(points), PointsFont, colour);
}

PanelRefresh DrawPlayerPanels(GameState& state, PlayerPanelSurfaces& panels) {
  PanelRefresh result;
  ClampVictoryPoints(state);

  const LeaderFlags leads = FindLeaders(state);
  for (int i = 1; i <= 6; ++i) {
    if (!panels.loadPicture(i - 1, PanelPictureFile(state, i, leads[i]))) return result;
    DrawPlayerPanel(state, i, leads[i], panels.canvas(i - 1));
  }
  result.complete = true;

  for (int i = 1; i <= 6; ++i) {
    if (leads[i] && state.VictoryPoints[i] >= state.VictoryTarget) {
      if (isSet(state.WinnerDetection)) {
        state.WinnerMode = Yes;
        result.announceWinner = true;
      }
      break;
    }
  }
  return result;
}

}  // namespace kolva
