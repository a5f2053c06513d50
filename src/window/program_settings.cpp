// Settings, language and background set: the procedures across windows.
#include "forms/platform.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

void Program::LoadSettings() {
  // The reader's own defaults; reading the settings file comes with the settings reader.
  m_state.LastSixVisible = Yes;
  m_state.WinnerDetection = Yes;
  m_state.BarbarianWindowEnabled = Yes;
  m_state.AutoBackground = 1;
  m_state.BackgroundSet = BackgroundBase;
  m_state.VictoryTarget = 10;
  m_state.StandingsView = StandingsViewCounts;
}

void Program::QuitAndSaveSettings() {
  const MsgAnswer a = m_platform.messageBoxes().show(m_state.text(101), m_state.text(7),
                                                     MsgButtons::YesNo, MsgIcon::None);
  if (a != MsgAnswer::Yes) return;
  // Writing the settings file comes with the settings writer.
  f1->close();
}

void Program::LoadLanguage() {}

bool Program::LoadBackgroundSet(int set) {
  (void)set;
  return true;
}

void Program::ApplyBackgroundChoice() {}

void Program::mnuExtraSettings_Click() {}

}  // namespace kolva
