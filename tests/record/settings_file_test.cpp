// The settings file: the 39 lines written at quit, byte for byte, and the start-up reader.
#include "record/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "test_files.h"

using namespace kolva;
using kolva::testing::slurp;
namespace fs = std::filesystem;

namespace {

// Tests writing and reading of the settings file against a stored fixture and against short line
// lists. quitState and quitBoxes are the input of the writer; startState is what the reader finds
// before it runs. Reading has two steps, defaults first and then the lines, and RecordedBoxes logs
// each checkbox change in both, so tests can check their order as well as the final state. Lines
// after a section marker are taken by position, which explains many of the edge cases.
fs::path tempDir() { return kolva::testing::tempDir("sf"); }

// Keeps every call in order, repeats included, so a box that is first cleared and then ticked can
// be told from one set once.
struct RecordedBoxes : SettingsBoxes {
  std::vector<std::pair<SettingsBox, int>> calls;
  void SetBox(SettingsBox box, int value) override { calls.emplace_back(box, value); }
};

// The state the fixture was written from.
GameState quitState() {
  GameState s;
  s.LastSixVisible = No;
  s.WinnerDetection = Yes;
  s.BarbarianWindowEnabled = No;
  s.AutoBackground = 0;
  s.BackgroundSet = 3;
  s.StandingsView = StandingsViewPoints;
  // Index 0 is a filler, as players count from 1. "#TITEL" and "Sieg=JA" look like a marker and a
  // switch, and must still come back as plain names.
  const char* names[] = {"", "Jörg", " Anna ", "#TITEL", "Sieg=JA", "", "Zoë"};
  for (int n = 1; n <= 6; ++n) s.Players[n].Name = names[n];
  s.GameInfo = {"Spiel am 19.12.2026", "Kolva Assistent"};
  s.LanguageNames[0] = "English";
  s.EventHotkeys = {0, 'P', 'H', 'X', 'B'};
  return s;
}
// quitState sets no time display or contrast; the read-back test expects Yes, No and 0 for them,
// in line with these values.
const SettingsBoxValues quitBoxes{1, 0, 0};

// The state just before the reader runs at start-up.
GameState startState() {
  // Several values differ from the fixture, such as hotkey W against X and "Old six" against
  // "Zoë", so an option that is not read keeps a visibly wrong value.
  GameState s;
  s.GameTimeVisible = Yes;
  s.PlayerTimeVisible = Yes;
  s.RedGreenContrast = 1;
  s.EventHotkeys = {0, 'P', 'H', 'W', 'B'};
  s.LanguageNames[0] = "Select";
  s.Players[6].Name = "Old six";
  return s;
}

}  // namespace

TEST(SettingsFile, WrittenAtQuitByteForByte) {
  const auto path = tempDir() / SettingsFileName;
  ASSERT_TRUE(WriteSettingsFile(path.string(), quitState(), quitBoxes));
  EXPECT_EQ(slurp(path), slurp(fs::path(KOLVA_FIXTURES) / "settings_file_quit.ini"));
}

TEST(SettingsFile, FixtureReadsBackIntoEveryOption) {
  GameState s = startState();
  RecordedBoxes boxes;
  ASSERT_TRUE(
      ReadSettingsFile((fs::path(KOLVA_FIXTURES) / "settings_file_quit.ini").string(), s, boxes));
  const GameState w = quitState();
  EXPECT_EQ(s.LastSixVisible, w.LastSixVisible);
  EXPECT_EQ(s.WinnerDetection, w.WinnerDetection);
  EXPECT_EQ(s.BarbarianWindowEnabled, w.BarbarianWindowEnabled);
  EXPECT_EQ(s.AutoBackground, 0);
  EXPECT_EQ(s.BackgroundSet, 3);
  EXPECT_EQ(s.StandingsView, StandingsViewPoints);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(s.Players[n].Name, w.Players[n].Name) << n;
  EXPECT_EQ(s.GameInfo, w.GameInfo);
  EXPECT_EQ(s.LanguageNames[0], "English");
  EXPECT_EQ(s.EventHotkeys, w.EventHotkeys);
  EXPECT_EQ(s.GameTimeVisible, Yes);
  EXPECT_EQ(s.PlayerTimeVisible, No);
  EXPECT_EQ(s.RedGreenContrast, 0);
  // quitState sets no victory target; 10 is the default the reader puts in.
  EXPECT_EQ(s.VictoryTarget, 10);
  // With AutoBackground at 0 the chosen set 3 is used, not the one that follows the game.
  EXPECT_EQ(SettingsBackgroundSet(s), 3);
  // Defaults first, then the boxes in the order of the file's sections.
  using B = SettingsBox;
  // A time box is cleared first and ticked only if its line says JA, hence 0 then 1 for the game
  // time and a single 0 for the player time. The first four calls are the defaults; the file turns
  // last six off, yet that adds no call.
  const std::vector<std::pair<B, int>> expected = {
      {B::LastSix, 1},      {B::Sieger, 1},       {B::Barbarians, 1},     {B::HGAuto, 1},
      {B::ShowGameTime, 0}, {B::ShowGameTime, 1}, {B::ShowPlayerTime, 0}, {B::RedGreen, 0}};
  EXPECT_EQ(boxes.calls, expected);
}

TEST(SettingsFile, LineBreakInsideAValueBecomesABlank) {
  GameState s = quitState();
  // A real line break would push all later lines down and spoil a file read by position. Each
  // break character becomes one blank, so CR LF leaves two.
  s.Players[2].Name = "Zeile\r\neins";
  s.GameInfo.Title = "a\nb";
  s.LanguageNames[0] = "Deutsch\r";
  const auto lines = SettingsLines(s, quitBoxes);
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[14], "Zeile  eins");
  EXPECT_EQ(lines[24], "a b");
  EXPECT_EQ(lines[28], "Deutsch ");
  // The marker is still at index 29, so the values before it have added no lines.
  EXPECT_EQ(lines[29], "#HOTKEYS");
}

TEST(SettingsFile, MissingFileLeavesTheReaderDefaults) {
  GameState s = startState();
  // These three start away from their defaults, to show that the defaults are set even when there
  // is no file to read.
  s.LastSixVisible = No;
  s.VictoryTarget = 13;
  s.StandingsView = 0;
  RecordedBoxes boxes;
  EXPECT_FALSE(ReadSettingsFile((tempDir() / "absent.ini").string(), s, boxes));
  EXPECT_EQ(s.LastSixVisible, Yes);
  EXPECT_EQ(s.WinnerDetection, Yes);
  EXPECT_EQ(s.BarbarianWindowEnabled, Yes);
  EXPECT_EQ(s.AutoBackground, 1);
  EXPECT_EQ(s.BackgroundSet, 1);
  EXPECT_EQ(s.VictoryTarget, 10);
  EXPECT_EQ(s.StandingsView, StandingsViewCounts);
  // Language and hotkeys are not among the defaults; they keep their values from before the call.
  EXPECT_EQ(s.LanguageNames[0], "Select");
  EXPECT_EQ(s.EventHotkeys, (std::array<std::int16_t, 5>{0, 'P', 'H', 'W', 'B'}));
  EXPECT_EQ(boxes.calls.size(), 4u);
}

// complete is the expected result of ApplySettingsLines: false when reading stops before the end
// of the lines, true even if single lines were skipped.
struct ReaderCase {
  const char* name;
  std::vector<std::string> lines;
  bool complete;
  std::function<void(const GameState&, const RecordedBoxes&)> check;
};

TEST(SettingsFile, ReaderEdgeCases) {
  using B = SettingsBox;
  const std::vector<ReaderCase> cases = {
      {"switch trimmed and upper-cased",
       {"  last6=nein  "},
       true,
       [](const GameState& s, const RecordedBoxes&) { EXPECT_EQ(s.LastSixVisible, No); }},
      {"switch with another value is skipped",
       {"Last6=vielleicht", "HG=4", "AutoHG = NEIN"},
       true,
       [](const GameState& s, const RecordedBoxes&) {
         // An unknown word, the set number 4 and blanks around the equals sign each make a line
         // ineffective. The defaults stay and reading goes on.
         EXPECT_EQ(s.LastSixVisible, Yes);
         EXPECT_EQ(s.BackgroundSet, 1);
         EXPECT_EQ(s.AutoBackground, 1);
       }},
      {"only the language",
       {"#LANGUAGE", "Deutsch"},
       true,
       [](const GameState& s, const RecordedBoxes& b) {
         EXPECT_EQ(s.LanguageNames[0], "Deutsch");
         EXPECT_EQ(s.GameTimeVisible, Yes);
         EXPECT_EQ(s.Players[6].Name, "Old six");
         // The four calls come from the defaults alone; sections that do not occur tick or clear
         // nothing.
         EXPECT_EQ(b.calls.size(), 4u);
       }},
      {"payload lines that look like keys",
       {"#plr1", "Sieg=NEIN", "#PLR2", "#TITEL", "#TITEL", "  blanks  ", "#PLR3", "#HOTKEYS"},
       true,
       [](const GameState& s, const RecordedBoxes&) {
         EXPECT_EQ(s.Players[1].Name, "Sieg=NEIN");
         EXPECT_EQ(s.WinnerDetection, Yes);
         // The line after a marker is its value whatever it looks like, so the first "#TITEL" is a
         // name and only the second opens the title section.
         EXPECT_EQ(s.Players[2].Name, "#TITEL");
         EXPECT_EQ(s.GameInfo.Title, "  blanks  ");
         EXPECT_EQ(s.Players[3].Name, "#HOTKEYS");
         // "#HOTKEYS" was used up as the name of player 3, so no hotkey section begins.
         EXPECT_EQ(s.EventHotkeys[1], 'P');
       }},
      {"hotkey with a lower-case letter keeps its code",
       {"#HOTKEYS", "p", "Hut", "\xC3\xA4", "B"},
       true,
       [](const GameState& s, const RecordedBoxes&) {
         // Only the first character of a line counts, so "Hut" gives H. The two UTF-8 bytes C3 A4
         // form one character with the code 0xE4.
         EXPECT_EQ(s.EventHotkeys, (std::array<std::int16_t, 5>{0, 'p', 'H', 0xE4, 'B'}));
       }},
      {"time with a lower-case ja",
       {"#TIME", "ja", "JA"},
       true,
       [](const GameState& s, const RecordedBoxes& b) {
         // Unlike the switch lines, the time section does not ignore case: "ja" is not JA and
         // counts as off.
         EXPECT_EQ(s.GameTimeVisible, No);
         EXPECT_EQ(s.PlayerTimeVisible, Yes);
         const std::vector<std::pair<B, int>> tail = {
             {B::ShowGameTime, 0}, {B::ShowPlayerTime, 0}, {B::ShowPlayerTime, 1}};
         EXPECT_EQ(std::vector(b.calls.end() - 3, b.calls.end()), tail);
       }},
      {"the last hotkey line is still tested as a time marker",
       {"#HOTKEYS", "P", "H", "W", "#time", "NEIN", "JA"},
       true,
       [](const GameState& s, const RecordedBoxes&) {
         // The fourth hotkey line is used twice: its first character becomes the hotkey, and then
         // the same line opens the time section, which reads NEIN and JA.
         EXPECT_EQ(s.EventHotkeys[4], '#');
         EXPECT_EQ(s.GameTimeVisible, No);
         EXPECT_EQ(s.PlayerTimeVisible, Yes);
       }},
      {"contrast with blanks around the number",
       {"#CONTRAST", " 0 "},
       true,
       [](const GameState& s, const RecordedBoxes& b) {
         EXPECT_EQ(s.RedGreenContrast, 0);
         EXPECT_EQ(b.calls.back(), std::make_pair(B::RedGreen, 0));
       }},
      {"contrast other than 0 and 1 counts as ticked",
       {"#CONTRAST", "7"},
       true,
       [](const GameState& s, const RecordedBoxes&) { EXPECT_EQ(s.RedGreenContrast, 1); }},
      {"hand-chosen set is loaded",
       {"AutoHG=NEIN", "HG=3"},
       true,
       [](const GameState& s, const RecordedBoxes&) { EXPECT_EQ(SettingsBackgroundSet(s), 3); }},
      {"set following the game loads the base game's",
       {"AutoHG=JA", "HG=2"},
       true,
       [](const GameState& s, const RecordedBoxes&) {
         // The stored choice 2 is kept, but while the set follows the game, set 1 is the one to
         // load.
         EXPECT_EQ(s.BackgroundSet, 2);
         EXPECT_EQ(SettingsBackgroundSet(s), 1);
       }},
      {"marker on the last line keeps what came before",
       {"#PLR1", "Anna", "Sieg=NEIN", "#PLR6"},
       false,
       [](const GameState& s, const RecordedBoxes&) {
         EXPECT_EQ(s.Players[1].Name, "Anna");
         EXPECT_EQ(s.WinnerDetection, No);
         // No line follows the marker, so the old name stays and the result is false.
         EXPECT_EQ(s.Players[6].Name, "Old six");
       }},
      {"empty hotkey line ends the reading",
       {"#HOTKEYS", "A", "", "C", "D", "Last6=NEIN"},
       false,
       [](const GameState& s, const RecordedBoxes&) {
         // The hotkeys are stored one by one: A is already in place when the empty line stops the
         // reading, and the other three keep their old letters. The Last6 line is never reached.
         EXPECT_EQ(s.EventHotkeys, (std::array<std::int16_t, 5>{0, 'A', 'H', 'W', 'B'}));
         EXPECT_EQ(s.LastSixVisible, Yes);
       }},
      {"contrast that is no whole number ends the reading",
       {"#CONTRAST", "1.5", "Sieg=NEIN"},
       false,
       [](const GameState& s, const RecordedBoxes&) {
         EXPECT_EQ(s.RedGreenContrast, 1);
         // Reading stops at the bad number, so the switch after it has no effect.
         EXPECT_EQ(s.WinnerDetection, Yes);
       }},
      {"time section cut short keeps its first switch",
       {"#TIME", "NEIN"},
       false,
       [](const GameState& s, const RecordedBoxes&) {
         // The first switch is stored before the second line is asked for, so it survives the
         // early end.
         EXPECT_EQ(s.GameTimeVisible, No);
         EXPECT_EQ(s.PlayerTimeVisible, Yes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s = startState();
    RecordedBoxes boxes;
    // ApplySettingsLines changes only what its lines name, so the defaults must come first; cases
    // that expect an untouched option or count the box calls rely on them.
    RestoreSettingsDefaults(s, boxes);
    EXPECT_EQ(ApplySettingsLines(c.lines, s, boxes), c.complete);
    c.check(s, boxes);
  }
}

TEST(SettingsFile, HotkeyCharactersBothWays) {
  EXPECT_EQ(CodeOfFirstChar("P"), 80);
  // The two bytes give one code, and the rest of the word is ignored. The hex escape ends before
  // the r only because r is no hex digit.
  EXPECT_EQ(CodeOfFirstChar("\xC3\x84rger"), 0xC4);
  // -1 marks a line without a first character and cannot be mistaken for a character code.
  EXPECT_EQ(CodeOfFirstChar(""), -1);
  EXPECT_EQ(CharOfCode(66), "B");
  EXPECT_EQ(CharOfCode(0xC4), "\xC3\x84");
}
