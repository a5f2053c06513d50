// Writing and reading the settings file kolvaass.ini.
#include "record/settings_file.h"

#include <charconv>

#include "record/line_text.h"

namespace kolva {
namespace {

// Turns the options, names and texts of a game state into lines of text and applies such lines
// back. The reader walks the lines once: a switch holds its key and value in one line, while a
// marker starting with # has its payload on the line or lines after it. Values go straight into
// the state as they are met, so a read that fails midway keeps what it applied before.
// ReadSettingsFile therefore sets defaults first and lets the lines override them.
std::string oneLine(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

const char* jaNein(bool b) { return b ? "JA" : "NEIN"; }

// Switches and markers are compared after cutting blanks (only blanks) and upper-casing.
std::string keyOf(const std::string& line) {
  // " Last6=Ja " becomes "LAST6=JA". A tab at either end stays, and the line then matches no key.
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(' ');
  std::string key = line.substr(first, last - first + 1);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

// A whole number with optional blanks around it and an optional sign.
bool readWholeNumber(const std::string& line, int& value) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const auto last = line.find_last_not_of(' ');
  const char* begin = line.data() + first;
  const char* end = line.data() + last + 1;
  // from_chars takes a minus sign but no plus, hence the skip. The test of `ptr` below turns down
  // trailing text such as "1x", and a number too large for int comes back as an error in `ec`.
  if (*begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end;
}

// The reader's walk over the lines; any error ends it.
class Reader {
 public:
  // Holds references, so the lines, the state and the boxes must outlive the reader.
  Reader(const std::vector<std::string>& lines, GameState& s, SettingsBoxes& boxes)
      : m_lines(lines), m_s(s), m_boxes(boxes) {}

  bool run() {
    while (m_next < m_lines.size()) {
      m_line = m_lines[m_next++];
      // A line that matches no key is passed over, as happens with the five heading lines.
      if (!testLine()) return false;
    }
    return true;
  }

 private:
  bool next(std::string& into) {
    if (m_next >= m_lines.size()) return false;
    into = m_lines[m_next++];
    return true;
  }

  bool testLine() {
    // The tests do not exclude one another, and a switch that appears twice in the file ends with
    // its later value.
    std::string key = keyOf(m_line);
    if (key == "LAST6=NEIN") m_s.LastSixVisible = No;
    if (key == "LAST6=JA") m_s.LastSixVisible = Yes;
    if (key == "SIEG=NEIN") m_s.WinnerDetection = No;
    if (key == "SIEG=JA") m_s.WinnerDetection = Yes;
    if (key == "BARBAREN=NEIN") m_s.BarbarianWindowEnabled = No;
    if (key == "BARBAREN=JA") m_s.BarbarianWindowEnabled = Yes;
    if (key == "AUTOHG=NEIN") m_s.AutoBackground = 0;
    if (key == "AUTOHG=JA") m_s.AutoBackground = 1;
    if (key == "HG=1") m_s.BackgroundSet = BackgroundBase;
    if (key == "HG=2") m_s.BackgroundSet = BackgroundStaedteRitter;
    if (key == "HG=3") m_s.BackgroundSet = BackgroundSeefahrer;
    if (key == "SIEGANZEIGE=SP") m_s.StandingsView = StandingsViewPoints;
    if (key == "SIEGANZEIGE=MENGE") m_s.StandingsView = StandingsViewCounts;
    // The next line is taken only when the marker matches. It is stored as it stands, blanks
    // included, and is not tested as a key, so a player may be called "#TIME".
    for (int n = 1; n <= 6; ++n)
      if (key == "#PLR" + std::to_string(n) && !next(m_s.Players[n].Name)) return false;
    if (key == "#TITEL" && !next(m_s.GameInfo.Title)) return false;
    if (key == "#TEXT" && !next(m_s.GameInfo.InfoLine)) return false;
    if (key == "#LANGUAGE" && !next(m_s.LanguageNames[0])) return false;

    // The last three markers read their payload in place of the current line, so the tests
    // after them look at their last payload line.
    if (key == "#HOTKEYS") {
      for (int i = 1; i <= 4; ++i) {
        if (!next(m_line)) return false;
        const int code = CodeOfFirstChar(m_line);
        // An empty hotkey line ends the whole read; the hotkeys before it are already stored.
        if (code < 0) return false;
        m_s.EventHotkeys[i] = static_cast<std::int16_t>(code);
      }
      key = keyOf(m_line);
    }
    if (key == "#TIME") {
      if (!readTimeSwitch(m_s.GameTimeVisible, SettingsBox::ShowGameTime)) return false;
      if (!readTimeSwitch(m_s.PlayerTimeVisible, SettingsBox::ShowPlayerTime)) return false;
      key = keyOf(m_line);
    }
    if (key == "#CONTRAST") {
      if (!next(m_line)) return false;
      int value = 0;
      if (!readWholeNumber(m_line, value)) return false;
      // The program writes only 0 and 1; any other number counts as the box ticked.
      const std::int16_t contrast = value == 0 ? 0 : 1;
      m_s.RedGreenContrast = contrast;
      m_boxes.SetBox(SettingsBox::RedGreen, contrast);
    }
    return true;
  }

  bool readTimeSwitch(std::int16_t& option, SettingsBox box) {
    if (!next(m_line)) return false;
    // Starts from off, so anything but an exact "JA" counts as no. Blanks and lower case are not
    // evened out here as they are in keyOf.
    option = No;
    m_boxes.SetBox(box, 0);
    if (m_line == "JA") {
      option = Yes;
      m_boxes.SetBox(box, 1);
    }
    return true;
  }

  const std::vector<std::string>& m_lines;
  GameState& m_s;
  SettingsBoxes& m_boxes;
  std::size_t m_next = 0;
  std::string m_line;
};

}  // namespace

int CodeOfFirstChar(const std::string& utf8) {
  if (utf8.empty()) return -1;
  // The cast gives 0..255 even where char is signed: "ä" is 228, not -28. Characters after the
  // first are ignored.
  return static_cast<unsigned char>(ToCp1252(utf8)[0]);
}

std::string CharOfCode(int code) {
  // Such a code is written as "?", which reads back as code 63.
  if (code < 1 || code > 255) return "?";
  return FromCp1252(std::string(1, static_cast<char>(code)));
}

std::vector<std::string> SettingsLines(const GameState& s, const SettingsBoxValues& boxes) {
  std::vector<std::string> l;
  // 39 is 5 heading lines, 6 switches, 12 for the players, 6 for the title, text and language, 5
  // for the hotkeys, 3 for the times and 2 for the contrast.
  l.reserve(39);
  l.push_back("KOLVAASS.INI");
  l.push_back("*");
  l.push_back("Please do NOT change the contents of this file !");
  l.push_back("Bitte ändern Sie diese Zeilen nicht von Hand.");
  l.push_back("*");
  l.push_back(std::string("Last6=") + jaNein(isSet(s.LastSixVisible)));
  l.push_back(std::string("Sieg=") + jaNein(isSet(s.WinnerDetection)));
  l.push_back(std::string("Barbaren=") + jaNein(isSet(s.BarbarianWindowEnabled)));
  l.push_back(std::string("AutoHG=") + jaNein(s.AutoBackground != 0));
  l.push_back("HG=" + std::to_string(s.BackgroundSet));
  l.push_back(s.StandingsView == StandingsViewPoints ? "SiegAnzeige=SP" : "SiegAnzeige=MENGE");
  for (int n = 1; n <= 6; ++n) {
    l.push_back("#PLR" + std::to_string(n));
    l.push_back(oneLine(s.Players[n].Name));
  }
  l.push_back("#TITEL");
  l.push_back(oneLine(s.GameInfo.Title));
  l.push_back("#TEXT");
  l.push_back(oneLine(s.GameInfo.InfoLine));
  l.push_back("#LANGUAGE");
  l.push_back(oneLine(s.LanguageNames[0]));
  l.push_back("#HOTKEYS");
  // A hotkey of code 10 or 13 would break the line in two; oneLine makes it a blank, which reads
  // back as code 32.
  for (int i = 1; i <= 4; ++i) l.push_back(oneLine(CharOfCode(s.EventHotkeys[i])));
  l.push_back("#TIME");
  // The time and contrast values come from `boxes`, not from the state's own fields.
  l.push_back(jaNein(boxes.ShowGameTime != 0));
  l.push_back(jaNein(boxes.ShowPlayerTime != 0));
  l.push_back("#CONTRAST");
  l.push_back(std::to_string(boxes.RedGreen));
  return l;
}

bool WriteSettingsFile(const std::string& path, const GameState& s,
                       const SettingsBoxValues& boxes) {
  return WriteTextLines(path, SettingsLines(s, boxes));
}

void RestoreSettingsDefaults(GameState& s, SettingsBoxes& boxes) {
  s.LastSixVisible = Yes;
  s.WinnerDetection = Yes;
  s.BarbarianWindowEnabled = Yes;
  boxes.SetBox(SettingsBox::LastSix, 1);
  boxes.SetBox(SettingsBox::Sieger, 1);
  boxes.SetBox(SettingsBox::Barbarians, 1);
  boxes.SetBox(SettingsBox::HGAuto, 1);
  // The settings file has no line for the target, so it is still 10 after a read.
  s.VictoryTarget = 10;
  s.AutoBackground = 1;
  s.BackgroundSet = BackgroundBase;
  s.StandingsView = StandingsViewCounts;
}

bool ApplySettingsLines(const std::vector<std::string>& lines, GameState& s, SettingsBoxes& boxes) {
  return Reader(lines, s, boxes).run();
}

bool ReadSettingsFile(const std::string& path, GameState& s, SettingsBoxes& boxes) {
  // Must run before the lines are applied: a file that cannot be read then leaves the defaults in
  // place, and a switch absent from the file keeps its default. Names, texts and hotkeys are not
  // reset here.
  RestoreSettingsDefaults(s, boxes);
  const auto lines = ReadTextLines(path);
  if (!lines) return false;
  return ApplySettingsLines(*lines, s, boxes);
}

// The stored set counts while the automatic choice is off; otherwise the base set is given,
// whatever the HG line said.
std::int16_t SettingsBackgroundSet(const GameState& s) {
  return s.AutoBackground == 0 ? s.BackgroundSet : BackgroundBase;
}

}  // namespace kolva
