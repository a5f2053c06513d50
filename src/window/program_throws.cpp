// Throws: recording, undo, the barbarian attack, the dice chart and the dice entry.
#include "display/barbarian_table.h"
#include "display/dice_chart.h"
#include "forms/image_list.h"
#include "record/throws.h"
#include "window/f11_barbarians.h"
#include "window/f1_main_window.h"
#include "window/f7_dice_entry.h"
#include "window/program.h"

namespace kolva {

// Common end of the dice throws made by menu and mouse. Whether or not the throw is recorded, the
// dice entry is hidden; the main window is enabled again unless an attack has to be confirmed
// first.
void Program::RecordThrow() {
  const RecordThrowResult r = kolva::RecordThrow(m_state);
  if (r.recorded) {
    const ImageList& dice = ImageList::of(ImageListId::W);
    // Picture number 0 means no new picture for that die, so the old one stays.
    for (std::size_t i = 0; i < 3; ++i)
      if (r.dicePictures[i] != 0) f1->picWurfel[i]->setPicture(dice.picture(r.dicePictures[i]));
    DrawDiceStatistics();
    if (r.barbarianAttack)
      ShowBarbarianAttack();  // the main window stays as it is until the attack's OK
    else
      f1->setFormEnabled(true);
  } else {
    f1->setFormEnabled(true);
  }
  // The turn time was set to 0 with the record.
  f7->hide();
}

void Program::UndoLastThrow() {
  kolva::UndoLastThrow(m_state);
  DrawDiceStatistics();
}

void Program::mnuExtraDelLastW_Click() {
  const MsgAnswer a = m_platform.messageBoxes().show(m_state.text(106), std::string(),
                                                     MsgButtons::YesNo, MsgIcon::None);
  // Any answer but No removes the throw.
  if (a != MsgAnswer::No) UndoLastThrow();
}

void Program::ShowBarbarianAttack() {
  f11->show();
  f11->raise();
  f11->activateWindow();
  // The picture's current width is passed in, because the table's separator is drawn to fit it.
  DrawBarbarianTable(m_state, f11->picShowPlayers->canvas(), f11->picShowPlayers->width());
}

// The drawing function also reports whether the line of the last throws is wanted, and that result
// decides if picInfoLine is visible.
void Program::DrawDiceStatistics() {
  const bool lastSix =
      kolva::DrawDiceStatistics(m_state, f1->picW->canvas(), f1->picInfoLine->canvas(),
                                m_platform.services().decimalSeparator());
  f1->picInfoLine->setVisible(lastSix);
}

// OK starts disabled, and the event row appears for every game type except the base game.
void Program::OpenDiceEntry(int presetBlackDie) {
  const DiceEntryChange c = StartDiceEntry(m_state, presetBlackDie);
  f7->showChosen(c.chosenPictures);
  f7->cmdOK->setEnabled(false);
  f7->showEventRow(m_state.GameType != GameTypeBase);
  f7->show();
  f7->activateWindow();
  f7->setFocus();
  f1->setFormEnabled(false);
}

void Program::mnuExtraAutoDice_Click() {
  Services& system = m_platform.services();
  // Three separate statements fix the order of the random numbers; C++ does not fix the order in
  // which call arguments are evaluated.
  const double black = system.random();
  const double red = system.random();
  const double event = system.random();
  DrawMenuThrow(m_state, black, red, event);
  RecordThrow();
}

// Button 1 opens the entry without a preset die, button 2 throws and records at once, and other
// buttons do nothing.
void Program::picWurfel_MouseUp(int button) {
  if (button == 1) {
    OpenDiceEntry(0);
  } else if (button == 2) {
    Services& system = m_platform.services();
    const double black = system.random();
    const double red = system.random();
    const double event = system.random();
    DrawMouseThrow(m_state, black, red, event);
    RecordThrow();
  }
}

}  // namespace kolva
