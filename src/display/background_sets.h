// The three background picture sets: their file words, their nine pictures and the choice rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kolva {

// Where a picture of a set goes.
enum class BackgroundTarget { MainWindow, Chart, Panel, LastSix };

struct BackgroundPicture {
  BackgroundTarget target;
  int panel;         // 0..5 for a panel, else -1
  std::string file;  // relative to the program's folder
};

// "basis", "sr" or "see" for sets 1, 2, 3; empty for any other number.
std::string BackgroundSetWord(int set);

// The nine pictures of a set in their loading order: the main window, the chart, the six
// panels, the last-six line. Empty for a number that names no set.
std::vector<BackgroundPicture> BackgroundSetPictures(int set);

// The set that follows the game: the "Seefahrer" mark gives set 3 whatever the game type,
// otherwise the base game set 1 and "Städte & Ritter" set 2; 0 for any other game type.
std::int16_t BackgroundSetForGame(std::int16_t gameType, std::int16_t seefahrerGame);

// The set a background list text names: the number of the entry it equals exactly, the later
// entry winning when two are equal; 0 when it equals none of the first three.
std::int16_t BackgroundSetOfChoice(const std::string& text,
                                   const std::vector<std::string>& entries);

}  // namespace kolva
