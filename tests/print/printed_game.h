// A "Städte & Ritter" game with known players and throws, for the tests of the printed page.
#pragma once

#include <string>

#include "display/dice_chart.h"
#include "record/game_state.h"
#include "record/language_file.h"
#include "record/line_text.h"
#include "record/scoring.h"
#include "record/throws.h"

namespace kolva {

// Where its page shows what: sum 7 was thrown 4 times of 12, so its bar is green from x 1400
// to 1848 in the row at y 970 (scale 450 \ 4 = 112), with the mark at x 1624.
struct PrintedGame {
  static constexpr int SevenBarY = 970 + 45;
  static constexpr int SevenBarInsideX = 1750;
  static constexpr int SevenMarkX = 1624;
  static constexpr const char* Title = "Kolva Testabend";
  static constexpr const char* InfoLine = "Runde zwei bei Anna";
};

// What start-up gives a page without a running program: the shown expected shares and the
// German texts of the program's language file.
inline bool SetUpStartTexts(GameState& s, const std::string& dataFolder) {
  const float expected[] = {2.8f, 5.6f, 8.3f, 11.1f, 13.9f, 16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
  for (int k = 2; k <= 12; ++k) s.ExpectedPercent[static_cast<std::size_t>(k)] = expected[k - 2];
  const auto lines = ReadTextLines(dataFolder + "/" + LanguageFileName);
  if (!lines) return false;
  const auto texts = FindLanguageTexts(*lines, "Deutsch");
  if (!texts) return false;
  for (int n = 1; n <= LanguageTextCount; ++n)
    s.UiText[static_cast<std::size_t>(n)] = (*texts)[static_cast<std::size_t>(n)];
  return true;
}

inline void SetUpPrintedGame(GameState& s) {
  s.GameType = GameTypeStaedteRitter;
  s.GameInfo = {PrintedGame::Title, PrintedGame::InfoLine};
  const char* names[] = {"", "Anna", "Ben", "Cleo", "Dana", "Emil", "Frida"};
  for (int i = 1; i <= 6; ++i) {
    PlayerRecord p;
    p.Name = names[i];
    p.Settlements = 2;
    p.Active = yesNo(i <= 4);
    s.Players[static_cast<std::size_t>(i)] = p;
  }
  s.PlayerCount = 4;
  s.Players[1].Cities = 3;
  s.Players[1].PoliticsMetropolis = Yes;
  s.Players[1].LongestTradeRoute = Yes;
  s.Players[2].Cities = 1;
  s.Players[2].Merchant = Yes;
  s.Players[3].SpecialPoints = 2;
  ComputeVictoryPoints(s);

  const int throws[][3] = {{3, 4, EventShip},    {2, 5, EventPolitics}, {6, 1, EventTrade},
                           {4, 4, EventScience}, {5, 3, EventShip},     {1, 1, EventPolitics},
                           {6, 6, EventShip},    {2, 3, EventScience},  {4, 5, EventTrade},
                           {3, 3, EventShip},    {5, 2, EventPolitics}, {6, 4, EventShip}};
  for (const auto& t : throws) {
    s.CurrentBlackDie = t[0];
    s.CurrentRedDie = t[1];
    s.CurrentEventDie = t[2];
    RecordThrow(s);
  }
  ComputeDiceStatistics(s);
}

}  // namespace kolva
