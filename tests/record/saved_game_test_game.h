// The known game of the saved-game fixture "saved_game_v31.kvr", built in code.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "record/game_state.h"

namespace kolva::testing {

// Lets a test build a complete game in memory and read a stored file as raw bytes to set beside
// it. MakeKnownGame sends all six player slots through SetPlayer, then replays seven throws into
// the history and both tallies. The GameState passed in must be fresh, because the tallies are
// counted up, not assigned. FixturePath and FileBytes touch no game state.
inline void SetPlayer(PlayerRecord& p, const std::string& name, int settlements, int cities,
                      bool route, bool knights, bool politics, bool trade, bool science,
                      int special, bool merchant, bool active) {
  p.Name = name;
  p.Settlements = static_cast<std::int16_t>(settlements);
  p.Cities = static_cast<std::int16_t>(cities);
  p.LongestTradeRoute = yesNo(route);
  p.LargestKnightPower = yesNo(knights);
  p.PoliticsMetropolis = yesNo(politics);
  p.TradeMetropolis = yesNo(trade);
  p.ScienceMetropolis = yesNo(science);
  p.SpecialPoints = static_cast<std::int16_t>(special);
  p.Merchant = yesNo(merchant);
  p.Active = yesNo(active);
}

// A "Städte & Ritter" "Seefahrer" game of five players after seven throws, one hour in.
inline void MakeKnownGame(GameState& s) {
  // Outer blanks, umlauts and an empty name make any trimming or wrong encoding show up in a
  // comparison.
  SetPlayer(s.Players[1], "Jörg ", 3, 2, true, false, false, true, false, 1, false, true);
  SetPlayer(s.Players[2], " Anna", 2, 3, false, false, true, false, false, 0, true, true);
  SetPlayer(s.Players[3], "Max Müller", 4, 1, false, false, false, false, true, -1, false, true);
  SetPlayer(s.Players[4], "", 1, 1, false, false, false, false, false, 0, false, true);
  SetPlayer(s.Players[5], "Ève", 2, 0, false, false, false, false, false, 2, false, true);
  SetPlayer(s.Players[6], "Li", 2, 0, false, false, false, false, false, 0, false, false);
  s.PlayerCount = 5;
  const int throws[7][3] = {{3, 4, 4}, {6, 6, 1}, {1, 2, 4}, {5, 2, 2},
                            {4, 3, 3}, {2, 2, 4}, {6, 1, 4}};
  // The history is filled from index 1, hence k - 1 for the table; slot 0 stays untouched.
  for (int k = 1; k <= 7; ++k) {
    auto& t = s.ThrowHistory[k];
    t.BlackDie = static_cast<std::int16_t>(throws[k - 1][0]);
    t.RedDie = static_cast<std::int16_t>(throws[k - 1][1]);
    t.EventDie = static_cast<std::int16_t>(throws[k - 1][2]);
    // The first throw, 3 + 4, raises SumCounts[7]; four of the seven throws add up to 7, so that
    // counter ends at 4.
    ++s.SumCounts[t.BlackDie + t.RedDie];
    ++s.EventCounts[t.EventDie];
  }
  s.ThrowCount = 7;
  s.GameType = GameTypeStaedteRitter;
  s.SeefahrerGame = 1;
  s.ScenarioGame = 0;
  s.StandingsView = StandingsViewPoints;
  s.VictoryTarget = 13;
  s.GameInfo = {" Abend am See ", "Kolva Assistent €"};
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
  s.ClockSeconds = {3725, 41};
}

inline std::string FixturePath(const std::string& name) {
  return std::string(KOLVA_FIXTURES) + "/" + name;
}

inline std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Binary mode keeps line ends as stored; a file that cannot be opened yields an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kolva::testing
