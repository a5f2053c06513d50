// The program: creating the windows, the main window's load, the end of the program.
#include "window/program.h"

#include <QDir>

#include "display/f9_standings.h"
#include "forms/image_list.h"
#include "forms/twips.h"
#include "print/f10_print_dialog.h"
#include "record/scoring.h"
#include "record/settings_file.h"
#include "window/f11_barbarians.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "window/f8_settings.h"
#include "window/frm_pg.h"

namespace kolva {

// Creates the windows and brings state and controls to their starting values. F1 comes first
// because the other windows take it as their owner, and Form_Load needs all of them to exist.
// Form_Load sets defaults, lets LoadSettings replace them, copies the result into the dialogs,
// loads the language and pictures, and finally computes and draws the panels. Moving a default
// behind LoadSettings would overwrite what was loaded.
Program::Program(GameState& state, Platform& platform) : m_state(state), m_platform(platform) {
  f1 = std::make_unique<F1>(*this);
  // The dialogs are owned by the main window and go with it.
  f2 = new F2(*this);
  f3 = new F3(*this);
  f4 = new F4(*this);
  f5 = new F5(*this);
  f6 = new F6(*this);
  f7 = new F7(*this);
  f8 = new F8(*this);
  f9 = new F9(m_state, *f1);
  f10 = new F10(m_state, m_platform, *f1);
  f11 = new F11(*this);
  f20 = new F20(*this);
  pg = new FrmPG(*this);
}

// Defined here because the header only declares F1, and unique_ptr needs the complete type to
// delete it.
Program::~Program() = default;

void Program::start() {
  Form_Load();
  f1->show();
}

void Program::Form_Load() {
  GameState& s = m_state;
  Services& system = m_platform.services();
  s.DiceEntryStep = 0;
  // Indexed by the sum of two dice, in percent: 7 comes up in 6 of 36 throws, hence 16.7, and 2 in
  // 1 of 36, hence 2.8. Slots 0 and 1 stand for sums that cannot occur.
  const float expected[13] = {0,     0,     2.8f,  5.6f, 8.3f, 11.1f, 13.9f,
                              16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
  for (int i = 0; i <= 12; ++i) s.ExpectedPercent[static_cast<std::size_t>(i)] = expected[i];
  f1->setKeyPreview(true);
  f4->setKeyPreview(true);
  f7->setKeyPreview(true);
  // Relative file names resolve against the program's folder from here on, whatever folder the
  // program was started from.
  QDir::setCurrent(QString::fromStdString(system.programFolder()));
  system.seedRandomFromClock();
  // PlaceDialogs counts on this corner: it centres by size alone and does not add the main
  // window's position.
  f1->setLeftTopTwips(0, 0);

  s.AutoBackground = 1;
  s.BackgroundSet = BackgroundBase;
  s.StandingsView = StandingsViewCounts;
  s.SeefahrerGame = 0;
  s.ScenarioGame = 0;
  s.VictoryTarget = 10;
  f8->txtSieger->setText(QStringLiteral("10"));
  s.CreditsStep = 0;
  f8->cmbHG->addEntry(QStringLiteral("Basisspiel"));
  f8->cmbHG->addEntry(QStringLiteral("Städte & Ritter Erweiterung"));
  f8->cmbHG->addEntry(QStringLiteral("Seefahrer Erweiterung"));
  f8->cmbHG->setText(QStringLiteral("Basisspiel"));
  // Character codes of P, H, W and B in slots 1..4, the letters F8 starts with. Slot 0 is a
  // filler.
  s.EventHotkeys = {0, 80, 72, 87, 66};
  s.LanguageNames[0] = "Select";
  s.UiText[15] = "Please select a language / Bitte wählen Sie eine Sprache aus !";
  s.PlayerCount = 4;
  s.GameTimeVisible = Yes;
  s.PlayerTimeVisible = Yes;
  f8->cbxShowGameTime->setValue(1);
  f8->cbxShowPlayerTime->setValue(1);
  f8->cbxRedGreen->setValue(1);

  LoadSettings();

  // Runs after LoadSettings so that both windows show the loaded keys; code 80 becomes "P".
  for (int i = 0; i < 4; ++i) {
    const QString letter =
        QString::fromStdString(CharOfCode(s.EventHotkeys[static_cast<std::size_t>(i + 1)]));
    f7->lblHotkeyShow[static_cast<std::size_t>(i)]->setCaption(letter);
    f8->txtEWHotkey[static_cast<std::size_t>(i)]->setText(letter);
  }
  // All six records get their pieces, but only 1..4 become active. Form_KeyUp therefore ignores
  // plain F5 and F6 until those players are active.
  for (int n = 1; n <= 6; ++n) {
    PlayerRecord& p = s.Players[static_cast<std::size_t>(n)];
    GiveStartingPieces(p, 2, 0);
    p.Active = yesNo(n <= 4);
  }
  s.WinnerMode = No;
  s.GameType = GameTypeBase;
  s.ThrowHistory.fill(ThrowRecord{});
  f1->picWurfel[2]->hide();

  LoadLanguage();

  const ImageList& icons = ImageList::of(ImageListId::Icons);
  // Indexed by button number, so entry 0 is never read; button 3 gets icon 9.
  constexpr int ActionIcons[11] = {0, 1, 2, 9, 7, 8, 3, 4, 5, 6, 10};
  for (int k = 1; k <= 10; ++k)
    f4->cmdSP[static_cast<std::size_t>(k)]->setPicture(icons.picture(ActionIcons[k]));
  const ImageList& dice = ImageList::of(ImageListId::W);
  for (int i = 0; i < 6; ++i) {
    f7->picRW[static_cast<std::size_t>(i)]->setPicture(dice.picture(i + 1));
    f7->picSW[static_cast<std::size_t>(i)]->setPicture(dice.picture(i + 7));
  }
  for (int i = 0; i < 4; ++i)
    f7->picEW[static_cast<std::size_t>(i)]->setPicture(dice.picture(i + 13));
  PlaceDialogs();
  f1->cmdLS.fileName.clear();
  s.ClockRunning = No;
  s.ClockSeconds[ClockGame] = 0;
  s.ClockSeconds[ClockTurn] = 0;

  ComputeVictoryPoints();
  ShowPlayerPanels();
  DrawPlayerPanels();
  DrawDiceStatistics();
}

// Centres by half the difference in size: a main window 9000 twips wide and a dialog of 5490 give
// a left edge of 1755. A dialog larger than the main window gets a negative edge. F2 and the
// cutting tool are not placed here.
void Program::PlaceDialogs() {
  // Before the first show no window knows its frame; the frames of the main window and of the
  // dialogs are alike, so the sizes without them centre the same way.
  const int width = toTwips(f1->width());
  const int height = toTwips(f1->height());
  Form* dialogs[] = {f3, f4, f5, f6, f7, f8, f9, f10, f11, f20};
  for (Form* d : dialogs) {
    // Halves with the fraction dropped, negative ones toward zero.
    const int left = (width - toTwips(d->width())) / 2;
    const int top = (height - toTwips(d->height())) / 2;
    d->setLeftTopTwips(left, top);
  }
}

void Program::Form_Unload() { m_platform.services().endProgram(); }

void Program::mnuFileQuit_Click() { QuitAndSaveSettings(); }

}  // namespace kolva
