// The frame of a game's title and information line, which the new-game dialog and the game
// information window both show.
#include "window/game_info_frame.h"

#include "forms/twips.h"

namespace kolva {
namespace {

template <typename T>
T* control(QWidget* parent, const char* name) {
  auto* c = new T(parent);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

}  // namespace

GameInfoFrame BuildGameInfoFrame(QWidget* parent, int leftTwips, int topTwips) {
  GameInfoFrame f;
  f.fraSpielInfo = control<Frame>(parent, "fraSpielInfo");
  placeTwips(f.fraSpielInfo, leftTwips, topTwips, 3975, 1035);
  f.lblC = control<Label>(f.fraSpielInfo, "lblC");
  placeTwips(f.lblC, 180, 360, 945, 255);
  f.txtSpieltitel = control<TextBox>(f.fraSpielInfo, "txtSpieltitel");
  placeTwips(f.txtSpieltitel, 1290, 300, 2475, 285);
  f.lblD = control<Label>(f.fraSpielInfo, "lblD");
  placeTwips(f.lblD, 180, 690, 945, 255);
  f.txtSpielinfo = control<TextBox>(f.fraSpielInfo, "txtSpielinfo");
  placeTwips(f.txtSpielinfo, 1290, 630, 2475, 285);
  return f;
}

}  // namespace kolva
