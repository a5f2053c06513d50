// The settings file kolvaass.ini: its 39 lines as written at quit, and the start-up reader.
#pragma once

#include <string>
#include <vector>

#include "record/game_state.h"

namespace kolva {

constexpr const char* SettingsFileName = "kolvaass.ini";

// The check boxes of the settings dialog that the reader sets. On the window side setting a box
// to a new value runs its click handler, which may change options itself; the reader calls them
// at the points where the file's order demands it, so the window can keep that order.
enum class SettingsBox {
  LastSix,
  Sieger,
  Barbarians,
  HGAuto,
  ShowGameTime,
  ShowPlayerTime,
  RedGreen,
};

class SettingsBoxes {
 public:
  virtual ~SettingsBoxes() = default;
  virtual void SetBox(SettingsBox box, int value) = 0;
};

// Three lines of the file come from the dialog's check boxes rather than from the state.
struct SettingsBoxValues {
  int ShowGameTime = 1;
  int ShowPlayerTime = 1;
  int RedGreen = 1;
};

// The 39 lines in writing order. A CR or LF inside a value becomes a blank, so that a value can
// never shift the lines after it.
std::vector<std::string> SettingsLines(const GameState& s, const SettingsBoxValues& boxes);

// Writes the 39 lines through the safe writer, which replaces the old file only when complete.
bool WriteSettingsFile(const std::string& path, const GameState& s, const SettingsBoxValues& boxes);

// The reader's own defaults, in their order (check boxes included).
void RestoreSettingsDefaults(GameState& s, SettingsBoxes& boxes);

// Applies the lines to the state; true when every line was read without an error. After an
// error the values read before it stay.
bool ApplySettingsLines(const std::vector<std::string>& lines, GameState& s, SettingsBoxes& boxes);

// Defaults, then the file. False when the file is missing or an error ended the reading; then no
// picture set is to be loaded.
bool ReadSettingsFile(const std::string& path, GameState& s, SettingsBoxes& boxes);

// The set to load after a complete read: the stored one when chosen by hand, else the base game's.
std::int16_t SettingsBackgroundSet(const GameState& s);

// A hotkey as the file and the windows show it: one Windows-1252 character by its code.
int CodeOfFirstChar(const std::string& utf8);  // -1 for an empty text
std::string CharOfCode(int code);              // UTF-8; "?" outside 1..255

}  // namespace kolva
