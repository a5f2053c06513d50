// F7, the dice entry dialog: the black, red and event die of a throw by mouse or keys.
#include "window/f7_dice_entry.h"

#include "forms/design_font.h"
#include "forms/image_list.h"
#include "forms/twips.h"
#include "record/throws.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

// Takes the dice of a throw by mouse or key and hands the finished throw to the program. Each pick
// goes with the shared GameState to DiceEntryFace or DiceEntryKeyUp, which return the pictures to
// show. applyOkRule then asks DiceEntryComplete about that same state, so the window holds
// pictures but no record of the choice. Cancel and the frame's close share one handler.
F7::F7(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F7");
  auto area = [this](const QString& name, int i, int left, int top, int size) {
    auto* p = new PictureArea(this);
    p->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    placeTwips(p, left, top, size, size);
    return p;
  };
  for (int i = 0; i < 6; ++i) {
    const auto n = static_cast<std::size_t>(i);
    picSW[n] = area("picSW", i, 120 + 600 * i, 120, 495);
    picRW[n] = area("picRW", i, 120 + 600 * i, 720, 495);
    // The face number is captured by value, since i no longer exists when the click arrives.
    connect(picSW[n], &PictureArea::mouseUp, this, [this, i] { picSW_MouseUp(i); });
    connect(picRW[n], &PictureArea::mouseUp, this, [this, i] { picRW_MouseUp(i); });
  }
  for (int i = 0; i < 4; ++i) {
    const auto n = static_cast<std::size_t>(i);
    picEW[n] = area("picEW", i, 120 + 600 * i, 1320, 495);
    connect(picEW[n], &PictureArea::mouseUp, this, [this, i] { picEW_MouseUp(i); });
    auto* l = new Label(this);
    l->setObjectName(QStringLiteral("lblHotkeyShow_%1").arg(i));
    placeTwips(l, 240 + 600 * i, 1920, 255, 255);
    l->setFont(verdana(9.75, true));
    l->setAlignment(Qt::AlignCenter);
    lblHotkeyShow[n] = l;
  }
  const QPixmap arrow = namedPicture("arrow", QSize(32, 32));
  const ImageList& dice = ImageList::of(ImageListId::W);
  const int rowTop[3] = {120, 720, 1320};
  // Listed in the order black, red, event like rowTop, so both arrays must be reordered together.
  const int blank[3] = {18, 17, 19};
  for (int i = 0; i < 3; ++i) {
    const auto n = static_cast<std::size_t>(i);
    picPfeil[n] = area("picPfeil", i, 3780, rowTop[i], 480);
    picPfeil[n]->setPicture(arrow);
    picGewurfelt[n] = area("picGewurfelt", i, 4440, rowTop[i], 495);
    picGewurfelt[n]->setPicture(dice.picture(blank[i]));
  }
  cmdNoOK = new CommandButton(this);
  cmdNoOK->setObjectName("cmdNoOK");
  placeTwips(cmdNoOK, 120, 2460, 1455, 375);
  cmdNoOK->onClick = [this] { cmdNoOK_Click(); };
  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  placeTwips(cmdOK, 3300, 2460, 1815, 375);
  cmdOK->onClick = [this] { cmdOK_Click(); };
  // applyOkRule runs only after input, so the button has to start out disabled here.
  cmdOK->setEnabled(false);
  // The dialog itself keeps the focus, so Enter is OK's and not that of a focused button.
  for (CommandButton* b : {cmdNoOK, cmdOK}) b->setFocusPolicy(Qt::TabFocus);
  setFocusPolicy(Qt::StrongFocus);
  setDefaultButton(cmdOK);
  setCancelButton(cmdNoOK);
}

// The second argument selects the die: 0 here, 1 for red and 2 for the event die. Index counts
// from 0, so a click on the third face passes 2.
void F7::picSW_MouseUp(int Index) {
  showChosen(DiceEntryFace(m_program.state(), 0, Index).chosenPictures);
  applyOkRule();
}

void F7::picRW_MouseUp(int Index) {
  showChosen(DiceEntryFace(m_program.state(), 1, Index).chosenPictures);
  applyOkRule();
}

void F7::picEW_MouseUp(int Index) {
  showChosen(DiceEntryFace(m_program.state(), 2, Index).chosenPictures);
  applyOkRule();
}

void F7::Form_KeyUp(int KeyCode, int Shift) {
  (void)Shift;
  const DiceEntryChange c = DiceEntryKeyUp(m_program.state(), KeyCode);
  showChosen(c.chosenPictures);
  // The last key's picture is set before the throw is recorded, and the OK rule comes afterwards
  // so that it judges the state recording leaves behind.
  if (c.recordNow) m_program.RecordThrow();
  applyOkRule();
}

void F7::cmdOK_Click() { m_program.RecordThrow(); }

void F7::cmdNoOK_Click() {
  // Puts the entry back to its first step, so a cancelled throw does not leave the next one
  // starting at a later die.
  m_program.state().DiceEntryStep = StepBlackDie;
  m_program.f1->setFormEnabled(true);
  hide();
}

void F7::Form_Unload() { cmdNoOK_Click(); }

// The array runs black, red, event: {0, 5, 0} changes only the red die's picture.
void F7::showChosen(const std::array<int, 3>& pictures) {
  const ImageList& dice = ImageList::of(ImageListId::W);
  for (std::size_t i = 0; i < 3; ++i)
    if (pictures[i] != 0) picGewurfelt[i]->setPicture(dice.picture(pictures[i]));
}

void F7::showEventRow(bool visible) {
  for (std::size_t i = 0; i < 4; ++i) {
    picEW[i]->setVisible(visible);
    lblHotkeyShow[i]->setVisible(visible);
  }
  // Index 2 is the event row because the constructor fills both arrays from top to bottom.
  picPfeil[2]->setVisible(visible);
  picGewurfelt[2]->setVisible(visible);
}

// Nothing calls this automatically when the state changes, so each handler that alters a die must
// call it afterwards.
void F7::applyOkRule() { cmdOK->setEnabled(DiceEntryComplete(m_program.state())); }

}  // namespace kolva
