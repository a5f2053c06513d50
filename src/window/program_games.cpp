// Saved games, the new game and the game information window.
#include <QAction>

#include "forms/platform.h"
#include "record/language_file.h"
#include "record/saved_game.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f6_game_info.h"
#include "window/program.h"

namespace kolva {
namespace {

// A damaged file or a failed save must not pass unnoticed; these two have no language text, so
// they speak both languages.
const std::string LoadFailedText =
    "Die Datei konnte nicht gelesen werden. Das Spiel bleibt, wie es war.\n\n"
    "The file could not be read. The game stays as it was.";
// WriteSavedGame reports only true or false, so this one text has to cover every reason for a
// failed save.
const std::string SaveFailedText =
    "Das Spiel konnte nicht gespeichert werden. Eine vorhandene Datei bleibt, wie sie war.\n\n"
    "The game could not be saved. An existing file stays as it was.";

}  // namespace

// The request is f1's own cmdLS, taken by reference, so filter, folder and title stay in it after
// the call. A cancelled dialog returns before fileName is touched and nothing is loaded.
void Program::mnuFileLoad_Click() {
  FileDialogRequest& dialog = f1->cmdLS;
  dialog.filter = m_state.text(109) + " (*.kvr)|*.kvr|" + m_state.text(110) + " (*.*)|*.*";
  dialog.initialFolder = m_platform.services().programFolder();
  dialog.title = PlainCaption(m_state.text(3));
  const auto chosen = m_platform.fileDialogs().open(dialog);
  if (!chosen) return;
  dialog.fileName = *chosen;
  LoadGame(*chosen);
}

void Program::mnuFileSaveAs_Click() {
  FileDialogRequest& dialog = f1->cmdLS;
  dialog.filter = m_state.text(109) + " (*.kvr)|*.kvr";
  dialog.initialFolder = m_platform.services().programFolder();
  dialog.title = PlainCaption(m_state.text(4));
  const auto chosen = m_platform.fileDialogs().save(dialog);
  if (!chosen) return;
  dialog.fileName = *chosen;
  SaveGame(*chosen);
}

// Every return of false comes before ApplySavedGame, so a refused file leaves the running game
// alone. An empty path and a file that is not there are refused without a message; the other
// refusals show one.
bool Program::LoadGame(const std::string& path) {
  if (path.empty()) return false;
  MessageBoxes& boxes = m_platform.messageBoxes();
  const SavedGameRead read = ReadSavedGame(path);
  if (read.status == SavedGameStatus::NoFile) return false;
  if (read.status == SavedGameStatus::NotASavedGame) {
    boxes.show(m_state.text(102), m_state.text(103), MsgButtons::OK, MsgIcon::Critical);
    return false;
  }
  // An old version brings only a notice. The load goes on if the status is Read, and a damaged old
  // file shows this notice first and then LoadFailedText.
  if (IsOldFileVersion(read.fileVersion))
    boxes.show(m_state.text(104), m_state.text(105), MsgButtons::OK, MsgIcon::Critical);
  if (read.status != SavedGameStatus::Read) {
    boxes.show(LoadFailedText, "", MsgButtons::OK, MsgIcon::Critical);
    return false;
  }
  // A missing background picture stops neither the rest of the load nor the redraws.
  ApplySavedGame(m_state, read.game, [this](std::int16_t set) { LoadBackgroundSet(set); });
  // The third die picture is hidden for one game type and shown for the other. Any further type
  // leaves its visibility as it was.
  if (m_state.GameType == GameTypeBase) f1->picWurfel[2]->hide();
  if (m_state.GameType == GameTypeStaedteRitter) f1->picWurfel[2]->show();
  ShowPlayerPanels();
  ComputeVictoryPoints();
  DrawPlayerPanels();
  DrawDiceStatistics();
  return true;
}

// True means that WriteSavedGame reported success. An empty path gives false without a message, as
// in LoadGame.
bool Program::SaveGame(const std::string& path) {
  if (path.empty()) return false;
  if (WriteSavedGame(m_state, path)) return true;
  m_platform.messageBoxes().show(SaveFailedText, "", MsgButtons::OK, MsgIcon::Critical);
  return false;
}

// Fills f20 from the current state and disables the main window while the dialog is open. Nothing
// in m_state changes here.
void Program::mnuGameNew_Click() {
  F20& d = *f20;
  d.txtSpieltitel->setText(m_platform.services().today());
  d.txtSpielinfo->setText(std::string("Kolva Assistent"));
  d.show();
  d.raise();
  d.activateWindow();
  // Fields count from 0 and players from 1, so field 0 shows Players[1] and field 5 shows
  // Players[6]. Cursor position 0 makes a name longer than its field show its beginning.
  for (int k = 0; k < 6; ++k) {
    d.txtSpielername[static_cast<std::size_t>(k)]->setText(m_state.Players[k + 1].Name);
    d.txtSpielername[static_cast<std::size_t>(k)]->setCursorPosition(0);
  }
  f1->setFormEnabled(false);
  d.ShowPlayerNameFields(m_state.PlayerCount);
}

void Program::mnuGameInfo_Click() { f6->ShowGameInfo(); }

}  // namespace kolva
