// The one game state of the program: players, throws, counters, settings and texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kolva {

// Two yes/no conventions are kept apart on purpose: player flags and display switches use
// -1/0, values mirrored from a check box use 1/0.
constexpr std::int16_t Yes = -1;
constexpr std::int16_t No = 0;
constexpr std::int16_t Ticked = 1;
constexpr std::int16_t Unticked = 0;

inline bool isSet(std::int16_t v) { return v != 0; }
inline std::int16_t yesNo(bool b) { return b ? Yes : No; }

constexpr std::int16_t GameTypeBase = 2;
constexpr std::int16_t GameTypeStaedteRitter = 3;

constexpr std::int16_t EventNone = 0;
constexpr std::int16_t EventPolitics = 1;
constexpr std::int16_t EventTrade = 2;
constexpr std::int16_t EventScience = 3;
constexpr std::int16_t EventShip = 4;

constexpr int ActionAddSettlement = 1;
constexpr int ActionSettlementToCity = 2;
constexpr int ActionAddSpecialPoint = 3;
constexpr int ActionLongestTradeRoute = 4;
constexpr int ActionLargestKnightPower = 5;
constexpr int ActionPoliticsMetropolis = 6;
constexpr int ActionTradeMetropolis = 7;
constexpr int ActionScienceMetropolis = 8;
constexpr int ActionMerchant = 9;
constexpr int ActionCityPillaged = 10;

constexpr std::int16_t StepBlackDie = 0;
constexpr std::int16_t StepRedDie = 1;
constexpr std::int16_t StepEventDie = 2;

constexpr std::int16_t StandingsViewPoints = 0;
constexpr std::int16_t StandingsViewCounts = 1;

constexpr std::int16_t BackgroundBase = 1;
constexpr std::int16_t BackgroundStaedteRitter = 2;
constexpr std::int16_t BackgroundSeefahrer = 3;

constexpr int ClockGame = 0;
constexpr int ClockTurn = 1;

constexpr int MaxThrows = 500;
constexpr std::int16_t ClockLimit = 32767;

// Expected share per sum with two decimals, for the chart and the printout alike. The mark is
// placed with the 64-bit value (a 32-bit 11.11 widened moves a mark that falls on a half);
// the bar colour compares the 32-bit share with the 32-bit value.
constexpr std::array<double, 13> FineExpectedPercent = {
    0.0, 0.0, 2.77, 5.55, 8.33, 11.11, 13.88, 16.66, 13.88, 11.11, 8.33, 5.55, 2.77};
constexpr float FineExpectedPercent32(int sum) {
  return static_cast<float>(FineExpectedPercent[static_cast<std::size_t>(sum)]);
}
static_assert(FineExpectedPercent32(5) == 11.11f && FineExpectedPercent32(7) == 16.66f &&
              FineExpectedPercent32(2) == 2.77f && FineExpectedPercent32(3) == 5.55f &&
              FineExpectedPercent32(4) == 8.33f && FineExpectedPercent32(6) == 13.88f);

struct PlayerRecord {
  std::string Name;
  std::int16_t Settlements = 0;
  std::int16_t Cities = 0;
  std::int16_t LongestTradeRoute = No;
  std::int16_t LargestKnightPower = No;
  std::int16_t PoliticsMetropolis = No;
  std::int16_t TradeMetropolis = No;
  std::int16_t ScienceMetropolis = No;
  std::int16_t SpecialPoints = 0;
  std::int16_t Merchant = No;
  std::int16_t Active = No;
  bool operator==(const PlayerRecord&) const = default;
};

struct ThrowRecord {
  std::int16_t BlackDie = 0;
  std::int16_t RedDie = 0;
  std::int16_t EventDie = 0;
  bool operator==(const ThrowRecord&) const = default;
};

struct GameInfoRecord {
  std::string Title;
  std::string InfoLine;
  bool operator==(const GameInfoRecord&) const = default;
};

// Before start-up every number is 0, every text empty and every yes/no value false; start-up
// gives the start-up values. Element 0 of slot- and outcome-indexed arrays is never used.
struct GameState {
  // The game record.
  std::array<PlayerRecord, 7> Players{};
  std::int16_t PlayerCount = 0;
  std::array<std::int16_t, 7> VictoryPoints{};
  std::int16_t VictoryTarget = 0;
  std::int16_t ActionPlayer = 0;
  std::array<std::int16_t, 13> SumCounts{};
  std::array<std::int16_t, 5> EventCounts{};
  std::array<ThrowRecord, MaxThrows + 1> ThrowHistory{};
  std::int16_t ThrowCount = 0;
  std::int16_t MaxSumCount = 0;
  std::array<float, 13> SumPercent{};
  std::array<float, 13> ExpectedPercent{};
  int CurrentBlackDie = 0;
  int CurrentRedDie = 0;
  int CurrentEventDie = 0;
  std::int16_t DiceEntryStep = 0;
  std::int16_t GameType = 0;
  std::int16_t SeefahrerGame = 0;
  std::int16_t ScenarioGame = 0;
  GameInfoRecord GameInfo;
  std::int16_t WinnerMode = No;
  std::array<std::int16_t, 2> ClockSeconds{};
  std::int16_t ClockRunning = No;

  // Settings and display.
  std::int16_t LastSixVisible = No;
  std::int16_t WinnerDetection = No;
  std::int16_t BarbarianWindowEnabled = No;
  std::int16_t GameTimeVisible = No;
  std::int16_t PlayerTimeVisible = No;
  std::int16_t RedGreenContrast = 0;
  std::int16_t AutoBackground = 0;
  std::int16_t BackgroundSet = 0;
  std::int16_t StandingsView = 0;
  std::array<std::int16_t, 5> EventHotkeys{};
  std::array<std::string, 201> UiText{};
  std::array<std::string, 11> LanguageNames{};
  std::int16_t CreditsStep = 0;

  // Values handed from one procedure to another.
  int Selection = 0;
  int PrinterIndex = 0;
  std::string FileVersion;

  const std::string& text(int n) const { return UiText.at(static_cast<std::size_t>(n)); }
};

}  // namespace kolva
