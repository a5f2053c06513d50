// Saved games: the "KVRV31" writer and the reader of all four file versions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/game_state.h"

namespace kolva {

inline constexpr std::string_view FileVersion31 = "KVRV31";
inline constexpr std::string_view FileVersion30 = "KVRV30";
inline constexpr std::string_view FileVersion24 = "KVRV24";
inline constexpr std::string_view FileVersion21 = "KVRV21";
inline constexpr int SavedGameLineCount = 1591;

// Everything a saved game file holds, read completely before any of it reaches the game.
struct SavedGame {
  std::string FileVersion;
  std::array<PlayerRecord, 7> Players{};
  std::int16_t PlayerCount = 0;
  std::array<std::int16_t, 13> SumCounts{};
  std::array<std::int16_t, 5> EventCounts{};
  std::array<ThrowRecord, MaxThrows + 1> ThrowHistory{};
  std::int16_t GameType = 0;
  std::int16_t SeefahrerGame = 0;
  std::int16_t ScenarioGame = 0;
  std::int16_t StandingsView = 0;
  std::int16_t VictoryTarget = 0;
  GameInfoRecord GameInfo;
  std::int16_t GameTime = 0;
};

enum class SavedGameStatus {
  Read,           // the whole file read; `game` holds it
  NoFile,         // the file could not be opened, or holds not even a first line
  NotASavedGame,  // line 1 is none of the four versions
  Damaged,        // a known version whose body ends early or holds a bad value
};

struct SavedGameRead {
  SavedGameStatus status = SavedGameStatus::NoFile;
  // The version line when it is one of the four, also for a damaged file.
  std::string fileVersion;
  // The 1-based line at which a damaged file stopped reading; 0 otherwise.
  int failedLine = 0;
  SavedGame game;
};

bool IsOldFileVersion(std::string_view version);

// The line forms of the file.
std::optional<std::int16_t> ParseNumberLine(std::string_view line);
std::optional<bool> ParseFlagLine(std::string_view line);
std::string CounterLine(std::int16_t value);
std::string FlagLine(std::int16_t value);
std::string TextLine(const std::string& text);

// The automatic picture set of a game: 3 for a "Seefahrer" game, else 1 for the base game and
// 2 for "Staedte & Ritter"; 0 when the rule names none.
std::int16_t AutomaticBackgroundSet(std::int16_t gameType, std::int16_t seefahrerGame);

// The 1591 lines of the current version for the game in `state`, as UTF-8.
std::vector<std::string> SavedGameLines(const GameState& state);
// Writes `state` to `path` through the safe writer; false when nothing usable was written,
// and then the old file is as it was.
bool WriteSavedGame(const GameState& state, const std::string& path);

// Reads the bytes of a saved game of any version, each line whole; the last line needs no line
// end, so only a file that lacks lines (or holds a bad value) is damaged. Text lines are cut
// after MaxLineBytes bytes.
SavedGameRead ParseSavedGame(std::string_view bytes);
// The same for the regular file at `path`, of at most MaxSavedGameBytes bytes; anything else
// reads as no file, a longer file as far as its lines fit.
SavedGameRead ReadSavedGame(const std::string& path);

// Puts a completely read game into `state` in the order a load has always used. For the current
// versions `loadBackground` runs, with the automatic set, where that order chooses the picture
// set, and only while AutoBackground is 1.
void ApplySavedGame(GameState& state, const SavedGame& game,
                    const std::function<void(std::int16_t set)>& loadBackground = {});

}  // namespace kolva
