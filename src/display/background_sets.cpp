// The background picture sets and the rules that choose one.
#include "display/background_sets.h"

#include "record/game_state.h"

namespace kolva {

std::string BackgroundSetWord(int set) {
  switch (set) {
    case BackgroundBase:
      return "basis";
    case BackgroundStaedteRitter:
      return "sr";
    case BackgroundSeefahrer:
      return "see";
    default:
      return {};
  }
}

std::vector<BackgroundPicture> BackgroundSetPictures(int set) {
  const std::string word = BackgroundSetWord(set);
  // An unknown number yields an empty word, and stopping here keeps file names such as
  // "img/_back.jpg" out of the list.
  if (word.empty()) return {};
  const std::string stem = "img/" + word;
  std::vector<BackgroundPicture> pictures = {
      {BackgroundTarget::MainWindow, -1, stem + "_back.jpg"},
      {BackgroundTarget::Chart, -1, stem + "_picw.jpg"},
  };
  // Panels count from 0 in the record but from 1 in the file name: panel 0 of set 2 is
  // "img/sr_s1.jpg".
  for (int k = 0; k < 6; ++k)
    pictures.push_back({BackgroundTarget::Panel, k, stem + "_s" + std::to_string(k + 1) + ".jpg"});
  pictures.push_back({BackgroundTarget::LastSix, -1, stem + "_last6.jpg"});
  return pictures;
}

std::int16_t BackgroundSetForGame(std::int16_t gameType, std::int16_t seefahrerGame) {
  // A mark other than 0 or 1 passes none of these tests and gives 0, even when the game type is
  // known.
  if (seefahrerGame == 1) return BackgroundSeefahrer;
  if (seefahrerGame == 0 && gameType == GameTypeBase) return BackgroundBase;
  if (seefahrerGame == 0 && gameType == GameTypeStaedteRitter) return BackgroundStaedteRitter;
  return 0;
}

std::int16_t BackgroundSetOfChoice(const std::string& text,
                                   const std::vector<std::string>& entries) {
  std::int16_t set = 0;
  // The bound keeps the result within 1..3, the numbers BackgroundSetWord knows, and a shorter
  // list simply ends earlier.
  for (std::size_t i = 0; i < entries.size() && i < 3; ++i)
    if (text == entries[i]) set = static_cast<std::int16_t>(i + 1);
  return set;
}

}  // namespace kolva
