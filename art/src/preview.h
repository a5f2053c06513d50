// Proof pictures for people: the main window as the program will show it, and a contact sheet.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "picture_set.h"

namespace kolva {

struct ImageLists {
  QImage dice;      // imlW strip
  QImage icons;     // imlIcons strip
  QImage gameType;  // imlGameType strip
  QImage toolbar;   // imlToolbar strip
  QImage logo;
  QImage arrow;
  QImage winner;
};

// The set under sample panels, chart and texts drawn at the program's positions and colours.
QImage mainWindowProof(const PictureSet& set, const ImageLists& lists);
// Every picture side by side, small ones enlarged, on a neutral ground.
QImage contactSheet(const std::vector<PictureSet>& sets, const ImageLists& lists);

}  // namespace kolva
