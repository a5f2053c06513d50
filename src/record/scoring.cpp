// Victory points from the pieces and titles, the ten player actions and the route's release.
#include "record/scoring.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace kolva {

namespace {

// Keeps the score of six player slots: actions change a player's pieces and titles, and a separate
// pass derives the victory points from them. The two are not linked, so after an action, a
// released route or new starting pieces, ComputeVictoryPoints has to run before the points match
// the records again. Bringing the points into their display range is one more pass, to be run
// after that. The remaining helpers work on single values and touch no game state.
std::int16_t saturate(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// Counts never wrap: a step past the 16-bit range leaves the count at its end.
void step(std::int16_t& count, int by) { count = saturate(count + by); }

// An exclusive title: cleared at all six slots, taking part or not, then given to one.
void giveTitle(GameState& state, std::int16_t PlayerRecord::*title, int player) {
  // Clearing comes first, so a player who already holds the title still has it at the end.
  // `player` must be 1..6, which ApplyPlayerAction has checked.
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
    // For example, 3 settlements, 2 cities, one title, 1 special point and the merchant give 3 + 4
    // + 2 + 1 + 1 = 11. The sum runs in int and is narrowed at the end.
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
      // Both tests come before the first step, so a refusal cannot take a settlement away without
      // adding the city.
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
    // An unknown code changes nothing and returns the same empty result as an action carried out.
    default:
      break;
  }
  return std::nullopt;
}

void ClampVictoryPoints(GameState& state) {
  for (int n = 1; n <= 6; ++n) {
    std::int16_t& v = state.VictoryPoints[static_cast<std::size_t>(n)];
    v = std::clamp<std::int16_t>(v, 0, 99);
  }
}

void GiveStartingPieces(PlayerRecord& p, std::int16_t settlements, std::int16_t cities) {
  p.Settlements = settlements;
  p.Cities = cities;
  p.LongestTradeRoute = No;
  p.LargestKnightPower = No;
  p.PoliticsMetropolis = No;
  p.TradeMetropolis = No;
  p.ScienceMetropolis = No;
  p.SpecialPoints = 0;
  p.Merchant = No;
}

void ReleaseLongestTradeRoute(GameState& state) {
  for (int i = 1; i <= 6; ++i) state.Players[i].LongestTradeRoute = No;
}

// With a cap of 5, both 4 and 7 give 5. Testing first also keeps count + 1 within 16 bits.
std::int16_t CountPlus(std::int16_t count, std::int16_t cap) {
  return count >= cap ? cap : static_cast<std::int16_t>(count + 1);
}

std::int16_t CountMinus(std::int16_t count) {
  return count <= 0 ? std::int16_t{0} : static_cast<std::int16_t>(count - 1);
}

std::int16_t ToggleFlag(std::int16_t flag) { return flag == Yes ? No : Yes; }

std::optional<std::int16_t> ParseTypedCount(const std::string& text,
                                            const std::string& decimalSeparator) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  std::string s = text.substr(b, e - b);
  bool negative = false;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  double whole = 0, fraction = 0, scale = 1;
  int digits = 0;
  // The cast is needed because isdigit is undefined for a negative char, which a non-ASCII byte
  // can be.
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits)
    whole = whole * 10 + (s[i] - '0');
  if (!decimalSeparator.empty() && s.compare(i, decimalSeparator.size(), decimalSeparator) == 0) {
    for (i += decimalSeparator.size();
         i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits)
      fraction += (s[i] - '0') * (scale /= 10);
  }
  // Digits on one side of the separator are enough: with a comma, ",5" and "5," are numbers, but
  // "," and "-" are not. Leftover characters, such as a second separator, make the text invalid.
  if (digits == 0 || i != s.size() || whole > 1e6) return std::nullopt;
  double value = whole + fraction;
  double rounded = std::floor(value);
  const double rest = value - rounded;
  // 2.5 gives 2 and 3.5 gives 4. The sign is put on afterwards, so -3.5 gives -4, the mirror of
  // 3.5.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2) != 0)) rounded += 1;
  if (negative) rounded = -rounded;
  // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and
  // gives nothing.
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

}  // namespace kolva
