// F1, the main window: menus, toolbar, player panels, dice pictures, chart and game clock.
#include "window/f1_main_window.h"

#include <QMenuBar>

#include "forms/image_list.h"
#include "forms/key_codes.h"
#include "forms/twips.h"
#include "window/program.h"

namespace kolva {
namespace {

// Builds the main window and passes its menu, toolbar, panel, dice, timer and key events on to
// Program, which does the work. The constructor creates one surface first, and the toolbar,
// panels, dice and chart are then placed on it in twips from the fixed tables below. Menu,
// toolbar, panel and dice handlers ask formEnabled() at the moment of the event, so they do
// nothing while a dialog has switched the window off. The clock tick is passed on without that
// test, so it keeps arriving meanwhile.
struct ToolbarRow {
  int index;
  int picture;  // of imlToolbar
  const char* name;
};

// Buttons 6 and 11 are separators.
constexpr ToolbarRow ToolbarRows[] = {
    {1, 1, "tbrNew"},       {2, 2, "tbrLoad"},      {3, 3, "tbrSave"},       {4, 4, "tbrInfo"},
    {5, 5, "tbrPrint"},     {7, 6, "tbrStandings"}, {8, 7, "tbrTradeRoute"}, {9, 8, "tbrUndo"},
    {10, 9, "tbrSettings"}, {12, 10, "tbrKeys"},    {13, 11, "tbrAbout"}};

// Player panels: left, top in twips (panel i shows slot i + 1).
constexpr int PanelPlaces[6][2] = {{120, 540},   {120, 1500}, {3000, 540},
                                   {3000, 1500}, {5880, 540}, {5880, 1500}};
// Widths and places depend on each other: a panel at 120 ends at 2895, before the next column at
// 3000, and the last column ends at 8655, before the dice at 8820. In height, 540 plus 855 ends at
// 1395, before the second row at 1500.
constexpr int PanelWidth = 2775;
constexpr int PanelHeight = 855;

// The dice pictures stand in a column right of the panels.
constexpr int DiceLeft = 8820;
// The tops lie 540 apart for dice of 495, which leaves a gap of 45 twips; the first top is also
// the lower edge of the toolbar.
constexpr int DiceTops[3] = {540, 1080, 1620};
constexpr int DiceSize = 495;

}  // namespace

// The surface is created in the initialiser list because m_surfaceTwips needs its canvas. Members
// are initialised in the order of their declaration, so surface must stay declared before
// m_surfaceTwips.
F1::F1(Program& program)
    : surface(new PictureArea), m_program(program), m_surfaceTwips(surface->canvas()) {
  setObjectName("F1");
  setWindowTitle(QStringLiteral("Kolva Assistent"));
  surface->setObjectName("F1_surface");
  // The surface was created without a parent; from here on the window owns it, and with it the
  // controls that the build functions place on it.
  setCentralWidget(surface);
  buildMenus();
  buildToolbar();
  buildControls();
  setClientSizeTwips(ClientWidthTwips, ClientHeightTwips);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  timSpielzeit = new QTimer(this);
  timSpielzeit->setObjectName("timSpielzeit");
  timSpielzeit->setInterval(1000);
  connect(timSpielzeit, &QTimer::timeout, this, [this] { m_program.timSpielzeit_Timer(); });
  // The timer runs from construction on, but its first tick comes a second later at the earliest,
  // and only once the event loop is running.
  timSpielzeit->start();
}

// The handler is passed to RunCommand together with its name, built from the object name:
// mnuGameNew becomes mnuGameNew_Click. Both are captured by value, as the action fires long after
// this function has returned.
QAction* F1::command(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                     void (Program::*handler)()) {
  // Captions are read as UTF-8 because some hold umlauts. An ampersand marks the letter after it
  // as the access key.
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(name);
  if (!key.isEmpty()) a->setShortcut(key);
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, [this, handler, n = std::string(name) + "_Click"] {
    if (formEnabled()) m_program.RunCommand(n, handler);
  });
  return a;
}

// Entries appear in the order of these calls, so moving a call moves the menu entry. The
// separators are actions too and are kept and named like the commands.
void F1::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("F1_menuBar");
  mnuFile = bar->addMenu(QStringLiteral("&Spiel"));
  mnuFile->setObjectName("mnuFile");
  mnuGameNew = command(mnuFile, "mnuGameNew", "&Neues Spiel", QKeySequence("Ctrl+N"),
                       &Program::mnuGameNew_Click);
  mnuFileLoad = command(mnuFile, "mnuFileLoad", "Ö&ffnen...", QKeySequence("Ctrl+F"),
                        &Program::mnuFileLoad_Click);
  mnuFileSaveAs = command(mnuFile, "mnuFileSaveAs", "&Speichern unter...", QKeySequence("Ctrl+S"),
                          &Program::mnuFileSaveAs_Click);
  mnuGameInfo = command(mnuFile, "mnuGameInfo", "Spiel-&Info", QKeySequence("Ctrl+I"),
                        &Program::mnuGameInfo_Click);
  mnuFilePrint = command(mnuFile, "mnuFilePrint", "&Drucken...", QKeySequence("Ctrl+P"),
                         &Program::mnuFilePrint_Click);
  mnuGameEmpty = mnuFile->addSeparator();
  mnuGameEmpty->setObjectName("mnuGameEmpty");
  mnuFileQuit = command(mnuFile, "mnuFileQuit", "Programm b&eenden", QKeySequence("Ctrl+Q"),
                        &Program::mnuFileQuit_Click);

  mnuExtra = bar->addMenu(QStringLiteral("&Extra"));
  mnuExtra->setObjectName("mnuExtra");
  mnuExtraZS = command(mnuExtra, "mnuExtraZS", "Zwischens&tand anzeigen", QKeySequence("Ctrl+T"),
                       &Program::mnuExtraZS_Click);
  mnuSpecialLHS = command(mnuExtra, "mnuSpecialLHS", "&Handelsstraße freigeben",
                          QKeySequence("Ctrl+H"), &Program::mnuSpecialLHS_Click);
  mnuExtraDelLastW = command(mnuExtra, "mnuExtraDelLastW", "&Letzten Würfelwert rückgängig machen",
                             QKeySequence("Alt+Backspace"), &Program::mnuExtraDelLastW_Click);
  // This caption is only the first one; starting a new game sets it again from the text table.
  mnuExtraClock = command(mnuExtra, "mnuExtraClock", "&Uhr anhalten", QKeySequence("F7"),
                          &Program::mnuExtraClock_Click);
  mnuExtraLeer = mnuExtra->addSeparator();
  mnuExtraLeer->setObjectName("mnuExtraLeer");
  mnuExtraSettings = command(mnuExtra, "mnuExtraSettings", "&Einstellungen...", QKeySequence("F8"),
                             &Program::mnuExtraSettings_Click);
  mnuExtraLeer2 = mnuExtra->addSeparator();
  mnuExtraLeer2->setObjectName("mnuExtraLeer2");
  mnuExtraAutoDice = command(mnuExtra, "mnuExtraAutoDice", "Würfeln !", QKeySequence("F9"),
                             &Program::mnuExtraAutoDice_Click);

  mnuHelp = bar->addMenu(QStringLiteral("&?"));
  mnuHelp->setObjectName("mnuHelp");
  mnuHelpKeys = command(mnuHelp, "mnuHelpKeys", "Tastatur-Belegung", QKeySequence("F11"),
                        &Program::mnuHelpKeys_Click);
  mnuHelpInfo =
      command(mnuHelp, "mnuHelpInfo", "&Info", QKeySequence("F12"), &Program::mnuHelpInfo_Click);
}

void F1::buildToolbar() {
  // The toolbar lies inside the client area, as the panels' places count it.
  tbrMenu = new QToolBar(surface);
  tbrMenu->setObjectName("tbrMenu");
  tbrMenu->setMovable(false);
  tbrMenu->setFloatable(false);
  tbrMenu->setIconSize(QSize(24, 24));
  tbrMenu->setFocusPolicy(Qt::NoFocus);
  // The toolbar is a plain child of the surface, not docked in the window, so its place has to be
  // set by hand. Its 540 twips end where the first row of panels begins.
  tbrMenu->setGeometry(0, 0, toPixels(ClientWidthTwips), toPixels(540));
  const ImageList& pictures = ImageList::of(ImageListId::Toolbar);
  // row moves on only for real buttons, so button 7 takes row 5 and button 13 row 10. The index
  // field of the table is not looked at, so the rows must stay in button order, one for each
  // button that is not a separator.
  std::size_t row = 0;
  for (int i = 1; i <= ToolbarButtons; ++i) {
    if (i == 6 || i == 11) {
      m_buttons[i] = tbrMenu->addSeparator();
      m_buttons[i]->setObjectName(QStringLiteral("tbrMenu_%1").arg(i));
      continue;
    }
    const ToolbarRow& r = ToolbarRows[row++];
    QAction* a = tbrMenu->addAction(QIcon(pictures.picture(r.picture)), QString());
    a->setObjectName(QStringLiteral("tbrMenu_%1").arg(i));
    // The handler gets the button number with the separators counted, not the table row.
    connect(a, &QAction::triggered, this, [this, i] {
      if (formEnabled()) m_program.tbrMenu_ButtonClick(i);
    });
    m_buttons[i] = a;
  }
}

QAction* F1::tbrButton(int index) const {
  // Slot 0 of m_buttons exists only so that the numbers can start at 1; it is never filled.
  if (index < 1 || index > ToolbarButtons) return nullptr;
  return m_buttons[static_cast<std::size_t>(index)];
}

void F1::buildControls() {
  for (int i = 0; i < 6; ++i) {
    auto* p = new PictureArea(surface);
    p->setObjectName(QStringLiteral("picSP_%1").arg(i));
    placeTwips(p, PanelPlaces[i][0], PanelPlaces[i][1], PanelWidth, PanelHeight);
    // The panel number is passed on from 0, with the mouse button, so that Program can tell the
    // buttons apart.
    connect(p, &PictureArea::mouseUp, this, [this, i](int button, int, int, int) {
      if (formEnabled()) m_program.picSP_MouseUp(i, button);
    });
    picSP[static_cast<std::size_t>(i)] = p;
  }
  for (int i = 0; i < 3; ++i) {
    auto* p = new PictureArea(surface);
    p->setObjectName(QStringLiteral("picWurfel_%1").arg(i));
    placeTwips(p, DiceLeft, DiceTops[i], DiceSize, DiceSize);
    // The three dice act as one: the handler is not told which of them was hit.
    connect(p, &PictureArea::mouseUp, this, [this](int button, int, int, int) {
      if (formEnabled()) m_program.picWurfel_MouseUp(button);
    });
    picWurfel[static_cast<std::size_t>(i)] = p;
  }
  const ImageList& dice = ImageList::of(ImageListId::W);
  // The blank black, red and event dice, the same pictures that StartDiceEntry shows for dice not
  // yet chosen.
  picWurfel[0]->setPicture(dice.picture(18));
  picWurfel[1]->setPicture(dice.picture(17));
  picWurfel[2]->setPicture(dice.picture(19));

  // The chart ends at 6075 and the info line below it at 6555, so the lowest 1800 of the 8355
  // twips stay bare surface.
  picW = new PictureArea(surface);
  picW->setObjectName("picW");
  placeTwips(picW, 120, 2520, 9135, 3555);
  picInfoLine = new PictureArea(surface);
  picInfoLine->setObjectName("picInfoLine");
  placeTwips(picInfoLine, 120, 6240, 9135, 315);
}

void F1::Form_KeyDown(int KeyCode, int Shift) {
  // Alt+F4 closes the window like its close box where no window manager takes it first.
  if (KeyCode == KeyF1 + 3 && Shift == AltMask) close();
}

void F1::Form_KeyUp(int KeyCode, int Shift) { m_program.Form_KeyUp(KeyCode, Shift); }

void F1::Form_Unload() { m_program.Form_Unload(); }

}  // namespace kolva
