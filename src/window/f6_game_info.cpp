// F6, the game information window: a summary of the running game, its title and information.
#include "window/f6_game_info.h"

#include "forms/image_list.h"
#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/game_info_frame.h"
#include "window/program.h"

namespace kolva {
namespace {

// Presents the running game as a text summary and pictures, and lets its title and information
// line be edited. ShowGameInfo copies the game state into the controls and disables the main
// window. Edits then stay in the two boxes until cmdOK_Click writes them back, enables the main
// window and hides this one.
QPixmap gameTypePicture(int n) { return ImageList::of(ImageListId::GameType).picture(n); }

// The parent widget owns the new control and deletes it with itself, so callers keep plain
// pointers.
template <typename T>
T* control(QWidget* parent, const QString& name) {
  auto* c = new T(parent);
  c->setObjectName(name);
  return c;
}

QString text(const GameState& s, int n) { return QString::fromStdString(s.text(n)); }

}  // namespace

F6::F6(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F6");
  QFont f("Verdana");
  f.setPointSizeF(8.25);
  setFont(f);

  const GameInfoFrame info = BuildGameInfoFrame(this, 120, 120);
  fraSpielInfo = info.fraSpielInfo;
  lblC = info.lblC;
  txtSpieltitel = info.txtSpieltitel;
  lblD = info.lblD;
  txtSpielinfo = info.txtSpielinfo;

  fraSpielart = control<Frame>(this, "fraSpielart");
  placeTwips(fraSpielart, 150, 1230, 3945, 1965);
  lblGameInfo = control<Label>(fraSpielart, "lblGameInfo");
  placeTwips(lblGameInfo, 120, 240, 3735, 1605);
  // Top alignment keeps the first line in place while the summary varies between three and five
  // entries.
  lblGameInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  for (int k = 0; k < 4; ++k) {
    auto* p = control<PictureArea>(this, QStringLiteral("picGameStatus_%1").arg(k));
    placeTwips(p, 4260, 150 + 780 * k, 720, 720);
    picGameStatus[static_cast<std::size_t>(k)] = p;
  }
  cmdOK = control<CommandButton>(this, "cmdOK");
  cmdOK->setCaption(QStringLiteral("OK"));
  placeTwips(cmdOK, 1770, 3390, 1755, 375);
  cmdOK->onClick = [this] { cmdOK_Click(); };
  setDefaultButton(cmdOK);
}

// The type, player count and target are always present; the other two lines depend on their flags.
// A base game for 4 with neither flag gives text 66, then "4" with text 16, then the target line.
QString F6::GameSummary(const GameState& s) {
  QString summary = text(s, s.GameType == GameTypeBase ? 66 : 67);
  summary += '\n' + QString::number(s.PlayerCount) + ' ' + text(s, 16);
  if (s.SeefahrerGame != 0) summary += '\n' + text(s, 68);
  if (s.ScenarioGame != 0) summary += '\n' + text(s, 69);
  summary += '\n' + text(s, 70) + ": " + QString::number(s.VictoryTarget) + ' ' + text(s, 71);
  return summary;
}

void F6::ShowGameInfo() {
  const GameState& s = m_program.state();
  m_program.f1->setFormEnabled(false);
  lblGameInfo->setCaption(GameSummary(s));
  picGameStatus[0]->setPicture(gameTypePicture(s.GameType == GameTypeBase ? 1 : 2));
  // Each slot has a fixed meaning, so a condition that fails leaves a gap instead of moving the
  // others up. The empty pixmap clears what an earlier opening of this same window may have left
  // there.
  picGameStatus[3]->setPicture(s.PlayerCount >= 5 ? gameTypePicture(4) : QPixmap());
  picGameStatus[1]->setPicture(s.SeefahrerGame != 0 ? gameTypePicture(3) : QPixmap());
  picGameStatus[2]->setPicture(s.ScenarioGame != 0 ? gameTypePicture(5) : QPixmap());
  txtSpieltitel->setText(s.GameInfo.Title);
  txtSpielinfo->setText(s.GameInfo.InfoLine);
  // Long texts show their beginning, as they are read.
  txtSpieltitel->setCursorPosition(0);
  txtSpielinfo->setCursorPosition(0);
  show();
  raise();
  activateWindow();
}

void F6::cmdOK_Click() {
  GameState& s = m_program.state();
  s.GameInfo.Title = txtSpieltitel->textUtf8();
  s.GameInfo.InfoLine = txtSpielinfo->textUtf8();
  m_program.f1->setFormEnabled(true);
  hide();
}

}  // namespace kolva
