// The frame of a game's title and information line, which the new-game dialog and the game
// information window both show.
#pragma once

#include <QWidget>

#include "forms/frame.h"
#include "forms/label.h"
#include "forms/text_box.h"

namespace kolva {

struct GameInfoFrame {
  Frame* fraSpielInfo = nullptr;
  Label* lblC = nullptr;
  TextBox* txtSpieltitel = nullptr;
  Label* lblD = nullptr;
  TextBox* txtSpielinfo = nullptr;
};

// Builds the frame with its two labels and text boxes at their places, its top left corner at
// (leftTwips, topTwips) of `parent`.
GameInfoFrame BuildGameInfoFrame(QWidget* parent, int leftTwips, int topTwips);

}  // namespace kolva
