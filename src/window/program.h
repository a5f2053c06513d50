// The program: the game state, the platform, every window, and the procedures across windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/platform.h"
#include "record/game_state.h"

namespace kolva {

class F1;
class F2;
class F3;
class F4;
class F5;
class F6;
class F7;
class F8;
class F9;
class F10;
class F11;
class F20;
class FrmPG;

class Program {
 public:
  // Creates every window, hidden; start() then runs the main window's load.
  Program(GameState& state, Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  GameState& state() { return m_state; }
  Platform& platform() { return m_platform; }

  // The main window's load event, then the main window is shown.
  void start();

  // The windows; the dialogs belong to the main window and live as long as it does.
  std::unique_ptr<F1> f1;
  F2* f2 = nullptr;
  F3* f3 = nullptr;
  F4* f4 = nullptr;
  F5* f5 = nullptr;
  F6* f6 = nullptr;
  F7* f7 = nullptr;
  F8* f8 = nullptr;
  F9* f9 = nullptr;
  F10* f10 = nullptr;
  F11* f11 = nullptr;
  F20* f20 = nullptr;
  FrmPG* pg = nullptr;

  // Every command the main window dispatches (menu item, toolbar button, key, panel click) is
  // reported here with its procedure's name and argument before it runs; tests listen.
  std::function<void(const std::string& procedure, int argument)> commandTrace;

  // Start-up and shutdown (program.cpp).
  void Form_Load();
  void Form_Unload();
  void mnuFileQuit_Click();
  // Step 24 of the load: the ten dialogs centred over the main window's start-up place.
  void PlaceDialogs();

  // Settings, language and background (program_settings.cpp).
  void LoadSettings();
  void QuitAndSaveSettings();
  void LoadLanguage();
  // The controls of the language table that the last load found no window to hold, as
  // "F4.cmdSP_3"; each is also reported as a warning. Empty when every text found its place.
  const std::vector<std::string>& textControlsNotFound() const { return m_textControlsNotFound; }
  bool LoadBackgroundSet(int set);
  void ApplyBackgroundChoice();
  void mnuExtraSettings_Click();

  // Throws (program_throws.cpp).
  void RecordThrow();
  void UndoLastThrow();
  void mnuExtraDelLastW_Click();
  void ShowBarbarianAttack();
  void DrawDiceStatistics();
  void OpenDiceEntry(int presetBlackDie);  // 0: empty
  void mnuExtraAutoDice_Click();
  void picWurfel_MouseUp(int button);

  // Scores (program_scoring.cpp).
  bool ComputeVictoryPoints();
  void ApplyPlayerAction();
  void mnuSpecialLHS_Click();
  void ShowPlayerPanels();
  bool DrawPlayerPanels();  // false when a panel picture is missing
  void ShowStandings();
  void mnuExtraZS_Click();
  void OpenActionMenu(int n);
  void OpenPlayerData(int n);

  // The main window's commands and clock (program_commands.cpp).
  void Form_KeyUp(int KeyCode, int Shift);
  void picSP_MouseUp(int Index, int Button);
  void tbrMenu_ButtonClick(int index);
  void timSpielzeit_Timer();
  void mnuExtraClock_Click();
  void ClampVictoryPoints();
  // Runs a command of the menu table, reporting it to commandTrace first.
  void RunCommand(const std::string& name, void (Program::*handler)());

  // Saved games, new game and game information (program_games.cpp).
  void mnuFileLoad_Click();
  void mnuFileSaveAs_Click();
  bool LoadGame(const std::string& path);
  bool SaveGame(const std::string& path);
  void mnuGameNew_Click();
  void mnuGameInfo_Click();

  // Printing (program_print.cpp).
  void mnuFilePrint_Click();

  // Help texts and About (program_help.cpp).
  void mnuHelpKeys_Click();
  void mnuHelpInfo_Click();
  void ShowTextFile(const std::string& name);

 private:
  GameState& m_state;
  Platform& m_platform;
  // The main window's font size for the clock lines: its design size until the first time
  // value has been printed, then the size the clock leaves behind.
  double m_surfaceFontSize = 8.25;
  std::vector<std::string> m_textControlsNotFound;
};

}  // namespace kolva
