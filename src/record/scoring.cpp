// Victory points from the pieces and titles, the ten player actions and the route's release.
#include "record/scoring.h"

#include <algorithm>
#include <cstdint>

namespace kolva {

namespace {

std::int16_t saturate(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// Counts never wrap: a step past the 16-bit range leaves the count at its end.
void step(std::int16_t& count, int by) { count = saturate(count + by); }

// An exclusive title: cleared at all six slots, taking part or not, then given to one.
void giveTitle(GameState& state, std::int16_t PlayerRecord::*title, int player) {
  for (int i = 1; i <= 6; ++i) state.Players[i].*title = No;
  state.Players[player].*title = Yes;
}

std::optional<ActionRefusal> refuse(const GameState& state, const PlayerRecord& p, int message,
                                    int title) {
  return ActionRefusal{p.Name + " " + state.text(message), state.text(title)};
}

}  // namespace

void ComputeVictoryPoints(GameState& state) {
  for (int i = 1; i <= 6; ++i) {
    const PlayerRecord& p = state.Players[i];
    int points = p.Settlements + 2 * p.Cities;
    for (std::int16_t title : {p.LongestTradeRoute, p.LargestKnightPower, p.PoliticsMetropolis,
                               p.TradeMetropolis, p.ScienceMetropolis})
      if (isSet(title)) points += 2;
    points += p.SpecialPoints;
    if (isSet(p.Merchant)) points += 1;
    state.VictoryPoints[i] = saturate(points);
  }
}

std::optional<ActionRefusal> ApplyPlayerAction(GameState& state) {
  const int n = state.ActionPlayer;
  // The slot comes from the opener; one outside the six slots has no record to change.
  if (n < 1 || n > 6) return std::nullopt;
  PlayerRecord& p = state.Players[n];
  switch (state.Selection) {
    case ActionAddSettlement:
      if (p.Settlements == 5) return refuse(state, p, 57, 59);
      step(p.Settlements, 1);
      break;
    case ActionSettlementToCity:
      if (p.Settlements == 0) return refuse(state, p, 58, 60);
      if (p.Cities == 4) return refuse(state, p, 59, 60);
      step(p.Settlements, -1);
      step(p.Cities, 1);
      break;
    case ActionAddSpecialPoint:
      step(p.SpecialPoints, 1);
      break;
    case ActionLongestTradeRoute:
      giveTitle(state, &PlayerRecord::LongestTradeRoute, n);
      break;
    case ActionLargestKnightPower:
      giveTitle(state, &PlayerRecord::LargestKnightPower, n);
      break;
    case ActionPoliticsMetropolis:
      giveTitle(state, &PlayerRecord::PoliticsMetropolis, n);
      break;
    case ActionTradeMetropolis:
      giveTitle(state, &PlayerRecord::TradeMetropolis, n);
      break;
    case ActionScienceMetropolis:
      giveTitle(state, &PlayerRecord::ScienceMetropolis, n);
      break;
    case ActionMerchant:
      giveTitle(state, &PlayerRecord::Merchant, n);
      break;
    case ActionCityPillaged:
      if (p.Cities == 0) return refuse(state, p, 62, 63);
      step(p.Cities, -1);
      step(p.Settlements, 1);
      break;
    default:
      break;
  }
  return std::nullopt;
}

void ReleaseLongestTradeRoute(GameState& state) {
  for (int i = 1; i <= 6; ++i) state.Players[i].LongestTradeRoute = No;
}

}  // namespace kolva
