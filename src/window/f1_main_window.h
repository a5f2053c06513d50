// F1, the main window: menus, toolbar, player panels, dice pictures, chart and game clock.
#pragma once

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <memory>

#include "forms/main_form.h"
#include "forms/picture_area.h"
#include "forms/platform.h"
#include "forms/twips_canvas.h"

namespace kolva {

class Program;

class F1 : public MainForm {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 9495;
  static constexpr int ClientHeightTwips = 8355;
  static constexpr int ToolbarButtons = 13;

  explicit F1(Program& program);

  // The menu bar, in menu order.
  QMenu* mnuFile = nullptr;
  QAction* mnuGameNew = nullptr;
  QAction* mnuFileLoad = nullptr;
  QAction* mnuFileSaveAs = nullptr;
  QAction* mnuGameInfo = nullptr;
  QAction* mnuFilePrint = nullptr;
  QAction* mnuGameEmpty = nullptr;
  QAction* mnuFileQuit = nullptr;
  QMenu* mnuExtra = nullptr;
  QAction* mnuExtraZS = nullptr;
  QAction* mnuSpecialLHS = nullptr;
  QAction* mnuExtraDelLastW = nullptr;
  QAction* mnuExtraClock = nullptr;
  QAction* mnuExtraLeer = nullptr;
  QAction* mnuExtraSettings = nullptr;
  QAction* mnuExtraLeer2 = nullptr;
  QAction* mnuExtraAutoDice = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuHelpKeys = nullptr;
  QAction* mnuHelpInfo = nullptr;

  QToolBar* tbrMenu = nullptr;
  // Toolbar button 1..13 (6 and 11 are separators); nullptr for any other index.
  QAction* tbrButton(int index) const;

  // The client area: the background picture under the controls, and the surface the clock
  // prints on.
  PictureArea* surface = nullptr;
  std::array<PictureArea*, 6> picSP{};
  std::array<PictureArea*, 3> picWurfel{};
  PictureArea* picW = nullptr;
  PictureArea* picInfoLine = nullptr;
  QTimer* timSpielzeit = nullptr;
  // The file dialog's settings between its uses.
  FileDialogRequest cmdLS;

  // The surface in twips of the client area.
  Canvas& surfaceCanvas() { return m_surfaceTwips; }

  void Form_KeyDown(int KeyCode, int Shift) override;
  void Form_KeyUp(int KeyCode, int Shift) override;

 protected:
  void Form_Unload() override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildControls();
  // Runs a command only while the window takes input.
  QAction* command(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                   void (Program::*handler)());

  Program& m_program;
  std::array<QAction*, ToolbarButtons + 1> m_buttons{};
  TwipsCanvas m_surfaceTwips;
};

}  // namespace kolva
