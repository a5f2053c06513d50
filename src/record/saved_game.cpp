// Saved games: the "KVRV31" writer and the reader of all four file versions.
#include "record/saved_game.h"

#include <algorithm>

#include "record/line_text.h"
#include "record/new_game.h"
#include "record/regular_file.h"

namespace kolva {
namespace {

// Turns a game's state into the lines of a save file, and turns such a file back into a state. One
// cursor splits the bytes into lines, the first line picks the body layout, and the body goes into
// a separate SavedGame record, which a later call copies into the live GameState. A bad or missing
// line therefore stops the read before the live game is touched. Fields are known by their
// position alone, so the writer and the body readers must keep the same order.
constexpr int kOldDisplayLines = 18;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII A to Z by hand, so the result does not depend on the locale; other bytes must match
// exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The words for true and false that files written under these system languages hold: English,
// German, French, Dutch, Spanish, Italian.
constexpr std::string_view kTrueWords[] = {"true", "wahr", "vrai", "waar", "verdadero", "vero"};
constexpr std::string_view kFalseWords[] = {"false", "falsch", "faux", "onwaar", "falso"};

// Hands out the lines of the file one by one, each whole: up to its line end (LF, or CR LF), or
// up to the end of the file for a last line that has none.
class LineCursor {
 public:
  // The lines handed out are views into `bytes`, so that buffer must outlive them.
  explicit LineCursor(std::string_view bytes) : m_rest(bytes) {}

  std::optional<std::string_view> next() {
    // An empty line comes back as an empty view; nullopt means that no bytes are left. A line end
    // at the very end of the file therefore adds no empty last line.
    if (m_rest.empty()) return std::nullopt;
    const std::size_t end = std::min(m_rest.find('\n'), m_rest.size());
    std::string_view line = m_rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // With 7, CR, LF, True left, `end` is 2 and three bytes go. For the final True, `end + 1` is 5
    // and is held to 4, since removing more than the view holds is undefined.
    m_rest.remove_prefix(std::min(end + 1, m_rest.size()));
    ++m_number;
    return line;
  }
  // The line being read next, 1-based.
  int lineNumber() const { return m_number + 1; }

 private:
  std::string_view m_rest;
  int m_number = 0;
};

// Reads the body into `g`; false at the first line that is missing or holds a bad value.
class BodyReader {
 public:
  explicit BodyReader(LineCursor& cursor) : m_cursor(cursor) {}

  bool number(std::int16_t& out) {
    const auto line = m_cursor.next();
    if (!line) return false;
    const auto v = ParseNumberLine(*line);
    // A missing line returns plain false and leaves m_badLine at 0, while a bad value goes through
    // fail(), which notes its line; failedLine() tells the two apart that way.
    if (!v) return fail();
    out = *v;
    return true;
  }
  bool flag(std::int16_t& out) {
    const auto line = m_cursor.next();
    if (!line) return false;
    const auto v = ParseFlagLine(*line);
    if (!v) return fail();
    out = yesNo(*v);
    return true;
  }
  bool text(std::string& out) {
    const auto line = m_cursor.next();
    if (!line) return false;
    // The cut is made on the single-byte text before the conversion, so it cannot split a
    // character. The cursor has already passed the whole line, so the rest does not spill into the
    // next field.
    out = FromCp1252(std::string(line->substr(0, MaxLineBytes)));
    return true;
  }
  bool skip() { return m_cursor.next().has_value(); }

  // The chain reads eleven lines from left to right and stops at the first failure. Its order must
  // match the order in which SavedGameLines writes a player.
  bool player(PlayerRecord& p) {
    return text(p.Name) && number(p.Settlements) && number(p.Cities) && flag(p.LongestTradeRoute) &&
           flag(p.LargestKnightPower) && flag(p.PoliticsMetropolis) && flag(p.TradeMetropolis) &&
           flag(p.ScienceMetropolis) && number(p.SpecialPoints) && flag(p.Merchant) &&
           flag(p.Active);
  }
  bool playersAndCounters(SavedGame& g) {
    // The file does not store this count; it is rebuilt from the Active flags.
    g.PlayerCount = 0;
    for (int slot = 1; slot <= 6; ++slot) {
      if (!player(g.Players[slot])) return false;
      if (isSet(g.Players[slot].Active)) ++g.PlayerCount;
    }
    for (int sum = 1; sum <= 12; ++sum)
      if (!number(g.SumCounts[sum])) return false;
    for (int e = 1; e <= 4; ++e)
      if (!number(g.EventCounts[e])) return false;
    return true;
  }
  // The line that failed: the one just read when it held a bad value, else the missing one.
  int failedLine() const { return m_badLine != 0 ? m_badLine : m_cursor.lineNumber(); }

 private:
  bool fail() {
    m_badLine = m_cursor.lineNumber() - 1;
    return false;
  }
  LineCursor& m_cursor;
  int m_badLine = 0;
};

bool readCurrentBody(BodyReader& in, SavedGame& g, bool withGameTime) {
  if (!in.playersAndCounters(g)) return false;
  for (int k = 1; k <= MaxThrows; ++k) {
    ThrowRecord& t = g.ThrowHistory[k];
    if (!in.number(t.BlackDie) || !in.number(t.RedDie) || !in.number(t.EventDie)) return false;
  }
  if (!in.number(g.GameType) || !in.number(g.SeefahrerGame) || !in.number(g.ScenarioGame) ||
      !in.number(g.StandingsView) || !in.number(g.VictoryTarget) || !in.text(g.GameInfo.Title) ||
      !in.text(g.GameInfo.InfoLine))
    return false;
  // KVRV30 has no game time, so GameTime stays 0 for it. Lines after the last expected one are not
  // looked at.
  return !withGameTime || in.number(g.GameTime);
}

bool readOldBody(BodyReader& in, SavedGame& g, bool withTarget) {
  if (!in.playersAndCounters(g) || !in.number(g.GameType)) return false;
  // An older last-throws display: read as numbers and not used.
  for (int i = 0; i < kOldDisplayLines; ++i) {
    // The values must still parse: a bad one makes the file damaged. Reading them also keeps the
    // lines that follow in step.
    std::int16_t unused = 0;
    if (!in.number(unused)) return false;
  }
  // KVRV21 ends here. KVRV24 goes on with a target and two more lines, which must exist but may
  // hold anything.
  if (!withTarget) return true;
  return in.number(g.VictoryTarget) && in.skip() && in.skip();
}

}  // namespace

bool IsOldFileVersion(std::string_view version) {
  return version == FileVersion24 || version == FileVersion21;
}

// Accepts blanks or tabs around one optional sign and digits: " 7 " gives 7, while an empty line,
// "+", "- 5" and "1.5" give nothing.
std::optional<std::int16_t> ParseNumberLine(std::string_view line) {
  std::string_view s = trimmed(line);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops a long run of digits before `value` can overflow. The limit is 32768 because the sign
    // comes later: "-32768" is valid, while "32768" fails the range test below.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

std::optional<bool> ParseFlagLine(std::string_view line) {
  const std::string_view s = trimmed(line);
  for (auto w : kTrueWords)
    if (equalsIgnoringCase(s, w)) return true;
  for (auto w : kFalseWords)
    if (equalsIgnoringCase(s, w)) return false;
  // Numbers serve as flags too: "-1" and "1" are true, "0" is false.
  if (const auto n = ParseNumberLine(s)) return *n != 0;
  return std::nullopt;
}

// 7 becomes " 7 " and -3 becomes "-3 "; ParseNumberLine cuts the blanks again.
std::string CounterLine(std::int16_t value) {
  // The print form: a blank in the place of a plus sign, and a blank after the digits.
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string FlagLine(std::int16_t value) { return isSet(value) ? "True" : "False"; }

std::string TextLine(const std::string& text) {
  // A line break inside a text would shift every later line of the file.
  std::string out = text;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::int16_t AutomaticBackgroundSet(std::int16_t gameType, std::int16_t seefahrerGame) {
  if (seefahrerGame == 0 && gameType == GameTypeBase) return BackgroundBase;
  if (seefahrerGame == 0 && gameType == GameTypeStaedteRitter) return BackgroundStaedteRitter;
  if (seefahrerGame == 1) return BackgroundSeefahrer;
  return 0;
}

// The total is 1 version line, 6 x 11 player lines, 12 + 4 counters, 3 x MaxThrows dice and 8
// closing lines. A line added or moved here shifts the rest, so readCurrentBody and
// SavedGameLineCount must change with it.
std::vector<std::string> SavedGameLines(const GameState& s) {
  std::vector<std::string> lines;
  lines.reserve(SavedGameLineCount);
  const auto number = [&](std::int16_t v) { lines.push_back(std::to_string(v)); };
  lines.emplace_back(FileVersion31);
  for (int slot = 1; slot <= 6; ++slot) {
    const PlayerRecord& p = s.Players[slot];
    lines.push_back(TextLine(p.Name));
    number(p.Settlements);
    number(p.Cities);
    lines.push_back(FlagLine(p.LongestTradeRoute));
    lines.push_back(FlagLine(p.LargestKnightPower));
    lines.push_back(FlagLine(p.PoliticsMetropolis));
    lines.push_back(FlagLine(p.TradeMetropolis));
    lines.push_back(FlagLine(p.ScienceMetropolis));
    number(p.SpecialPoints);
    lines.push_back(FlagLine(p.Merchant));
    lines.push_back(FlagLine(p.Active));
  }
  for (int sum = 1; sum <= 12; ++sum) lines.push_back(CounterLine(s.SumCounts[sum]));
  for (int e = 1; e <= 4; ++e) lines.push_back(CounterLine(s.EventCounts[e]));
  for (int k = 1; k <= MaxThrows; ++k) {
    number(s.ThrowHistory[k].BlackDie);
    number(s.ThrowHistory[k].RedDie);
    number(s.ThrowHistory[k].EventDie);
  }
  number(s.GameType);
  number(s.SeefahrerGame);
  number(s.ScenarioGame);
  number(s.StandingsView);
  number(s.VictoryTarget);
  lines.push_back(TextLine(s.GameInfo.Title));
  lines.push_back(TextLine(s.GameInfo.InfoLine));
  number(s.ClockSeconds[ClockGame]);
  return lines;
}

bool WriteSavedGame(const GameState& state, const std::string& path) {
  if (path.empty()) return false;
  return WriteTextLines(path, SavedGameLines(state));
}

SavedGameRead ParseSavedGame(std::string_view bytes) {
  SavedGameRead result;
  LineCursor cursor(bytes);
  const auto first = cursor.next();
  if (!first) return result;
  if (*first != FileVersion31 && *first != FileVersion30 && *first != FileVersion24 &&
      *first != FileVersion21) {
    result.status = SavedGameStatus::NotASavedGame;
    return result;
  }
  result.fileVersion = std::string(*first);
  SavedGame& g = result.game;
  g.FileVersion = result.fileVersion;
  BodyReader in(cursor);
  const bool complete = *first == FileVersion31 || *first == FileVersion30
                            ? readCurrentBody(in, g, *first == FileVersion31)
                            : readOldBody(in, g, *first == FileVersion24);
  if (!complete) {
    result.status = SavedGameStatus::Damaged;
    result.failedLine = in.failedLine();
    // Drops the half-filled game, so a damaged result holds defaults, while fileVersion and
    // failedLine stay for the report.
    result.game = SavedGame{};
    return result;
  }
  result.status = SavedGameStatus::Read;
  return result;
}

SavedGameRead ReadSavedGame(const std::string& path) {
  if (path.empty()) return {};
  auto file = ReadRegularFile(path, MaxSavedGameBytes);
  if (!file) return {};
  if (file->cut) {
    // The line that runs into the limit is not whole; no version line is that long.
    const auto lastEnd = file->bytes.rfind('\n');
    if (lastEnd == std::string::npos) {
      SavedGameRead result;
      result.status = SavedGameStatus::NotASavedGame;
      return result;
    }
    // Without this, a number split by the limit could pass as valid: 120 cut after two digits
    // reads as 12. Now the body either has its lines or is damaged at a missing one.
    file->bytes.resize(lastEnd + 1);
  }
  return ParseSavedGame(file->bytes);
}

void ApplySavedGame(GameState& s, const SavedGame& g,
                    const std::function<void(std::int16_t set)>& loadBackground) {
  s.FileVersion = g.FileVersion;
  for (int slot = 1; slot <= 6; ++slot) s.Players[slot] = g.Players[slot];
  s.PlayerCount = g.PlayerCount;
  for (int sum = 1; sum <= 12; ++sum) s.SumCounts[sum] = g.SumCounts[sum];
  for (int e = 1; e <= 4; ++e) s.EventCounts[e] = g.EventCounts[e];

  if (IsOldFileVersion(g.FileVersion)) {
    s.GameType = g.GameType;
    // A proposal of 0 leaves the target as it was. KVRV24 then puts its own target over the
    // proposal; KVRV21 holds none.
    if (const std::int16_t target = ProposedVictoryTarget(s.GameType)) s.VictoryTarget = target;
    if (g.FileVersion == FileVersion24) s.VictoryTarget = g.VictoryTarget;
    // An old file holds no throw history.
    for (int k = 1; k <= MaxThrows; ++k) s.ThrowHistory[k] = ThrowRecord{};
    // Fields an old file lacks, such as SeefahrerGame, GameInfo and the clocks, keep what the
    // state had.
    return;
  }

  for (int k = 1; k <= MaxThrows; ++k) s.ThrowHistory[k] = g.ThrowHistory[k];
  s.GameType = g.GameType;
  s.SeefahrerGame = g.SeefahrerGame;
  s.ScenarioGame = g.ScenarioGame;
  // Must follow the two assignments of GameType and SeefahrerGame, from which the set is chosen. A
  // callback that reads the state still sees the previous StandingsView, target, texts and clocks.
  if (s.AutoBackground == 1 && loadBackground) {
    const std::int16_t set = AutomaticBackgroundSet(s.GameType, s.SeefahrerGame);
    if (set != 0) loadBackground(set);
  }
  s.StandingsView = g.StandingsView;
  s.VictoryTarget = g.VictoryTarget;
  s.GameInfo = g.GameInfo;
  s.ClockSeconds[ClockGame] = 0;
  s.ClockSeconds[ClockTurn] = 0;
  // A clock count holds 0..32767; a damaged file's negative time would count on below zero.
  if (g.FileVersion == FileVersion31 && g.GameTime >= 0) s.ClockSeconds[ClockGame] = g.GameTime;
}

}  // namespace kolva
