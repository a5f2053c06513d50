// F20, the new-game dialog: game type, marks, victory target, players, title and information.
#include "window/f20_new_game.h"

#include <QAction>
#include <algorithm>

#include "forms/image_list.h"
#include "forms/twips.h"
#include "record/new_game.h"
#include "record/saved_game.h"
#include "window/f1_main_window.h"
#include "window/f8_settings.h"
#include "window/game_info_frame.h"
#include "window/program.h"

namespace kolva {
namespace {

// Gathers the settings of a new game and, on Start, turns them into the running game. Until then
// the controls themselves hold the choice: the plus and minus buttons change only the dialog.
// cmdStart_Click reads all of them into a NewGameChoice, applies it to the game state and then
// brings the main window into line with that state. Start and Cancel both end by enabling the main
// window and hiding the dialog, which is not destroyed.
constexpr int PictureBaseGame = 1;
constexpr int PictureStaedteRitter = 2;
constexpr int PictureSeefahrer = 3;
constexpr int PictureFiveOrSix = 4;
constexpr int PictureScenario = 5;

QPixmap gameTypePicture(int n) { return ImageList::of(ImageListId::GameType).picture(n); }

QFont windowFont() {
  QFont f("Verdana");
  f.setPointSizeF(8.25);
  return f;
}

// The button gets its own font, so it does not take on the 8.25 points of the dialog.
CommandButton* spinButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new CommandButton(parent);
  b->setObjectName(name);
  b->setCaption(caption);
  QFont f("Verdana");
  f.setPointSizeF(12);
  f.setBold(true);
  b->setFont(f);
  return b;
}

// The box is read-only, so its number changes only through the code behind the plus and minus
// buttons and the option handlers. That keeps numberIn from meeting typed text.
TextBox* numberBox(QWidget* parent, const QString& name, const QString& value) {
  auto* t = new TextBox(parent);
  t->setObjectName(name);
  t->setReadOnly(true);
  t->setAlignment(Qt::AlignCenter);
  t->setText(value);
  return t;
}

// The parent owns the new control, so the pointers kept in F20 must not be deleted by hand.
template <typename T>
T* control(QWidget* parent, const QString& name) {
  auto* c = new T(parent);
  c->setObjectName(name);
  return c;
}

// Text that is not a number would give 0 rather than an error.
int numberIn(const TextBox* box) { return box->text().trimmed().toInt(); }

}  // namespace

// The main window is the parent of this dialog, so program.f1 must exist before F20 is
// constructed.
F20::F20(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F20");
  setFont(windowFont());
  buildGameType();
  buildPlayers();
  buildInfo();
  // The tops are 210, 990, 1770 and 2550. From top to bottom the pictures stand for the game type,
  // the Seefahrer box, the scenario box and a game of five or six players.
  for (int k = 0; k < 4; ++k) {
    auto* p = control<PictureArea>(this, QStringLiteral("picGameStatus_%1").arg(k));
    placeTwips(p, 4650, 210 + 780 * k, 720, 720);
    picGameStatus[static_cast<std::size_t>(k)] = p;
  }
  cmdStart = control<CommandButton>(this, "cmdStart");
  placeTwips(cmdStart, 4200, 5550, 1515, 375);
  cmdStart->onClick = [this] { cmdStart_Click(); };
  cmdCancel = control<CommandButton>(this, "cmdCancel");
  placeTwips(cmdCancel, 4200, 6000, 1515, 375);
  cmdCancel->onClick = [this] { cmdCancel_Click(); };
  // Enter is not Start: a name typed and confirmed must not start a game.
  setCancelButton(cmdCancel);
}

void F20::buildGameType() {
  fraA = control<Frame>(this, "fraA");
  placeTwips(fraA, 30, 30, 3975, 2325);
  optA = control<OptionButton>(fraA, "optA");
  placeTwips(optA, 120, 360, 2295, 255);
  optA->onClick = [this] { optA_Click(); };
  optB = control<OptionButton>(fraA, "optB");
  placeTwips(optB, 150, 720, 3255, 255);
  optB->onClick = [this] { optB_Click(); };
  chkSee = control<CheckBox>(fraA, "chkSee");
  placeTwips(chkSee, 120, 1170, 3135, 255);
  chkSee->onClick = [this] { chkSee_Click(); };
  chkSzen = control<CheckBox>(fraA, "chkSzen");
  placeTwips(chkSzen, 120, 1500, 3135, 255);
  chkSzen->onClick = [this] { chkSzen_Click(); };
  lblSiegbed = control<Label>(fraA, "lblSiegbed");
  placeTwips(lblSiegbed, 150, 1950, 1845, 285);
  // Index 0 is minus and index 1 is plus, here and in cmdB; the click handlers rely on it.
  cmdA[0] = spinButton(fraA, "cmdA_0", "-");
  placeTwips(cmdA[0], 2100, 1920, 285, 255);
  cmdA[0]->onClick = [this] { cmdA_Click(0); };
  // A starting value only, replaced by the proposed target when ApplyGameTypeChoice runs.
  txtneuSPBed = numberBox(fraA, "txtneuSPBed", "10");
  placeTwips(txtneuSPBed, 2490, 1890, 435, 285);
  cmdA[1] = spinButton(fraA, "cmdA_1", "+");
  placeTwips(cmdA[1], 3000, 1920, 285, 255);
  cmdA[1]->onClick = [this] { cmdA_Click(1); };
}

void F20::buildPlayers() {
  fraSetPlayers = control<Frame>(this, "fraSetPlayers");
  placeTwips(fraSetPlayers, 30, 2460, 3975, 2865);
  lblB = control<Label>(fraSetPlayers, "lblB");
  placeTwips(lblB, 120, 360, 1935, 255);
  cmdB[0] = spinButton(fraSetPlayers, "cmdB_0", "-");
  placeTwips(cmdB[0], 2070, 330, 285, 255);
  cmdB[0]->onClick = [this] { cmdB_Click(0); };
  txtNOP = numberBox(fraSetPlayers, "txtNOP", "4");
  placeTwips(txtNOP, 2460, 300, 435, 285);
  cmdB[1] = spinButton(fraSetPlayers, "cmdB_1", "+");
  placeTwips(cmdB[1], 3000, 330, 285, 255);
  cmdB[1]->onClick = [this] { cmdB_Click(1); };
  // All six rows are built once, 330 twips apart, and ShowPlayerNameFields decides which are seen.
  // The last box ends at 2625, inside the 2865 of the frame.
  for (int k = 0; k < 6; ++k) {
    auto* l = control<Label>(fraSetPlayers, QStringLiteral("lblSpieler_%1").arg(k));
    placeTwips(l, 150, 750 + 330 * k, 1005, 255);
    lblSpieler[static_cast<std::size_t>(k)] = l;
    auto* t = control<TextBox>(fraSetPlayers, QStringLiteral("txtSpielername_%1").arg(k));
    placeTwips(t, 1290, 690 + 330 * k, 1095, 285);
    txtSpielername[static_cast<std::size_t>(k)] = t;
  }
}

void F20::buildInfo() {
  // The helper builds the controls under this dialog; the pointers are kept because cmdStart_Click
  // reads the title and the information from them.
  const GameInfoFrame info = BuildGameInfoFrame(this, 30, 5430);
  fraSpielInfo = info.fraSpielInfo;
  lblC = info.lblC;
  txtSpieltitel = info.txtSpieltitel;
  lblD = info.lblD;
  txtSpielinfo = info.txtSpielinfo;
}

// All rows are hidden first and the first n shown again, so going from 5 to 4 players removes the
// fifth row. A hidden box keeps its text, which comes back with its row. Above 6 the number is
// shown as given, but the loop stops at the sixth row.
void F20::ShowPlayerNameFields(int n) {
  txtNOP->setText(QString::number(n));
  for (int k = 0; k < 6; ++k) {
    lblSpieler[static_cast<std::size_t>(k)]->hide();
    txtSpielername[static_cast<std::size_t>(k)]->hide();
  }
  for (int k = 0; k < std::min(n, 6); ++k) {
    lblSpieler[static_cast<std::size_t>(k)]->show();
    txtSpielername[static_cast<std::size_t>(k)]->show();
  }
  // An empty pixmap takes the picture away again when the number falls below five.
  picGameStatus[3]->setPicture(n >= 5 ? gameTypePicture(PictureFiveOrSix) : QPixmap());
}

// Besides the pictures this sets the victory target to the one proposed for the game type,
// replacing whatever the box showed, including a target set with plus and minus.
void F20::ApplyGameTypeChoice() {
  if (optA->value()) {
    picGameStatus[0]->setPicture(gameTypePicture(PictureBaseGame));
    txtneuSPBed->setText(QString::number(ProposedVictoryTarget(GameTypeBase)));
  }
  if (optB->value()) {
    picGameStatus[0]->setPicture(gameTypePicture(PictureStaedteRitter));
    txtneuSPBed->setText(QString::number(ProposedVictoryTarget(GameTypeStaedteRitter)));
  }
  picGameStatus[1]->setPicture(chkSee->value() == 1 ? gameTypePicture(PictureSeefahrer)
                                                    : QPixmap());
  picGameStatus[2]->setPicture(chkSzen->value() == 1 ? gameTypePicture(PictureScenario)
                                                     : QPixmap());
}

// The target stays within 2..99: plus at 99 and minus at 2 leave it as it is.
void F20::cmdA_Click(int Index) {
  int t = numberIn(txtneuSPBed);
  if (Index == 1) t = std::min(t + 1, 99);
  if (Index == 0) t = std::max(t - 1, 2);
  txtneuSPBed->setText(QString::number(t));
}

// The same for 2..6 players; from 4, plus gives 5, which brings up the fifth name row and the
// picture for larger games.
void F20::cmdB_Click(int Index) {
  int c = numberIn(txtNOP);
  if (Index == 1) c = std::min(c + 1, 6);
  if (Index == 0) c = std::max(c - 1, 2);
  txtNOP->setText(QString::number(c));
  ShowPlayerNameFields(c);
}

void F20::cmdStart_Click() {
  GameState& s = m_program.state();
  F1& f1 = *m_program.f1;
  NewGameChoice choice;
  choice.PlayerCount = numberIn(txtNOP);
  if (optA->value()) choice.GameType = GameTypeBase;
  if (optB->value()) choice.GameType = GameTypeStaedteRitter;
  // All six names are copied, those of hidden rows too; PlayerCount goes along to tell how many
  // play.
  for (std::size_t k = 0; k < 6; ++k) choice.Names[k] = txtSpielername[k]->textUtf8();
  choice.VictoryTarget = numberIn(txtneuSPBed);
  choice.SeefahrerGame = static_cast<std::int16_t>(chkSee->value());
  choice.ScenarioGame = static_cast<std::int16_t>(chkSzen->value());
  choice.GameInfo = {txtSpieltitel->textUtf8(), txtSpielinfo->textUtf8()};
  // From here on the state is read, no longer the dialog, so this call has to come before
  // everything that depends on the game type.
  ApplyNewGameChoice(s, choice);

  // The event die and blank dice; these read only the game type just set.
  f1.picWurfel[2]->setVisible(s.GameType != GameTypeBase);
  const ImageList& dice = ImageList::of(ImageListId::W);
  // Removes the last throw of the previous game from the main window.
  f1.picWurfel[0]->setPicture(dice.picture(18));
  f1.picWurfel[1]->setPicture(dice.picture(17));
  f1.picWurfel[2]->setPicture(dice.picture(19));
  if (s.AutoBackground == 1) {
    // The list's change handler may load the set already; the set is loaded here in any case.
    const std::int16_t set = AutomaticBackgroundSet(s.GameType, s.SeefahrerGame);
    // A 0 means that no set was proposed; the stored BackgroundSet is then loaded again. The set
    // names start at text 66, so set 3 is text 68.
    if (set != 0) {
      m_program.f8->cmbHG->setText(s.text(66 + set - 1));
      // Assigned after the list has changed, so that this value stands whatever the change handler
      // did.
      s.BackgroundSet = set;
    }
    // A missing picture does not stop the new game.
    m_program.LoadBackgroundSet(s.BackgroundSet);
  }
  StartNewGamePlayersAndClock(s);
  f1.mnuExtraClock->setText(QString::fromStdString(s.text(111)));
  // Enabled before the dialog hides, so that the main window already takes input when the focus
  // returns to it.
  f1.setFormEnabled(true);
  hide();
  // Drawing waits until the state holds the new players and counters, and the points are computed
  // before the panels are drawn for the last time.
  m_program.ShowPlayerPanels();
  m_program.DrawDiceStatistics();
  m_program.ComputeVictoryPoints();
  m_program.DrawPlayerPanels();
}

// Leaves the game state untouched, so the running game goes on as it was. The controls are not
// reset here.
void F20::cmdCancel_Click() {
  m_program.f1->setFormEnabled(true);
  hide();
}

}  // namespace kolva
