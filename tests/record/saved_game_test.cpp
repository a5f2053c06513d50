// Saved games: exact writing, reading of every version, line forms and damaged files.
#include "record/saved_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "record/line_text.h"
#include "record/regular_file.h"
#include "saved_game_test_game.h"
#include "test_files.h"

using namespace kolva;
using kolva::testing::slurp;
using namespace kolva::testing;
namespace fs = std::filesystem;

namespace {

fs::path tempDir() { return kolva::testing::tempDir("sg"); }

// A game running before the load, with a value in every field that a load may keep.
GameState gameBefore() {
  GameState s;
  for (int slot = 1; slot <= 6; ++slot) {
    // Four slots are active, in step with the PlayerCount of 4 below.
    SetPlayer(s.Players[slot], "alt" + std::to_string(slot), 5, 5, true, true, true, true, true, 7,
              true, slot <= 4);
  }
  s.PlayerCount = 4;
  // The nines mark values from before the load; element 0 is included because no file holds it and
  // it must survive.
  s.SumCounts = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  s.EventCounts = {9, 9, 9, 9, 9};
  for (int k = 1; k <= MaxThrows; ++k) s.ThrowHistory[k] = {5, 5, 1};
  s.GameType = GameTypeBase;
  s.SeefahrerGame = 1;
  s.ScenarioGame = 1;
  s.StandingsView = StandingsViewPoints;
  // 42 is neither a proposed target nor one that a fixture holds, so a target kept from before the
  // load can be told from one that was set.
  s.VictoryTarget = 42;
  s.GameInfo = {"Vorher", "alte Info"};
  s.ClockSeconds = {999, 77};
  s.ClockRunning = Yes;
  s.AutoBackground = 1;
  s.BackgroundSet = 2;
  s.WinnerMode = Yes;
  s.CurrentBlackDie = 4;
  s.DiceEntryStep = StepRedDie;
  return s;
}

// Compares what a load can change, and BackgroundSet. FileVersion, ClockRunning, WinnerMode,
// CurrentBlackDie and DiceEntryStep are not compared, so a test that depends on them must check
// them itself. The checks are EXPECTs, so the caller runs on after a difference.
void expectSameGame(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.Players, b.Players);
  EXPECT_EQ(a.PlayerCount, b.PlayerCount);
  EXPECT_EQ(a.SumCounts, b.SumCounts);
  EXPECT_EQ(a.EventCounts, b.EventCounts);
  EXPECT_EQ(a.ThrowHistory, b.ThrowHistory);
  EXPECT_EQ(a.GameType, b.GameType);
  EXPECT_EQ(a.SeefahrerGame, b.SeefahrerGame);
  EXPECT_EQ(a.ScenarioGame, b.ScenarioGame);
  EXPECT_EQ(a.StandingsView, b.StandingsView);
  EXPECT_EQ(a.VictoryTarget, b.VictoryTarget);
  EXPECT_EQ(a.GameInfo, b.GameInfo);
  EXPECT_EQ(a.ClockSeconds, b.ClockSeconds);
  EXPECT_EQ(a.BackgroundSet, b.BackgroundSet);
}

// Expects each line, the last one included, to end in CR LF. "a\r\nb\r\n" gives "a" and "b" with
// no empty line after them, and joinLines turns these back into the same bytes.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Loads as the program does: only a file that reads completely reaches the game.
SavedGameStatus load(GameState& s, std::string_view bytes, std::vector<int>* sets = nullptr) {
  // Parsing does not touch the game. Applying is a separate step, taken after the status is known,
  // so a damaged file cannot leave the game half changed.
  const SavedGameRead r = ParseSavedGame(bytes);
  if (r.status == SavedGameStatus::Read)
    ApplySavedGame(s, r.game, [&](std::int16_t set) {
      // The callback notes which picture set is asked for and loads nothing, which is why
      // BackgroundSet keeps its old value in these tests.
      if (sets) sets->push_back(set);
    });
  return r.status;
}

}  // namespace

TEST(SavedGameWrite, KnownGameGivesTheFixtureByteForByte) {
  GameState s;
  MakeKnownGame(s);
  const auto path = tempDir() / "known.kvr";
  ASSERT_TRUE(WriteSavedGame(s, path.string()));
  const std::string written = FileBytes(path);
  EXPECT_EQ(written, FileBytes(FixturePath("saved_game_v31.kvr")));

  const auto lines = splitLines(written);
  // The count follows from the layout: 1 version line, 6 slots of 11 lines, 12 sum counters, 4
  // event counters, 500 throws of 3 lines and 8 closing lines, 1 + 66 + 12 + 4 + 1500 + 8 = 1591.
  // The indexes below count from 0, so throw k starts at 83 + 3 * (k - 1), which is 1580 for slot
  // 500.
  ASSERT_EQ(lines.size(), 1591u);
  EXPECT_EQ(lines[0], "KVRV31");
  EXPECT_EQ(lines[67], " 0 ");     // element 1 of the sum counters
  EXPECT_EQ(lines[73], " 4 ");     // sum 7
  EXPECT_EQ(lines[83], "3");       // first throw, black die
  EXPECT_EQ(lines[1580], "0");     // slot 500 is empty
  EXPECT_EQ(lines[1590], "3725");  // the game time, not the time since the last throw
}

TEST(SavedGameWrite, LineBreaksInTextsBecomeBlanks) {
  GameState s;
  MakeKnownGame(s);
  // CR and LF each become one blank, so this name gets two. A break written as it is would add a
  // line and shift every value after it.
  s.Players[2].Name = "An\r\nna";
  s.GameInfo.Title = "Zeile\n1";
  s.GameInfo.InfoLine = "a\rb";
  const auto lines = SavedGameLines(s);
  ASSERT_EQ(lines.size(), 1591u);
  // The name of slot s is at index 11 * (s - 1) + 1, here 12.
  EXPECT_EQ(lines[12], "An  na");
  EXPECT_EQ(lines[1588], "Zeile 1");
  EXPECT_EQ(lines[1589], "a b");

  const auto path = tempDir() / "breaks.kvr";
  ASSERT_TRUE(WriteSavedGame(s, path.string()));
  GameState back;
  ASSERT_EQ(load(back, FileBytes(path)), SavedGameStatus::Read);
  EXPECT_EQ(back.Players[2].Name, "An  na");
  // The game time is on the last line, so finding it intact shows that no line before it has
  // moved.
  EXPECT_EQ(back.ClockSeconds[ClockGame], 3725);
}

TEST(SavedGameWrite, FailedWriteKeepsTheOldFileAndTheGame) {
  const auto dir = tempDir();
  const auto path = dir / "kept.kvr";
  std::ofstream(path, std::ios::binary) << "old contents\r\n";
  GameState s;
  MakeKnownGame(s);
  const GameState before = s;
  {
    // As on a full disk: the game's lines do not fit.
    const FileSizeLimit limit(100);
    EXPECT_FALSE(WriteSavedGame(s, path.string()));
  }
  EXPECT_EQ(FileBytes(path), "old contents\r\n");
  expectSameGame(s, before);
  // The same write succeeds once the limit has ended, so the limit was what made it fail.
  EXPECT_TRUE(WriteSavedGame(s, path.string()));

  // A folder that does not exist is not created, and an empty path is refused as well.
  EXPECT_FALSE(WriteSavedGame(s, (dir / "no_such_folder" / "x.kvr").string()));
  EXPECT_FALSE(WriteSavedGame(s, ""));
}

TEST(SavedGameRead, FixtureReadsBackToTheKnownGame) {
  GameState expected;
  MakeKnownGame(expected);
  // The file holds the game time but not the time since the last throw, which starts again at 0
  // after a load.
  expected.ClockSeconds[ClockTurn] = 0;

  GameState s = gameBefore();
  std::vector<int> sets;
  ASSERT_EQ(load(s, FileBytes(FixturePath("saved_game_v31.kvr")), &sets), SavedGameStatus::Read);
  expected.BackgroundSet = s.BackgroundSet;             // the picture set is loaded by the caller
  expected.SumCounts[0] = expected.EventCounts[0] = 9;  // no file holds element 0
  expectSameGame(s, expected);
  EXPECT_EQ(s.Players[1].Name, "Jörg ");
  EXPECT_EQ(s.GameInfo.Title, " Abend am See ");
  EXPECT_EQ(s.ClockSeconds[ClockGame], 3725);
  EXPECT_EQ(s.ClockSeconds[ClockTurn], 0);
  // The known game has its Seefahrer mark set and gameBefore has AutoBackground on, so the rule
  // asks for this set, and asks once.
  EXPECT_EQ(sets, std::vector<int>{BackgroundSeefahrer});
  // What a load never touches.
  EXPECT_EQ(s.ClockRunning, Yes);
  EXPECT_EQ(s.WinnerMode, Yes);
  EXPECT_EQ(s.CurrentBlackDie, 4);
  EXPECT_EQ(s.DiceEntryStep, StepRedDie);
  EXPECT_EQ(s.SumCounts[0], 9);
  EXPECT_EQ(s.EventCounts[0], 9);
}

// One row of the table of what a load sets, per version.
struct VersionCase {
  const char* file;
  // When false, the load empties the whole history instead of keeping the old throws, which would
  // not belong to the loaded game.
  bool historyFromFile;
  // When false, SeefahrerGame, ScenarioGame, StandingsView and GameInfo keep their values from
  // before the load.
  bool marksAndInfoFromFile;
  int victoryTarget;
  int gameTime;  // -1: unchanged
  // Whether the load asks for a picture set; this holds with AutoBackground on, as gameBefore has
  // it.
  bool pictureSetByRule;
  int gameType;
  int playerCount;
};

class SavedGameVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(SavedGameVersions, LoadSetsWhatItsVersionHolds) {
  const VersionCase& c = GetParam();
  const GameState before = gameBefore();
  GameState s = before;
  std::vector<int> sets;
  ASSERT_EQ(load(s, FileBytes(FixturePath(c.file)), &sets), SavedGameStatus::Read);

  // Players, PlayerCount, counters and the game type always come from the file.
  EXPECT_NE(s.Players[1].Name, before.Players[1].Name);
  EXPECT_EQ(s.PlayerCount, c.playerCount);
  EXPECT_EQ(s.GameType, c.gameType);
  // The test needs fixtures whose first counters are not 9, the value set before the load.
  EXPECT_NE(s.SumCounts[1], 9);
  EXPECT_NE(s.EventCounts[1], 9);

  if (c.historyFromFile) {
    EXPECT_NE(s.ThrowHistory[1], before.ThrowHistory[1]);
  } else {
    // ASSERT ends the test at the first wrong slot, where EXPECT could report all 500.
    for (int k = 1; k <= MaxThrows; ++k) ASSERT_EQ(s.ThrowHistory[k], ThrowRecord{}) << k;
  }
  if (c.marksAndInfoFromFile) {
    EXPECT_NE(s.GameInfo, before.GameInfo);
  } else {
    EXPECT_EQ(s.SeefahrerGame, before.SeefahrerGame);
    EXPECT_EQ(s.ScenarioGame, before.ScenarioGame);
    EXPECT_EQ(s.StandingsView, before.StandingsView);
    EXPECT_EQ(s.GameInfo, before.GameInfo);
  }
  EXPECT_EQ(s.VictoryTarget, c.victoryTarget);
  // Versions without a time to set leave both clocks alone; the others set the game time and put
  // the turn clock back to 0.
  if (c.gameTime < 0) {
    EXPECT_EQ(s.ClockSeconds, before.ClockSeconds);
  } else {
    EXPECT_EQ(s.ClockSeconds[ClockGame], c.gameTime);
    EXPECT_EQ(s.ClockSeconds[ClockTurn], 0);
  }
  EXPECT_EQ(sets.size(), c.pictureSetByRule ? 1u : 0u);
  EXPECT_EQ(s.ClockRunning, before.ClockRunning);
  EXPECT_EQ(s.BackgroundSet, before.BackgroundSet);
}

// The columns follow the fields of VersionCase. Version 30 ends with the info line and has no game
// time, so its time becomes 0, while the two older versions leave the clock at 999 and 77. The
// target of 13 for version 21 comes from game type 3, and the 12 for version 24 from the file.
INSTANTIATE_TEST_SUITE_P(
    Table, SavedGameVersions,
    ::testing::Values(VersionCase{"saved_game_v31.kvr", true, true, 13, 3725, true, 3, 5},
                      VersionCase{"saved_game_v30.kvr", true, true, 11, 0, true, 2, 3},
                      VersionCase{"saved_game_v24.kvr", false, false, 12, -1, false, 3, 3},
                      VersionCase{"saved_game_v21.kvr", false, false, 13, -1, false, 3, 2}));

TEST(SavedGameRead, OldVersionsTakeTheirValuesLineByLine) {
  GameState s = gameBefore();
  ASSERT_EQ(load(s, FileBytes(FixturePath("saved_game_v24.kvr"))), SavedGameStatus::Read);
  EXPECT_EQ(s.Players[1].Name, "Anna");
  EXPECT_EQ(s.Players[1].PoliticsMetropolis, Yes);  // "TRUE"
  EXPECT_EQ(s.Players[1].Merchant, Yes);
  EXPECT_EQ(s.Players[3].Active, No);  // "false"
  EXPECT_EQ(s.SumCounts[3], 1);
  EXPECT_EQ(s.SumCounts[6], 2);
  EXPECT_EQ(s.EventCounts[4], 2);
  EXPECT_EQ(s.FileVersion, "KVRV24");

  // Each fixture starts from a fresh gameBefore, so nothing read from the file before it can hide
  // a value that was not set.
  s = gameBefore();
  ASSERT_EQ(load(s, FileBytes(FixturePath("saved_game_v21.kvr"))), SavedGameStatus::Read);
  EXPECT_EQ(s.Players[2].LongestTradeRoute, Yes);  // "-1"
  EXPECT_EQ(s.SumCounts[7], 1);                    // " 1 "
  EXPECT_EQ(s.EventCounts[3], 1);

  s = gameBefore();
  ASSERT_EQ(load(s, FileBytes(FixturePath("saved_game_v30.kvr"))), SavedGameStatus::Read);
  EXPECT_EQ(s.Players[1].LargestKnightPower, Yes);  // "Wahr"
  EXPECT_EQ(s.Players[1].LongestTradeRoute, No);    // "Falsch"
  EXPECT_EQ(s.ThrowHistory[2], (ThrowRecord{3, 3, 0}));
  // The fixture's throws end after the second; the {5, 5, 1} that was in this slot before the load
  // must be gone.
  EXPECT_EQ(s.ThrowHistory[3], ThrowRecord{});
  EXPECT_EQ(s.GameInfo.Title, "Dienstag");
}

TEST(SavedGameRead, OldTargetFollowsTheGameType) {
  // "KVRV21": 10 for the base game, 13 for "Städte & Ritter", any other type keeps the target.
  auto lines = splitLines(FileBytes(FixturePath("saved_game_v21.kvr")));
  for (auto [type, target] : {std::pair{"2", 10}, {"3", 13}, {"7", 42}}) {
    lines[83] = type;
    GameState s = gameBefore();
    ASSERT_EQ(load(s, joinLines(lines)), SavedGameStatus::Read);
    EXPECT_EQ(s.VictoryTarget, target) << type;
  }
  // "KVRV24": line 103 whatever the game type.
  lines = splitLines(FileBytes(FixturePath("saved_game_v24.kvr")));
  // Type 2 would give 10 under the rule for version 21, so a target of 12 shows that the line in
  // the file decides.
  lines[83] = "2";
  GameState s = gameBefore();
  ASSERT_EQ(load(s, joinLines(lines)), SavedGameStatus::Read);
  EXPECT_EQ(s.VictoryTarget, 12);
}

TEST(SavedGameRead, VersionLineMustMatchExactly) {
  const auto lines = splitLines(FileBytes(FixturePath("saved_game_v31.kvr")));
  // The version line is compared whole: other letter case, blanks at either end, an unknown number
  // and a shortened version are all refused. Number and flag lines are more lenient and have their
  // blanks trimmed.
  for (const char* version : {"kvrv31", "KVRV31 ", " KVRV31", "KVRV32", "KVRV3", "Kvrv24", ""}) {
    auto changed = lines;
    changed[0] = version;
    const SavedGameRead r = ParseSavedGame(joinLines(changed));
    EXPECT_EQ(r.status, SavedGameStatus::NotASavedGame) << '"' << version << '"';
    // The version is reported once it is recognised; a damaged file therefore still has one, and a
    // foreign file has none.
    EXPECT_TRUE(r.fileVersion.empty());
  }
  // Empty input counts as no file, not as a damaged one.
  EXPECT_EQ(ParseSavedGame("").status, SavedGameStatus::NoFile);
  // A version line without its line end is a saved game cut short.
  EXPECT_EQ(ParseSavedGame("KVRV31").status, SavedGameStatus::Damaged);
  // A CR alone does not end the line, so this too is a known version cut short. "KVRV2" below is
  // not a known version and so no saved game at all.
  EXPECT_EQ(ParseSavedGame("KVRV24\r").status, SavedGameStatus::Damaged);
  EXPECT_EQ(ParseSavedGame("KVRV2").status, SavedGameStatus::NotASavedGame);
  EXPECT_EQ(ReadSavedGame((tempDir() / "missing.kvr").string()).status, SavedGameStatus::NoFile);
  // A folder, a FIFO nobody writes to and a device read as no file, at once.
  EXPECT_EQ(ReadSavedGame(tempDir().string()).status, SavedGameStatus::NoFile);
  ASSERT_TRUE(makeFifo(tempDir() / "fifo.kvr"));
  EXPECT_EQ(ReadSavedGame((tempDir() / "fifo.kvr").string()).status, SavedGameStatus::NoFile);
  EXPECT_EQ(ReadSavedGame("/dev/zero").status, SavedGameStatus::NoFile);
  EXPECT_TRUE(IsOldFileVersion("KVRV21"));
  EXPECT_TRUE(IsOldFileVersion("KVRV24"));
  EXPECT_FALSE(IsOldFileVersion("KVRV30"));
}

TEST(SavedGameLineForms, NumbersAndFlags) {
  struct Case {
    const char* line;
    // An empty optional means that the parser refuses the line. The two parsers are independent:
    // "True" is a flag but no number.
    std::optional<std::int16_t> number;
    std::optional<bool> flag;
  };
  // Blanks and tabs around a value are ignored, and a number must fit in 16 bits: 32767 passes and
  // 32768 does not, neither as a number nor as a flag. As a flag, a number other than 0 is true.
  // Words match whole in any letter case, from a fixed list of several languages, so "Ja", "Tru"
  // and "TrueX" are refused.
  const Case cases[] = {
      {"12", 12, true},
      {" 12 ", 12, true},
      {"\t12", 12, true},
      {"0", 0, false},
      {" 0 ", 0, false},
      {"-1", -1, true},
      {"1", 1, true},
      {"+5", 5, true},
      {"-32768", -32768, true},
      {"32767", 32767, true},
      {"32768", {}, {}},
      {"-32769", {}, {}},
      {"99999999999", {}, {}},
      {"1.5", {}, {}},
      {"1 2", {}, {}},
      {"", {}, {}},
      {" ", {}, {}},
      {"-", {}, {}},
      {"True", {}, true},
      {"TRUE", {}, true},
      {"true", {}, true},
      {"False", {}, false},
      {"false", {}, false},
      {" True ", {}, true},
      {"Wahr", {}, true},
      {"wahr", {}, true},
      {"Falsch", {}, false},
      {"Vrai", {}, true},
      {"faux", {}, false},
      {"Waar", {}, true},
      {"Onwaar", {}, false},
      {"Verdadero", {}, true},
      {"Falso", {}, false},
      {"Vero", {}, true},
      {"Ja", {}, {}},
      {"yes", {}, {}},
      {"Tru", {}, {}},
      {"TrueX", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumberLine(c.line), c.number) << '"' << c.line << '"';
    EXPECT_EQ(ParseFlagLine(c.line), c.flag) << '"' << c.line << '"';
  }
  // A counter has a blank where a minus sign would go and another blank after the digits, so 0
  // gives three characters and -3 also gives three.
  EXPECT_EQ(CounterLine(0), " 0 ");
  EXPECT_EQ(CounterLine(12), " 12 ");
  EXPECT_EQ(CounterLine(-3), "-3 ");
  EXPECT_EQ(FlagLine(Yes), "True");
  // Not only Yes gives "True"; 1 does so too.
  EXPECT_EQ(FlagLine(1), "True");
  EXPECT_EQ(FlagLine(No), "False");
}

TEST(SavedGameRead, BadValueFailsTheLoadAtItsLine) {
  const auto lines = splitLines(FileBytes(FixturePath("saved_game_v31.kvr")));
  struct Case {
    int line;  // 1-based
    const char* value;
  };
  // The rows hit different kinds of line: a number and a flag of player 1, the first sum counter,
  // a die in the throw history with a value too big for 16 bits, an empty game type and a game
  // time that is no plain number.
  for (const Case c : {Case{3, "drei"}, Case{5, "Ja"}, Case{68, "x"}, Case{1000, "40000"},
                       Case{1584, ""}, Case{1591, "1:02:05"}}) {
    auto changed = lines;
    changed[c.line - 1] = c.value;
    GameState s = gameBefore();
    const GameState before = s;
    const SavedGameRead r = ParseSavedGame(joinLines(changed));
    EXPECT_EQ(r.status, SavedGameStatus::Damaged) << c.line;
    EXPECT_EQ(r.failedLine, c.line);
    EXPECT_EQ(r.fileVersion, "KVRV31");
    // Parsed a second time through load, to show that the damage keeps the file from reaching the
    // game.
    EXPECT_EQ(load(s, joinLines(changed)), SavedGameStatus::Damaged);
    expectSameGame(s, before);
  }
  // Text lines take anything, and lines after the last one read are not looked at.
  auto changed = lines;
  changed[1] = "True";
  changed.push_back("trailing");
  EXPECT_EQ(ParseSavedGame(joinLines(changed)).status, SavedGameStatus::Read);
}

TEST(SavedGameRead, NegativeGameTimeBecomesZero) {
  auto lines = splitLines(FileBytes(FixturePath("saved_game_v31.kvr")));
  // -32768 is the lowest 16-bit value and still a valid number, so the line is not damaged; the
  // time is raised to 0 instead.
  for (const char* time : {"-3", "-32768"}) {
    lines[1590] = time;
    GameState s = gameBefore();
    ASSERT_EQ(load(s, joinLines(lines)), SavedGameStatus::Read);
    EXPECT_EQ(s.ClockSeconds[ClockGame], 0) << time;
  }
  // The highest 16-bit value is taken unchanged.
  lines[1590] = "32767";
  GameState s = gameBefore();
  ASSERT_EQ(load(s, joinLines(lines)), SavedGameStatus::Read);
  EXPECT_EQ(s.ClockSeconds[ClockGame], 32767);
}

TEST(SavedGameRead, TakePartFlagsCountThePlayers) {
  auto lines = splitLines(FileBytes(FixturePath("saved_game_v31.kvr")));
  // The take-part flag of slot s is line 11*s+1.
  const auto setActive = [&](std::initializer_list<int> active) {
    for (int slot = 1; slot <= 6; ++slot) lines[11 * slot] = "False";
    for (int slot : active) lines[11 * slot] = "True";
  };
  // The active slots need not be adjacent: 1, 2 and 5 give a count of 3, and slot 5 stays where it
  // is.
  setActive({1, 2, 5});
  GameState s = gameBefore();
  ASSERT_EQ(load(s, joinLines(lines)), SavedGameStatus::Read);
  EXPECT_EQ(s.PlayerCount, 3);
  EXPECT_EQ(s.Players[5].Active, Yes);
  setActive({});
  // Loads into the game that has three players by now, so a count carried over from the first load
  // would show.
  ASSERT_EQ(load(s, joinLines(lines)), SavedGameStatus::Read);
  EXPECT_EQ(s.PlayerCount, 0);
}

// The last line needs no line end, so a file cut inside its last line cannot be told from one
// whose last line is shorter, and reads as such; every cut before the last line changes nothing.
TEST(SavedGameRead, EveryTruncatedPrefixChangesNothing) {
  struct Case {
    const char* file;
    // Copies the field of the last line, where it has one.
    void (*lastField)(const GameState& from, GameState& to);
  };
  // A shortened last line is still valid in versions 31 and 30: 3725 may be cut to 372, and a text
  // to a shorter text. These rows name the field that then differs from the whole game.
  const Case cases[] = {
      {"saved_game_v31.kvr",
       [](const GameState& a, GameState& b) {
         b.ClockSeconds[ClockGame] = a.ClockSeconds[ClockGame];
       }},
      {"saved_game_v30.kvr",
       [](const GameState& a, GameState& b) { b.GameInfo.InfoLine = a.GameInfo.InfoLine; }},
      {"saved_game_v24.kvr", nullptr},  // the last line is read and not used
      {"saved_game_v21.kvr", nullptr},  // a line of one digit
  };
  for (const Case& c : cases) {
    const std::string bytes = FileBytes(FixturePath(c.file));
    const GameState before = gameBefore();
    GameState whole = before;
    ASSERT_EQ(load(whole, bytes), SavedGameStatus::Read) << c.file;
    // The search starts at size - 3 so that it passes over the final line end at size - 2 and
    // finds the one before the last line; adding 2 gives the offset where the last line starts.
    // For "a\r\nbc\r\n", 7 bytes long, it finds offset 1 and gives 3, the place of the b.
    const std::size_t lastLine = bytes.rfind("\r\n", bytes.size() - 3) + 2;
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      GameState s = before;
      std::vector<int> sets;
      const auto status = load(s, std::string_view(bytes).substr(0, n), &sets);
      // A cut exactly at lastLine leaves nothing of the last line, so it belongs to the cuts that
      // fail.
      if (n <= lastLine) {
        // The status depends on the cut, NoFile for an empty prefix and Damaged or NotASavedGame
        // for others, so the test asks just that it is not Read.
        ASSERT_NE(status, SavedGameStatus::Read);
        ASSERT_TRUE(sets.empty());
        expectSameGame(s, before);
      } else {
        // Only the line end missing: the whole game. Cut inside the last line: the game with
        // the part of that line that is there.
        ASSERT_EQ(status, SavedGameStatus::Read);
        // Overwrites the shortened field in s with the full one, so that the comparison covers the
        // rest of the game. At size - 2 and size - 1 just the line end is incomplete, and the
        // field must match by itself.
        if (n < bytes.size() - 2 && c.lastField) c.lastField(whole, s);
        expectSameGame(s, whole);
      }
      // expectSameGame does not stop the test, so this does it at the first bad cut and names the
      // byte; otherwise each later cut could add its own failures.
      if (::testing::Test::HasFailure()) FAIL() << c.file << " cut at byte " << n;
    }
  }
}

TEST(SavedGameRead, SizeGuards) {
  const std::string bytes = FileBytes(FixturePath("saved_game_v31.kvr"));
  const auto path = tempDir() / "big.kvr";
  const auto read = [&](const std::string& content) {
    // The stream is closed at the end of the statement, so the file is complete before it is read
    // back.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return ReadSavedGame(path.string());
  };
  // A name of more than 64 KiB is cut there.
  auto lines = splitLines(bytes);
  lines[1] = std::string(MaxLineBytes + 100, 'N');
  SavedGameRead r = read(joinLines(lines));
  // The 100 bytes past the limit are dropped and do not become a new line; otherwise the name's
  // rest would stand where a number is expected and the load would fail.
  ASSERT_EQ(r.status, SavedGameStatus::Read);
  EXPECT_EQ(r.game.Players[1].Name, std::string(MaxLineBytes, 'N'));
  // Past 16 MiB: a game whose lines all lie before the limit is read, as lines after its last
  // one always were ignored; one whose lines run past it is damaged; no line end before the
  // limit is no saved game.
  const std::string junk(MaxSavedGameBytes, '\n');
  EXPECT_EQ(read(bytes + junk).status, SavedGameStatus::Read);
  lines[1] = std::string(MaxSavedGameBytes, 'N');
  r = read(joinLines(lines));
  EXPECT_EQ(r.status, SavedGameStatus::Damaged);
  EXPECT_EQ(r.failedLine, 2);
  // Without a line end there is no version line to recognise, so this is a foreign file and not a
  // damaged game.
  EXPECT_EQ(read(std::string(MaxSavedGameBytes + 1, 'x')).status, SavedGameStatus::NotASavedGame);
  fs::remove(path);
}

TEST(SavedGameRead, FileEndingAfterLine1000IsDamagedAtLine1001) {
  const auto lines = splitLines(FileBytes(FixturePath("saved_game_v31.kvr")));
  // All 1000 lines are whole and valid, so the line reported is the first one that is not there.
  const std::vector<std::string> first(lines.begin(), lines.begin() + 1000);
  const SavedGameRead r = ParseSavedGame(joinLines(first));
  EXPECT_EQ(r.status, SavedGameStatus::Damaged);
  EXPECT_EQ(r.failedLine, 1001);
}

TEST(SavedGameBackground, AutomaticRuleOnlyWhileAutoBackground) {
  EXPECT_EQ(AutomaticBackgroundSet(GameTypeBase, 0), BackgroundBase);
  EXPECT_EQ(AutomaticBackgroundSet(GameTypeStaedteRitter, 0), BackgroundStaedteRitter);
  // The Seefahrer mark goes before the game type, even a type that is unknown. It counts when it
  // is exactly 1: with 2 the result is 0, which means that no set is chosen.
  EXPECT_EQ(AutomaticBackgroundSet(GameTypeBase, 1), BackgroundSeefahrer);
  EXPECT_EQ(AutomaticBackgroundSet(GameTypeStaedteRitter, 1), BackgroundSeefahrer);
  EXPECT_EQ(AutomaticBackgroundSet(7, 1), BackgroundSeefahrer);
  EXPECT_EQ(AutomaticBackgroundSet(7, 0), 0);
  EXPECT_EQ(AutomaticBackgroundSet(GameTypeBase, 2), 0);

  const std::string bytes = FileBytes(FixturePath("saved_game_v31.kvr"));
  GameState s = gameBefore();
  // The same file asks for one set when the switch is on, so the empty list comes from the switch
  // alone.
  s.AutoBackground = 0;
  std::vector<int> sets;
  ASSERT_EQ(load(s, bytes, &sets), SavedGameStatus::Read);
  EXPECT_TRUE(sets.empty());

  // The set is chosen after the marks are read and before the standings view.
  s = gameBefore();
  // Must differ from the view in the file, or the callback could not tell whether the view had
  // been set yet.
  s.StandingsView = StandingsViewCounts;
  GameState* state = &s;
  // Neither value can be -1 after the callback has run, so a callback that is not called fails the
  // checks below.
  int viewWhenLoaded = -1, seefahrerWhenLoaded = -1;
  const SavedGameRead r = ParseSavedGame(bytes);
  ApplySavedGame(s, r.game, [&](std::int16_t) {
    viewWhenLoaded = state->StandingsView;
    seefahrerWhenLoaded = state->SeefahrerGame;
  });
  EXPECT_EQ(seefahrerWhenLoaded, 1);
  EXPECT_EQ(viewWhenLoaded, StandingsViewCounts);
  // The view from the file is in place once the load is done, although the callback still saw the
  // old one.
  EXPECT_EQ(s.StandingsView, StandingsViewPoints);
}
