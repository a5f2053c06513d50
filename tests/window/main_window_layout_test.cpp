// The main window's menu bar, toolbar, controls and timer as designed.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "forms/image_list.h"
#include "started_program.h"

namespace kolva {
namespace {

// Each test starts its own program and compares the live main window, reached through p.f1(), with
// values written out in the test. The tables are walked in order and by position, so a moved,
// renamed or missing menu entry fails just as a changed caption does. Counts and pointers that
// later lines rely on are checked with ASSERT, which ends the test before an index or a null
// pointer could be used wrongly. The other checks use EXPECT, so one run reports several
// differences.
TEST(MainWindowLayout, MenuBarInMenuOrderWithCaptionsAndShortcuts) {
  StartedProgram p(std::string(), false);
  F1& f1 = p.f1();
  struct Item {
    const char* name;
    const char* caption;  // empty for a separator
    const char* shortcut;
  };
  const std::vector<std::pair<std::pair<const char*, const char*>, std::vector<Item>>> menus = {
      {{"mnuFile", "&Spiel"},
       {{"mnuGameNew", "&Neues Spiel", "Ctrl+N"},
        {"mnuFileLoad", "Ö&ffnen...", "Ctrl+F"},
        {"mnuFileSaveAs", "&Speichern unter...", "Ctrl+S"},
        {"mnuGameInfo", "Spiel-&Info", "Ctrl+I"},
        {"mnuFilePrint", "&Drucken...", "Ctrl+P"},
        {"mnuGameEmpty", "", ""},
        {"mnuFileQuit", "Programm b&eenden", "Ctrl+Q"}}},
      {{"mnuExtra", "&Extra"},
       {{"mnuExtraZS", "Zwischens&tand anzeigen", "Ctrl+T"},
        {"mnuSpecialLHS", "&Handelsstraße freigeben", "Ctrl+H"},
        {"mnuExtraDelLastW", "&Letzten Würfelwert rückgängig machen", "Alt+Backspace"},
        {"mnuExtraClock", "&Uhr anhalten", "F7"},
        {"mnuExtraLeer", "", ""},
        {"mnuExtraSettings", "&Einstellungen...", "F8"},
        {"mnuExtraLeer2", "", ""},
        {"mnuExtraAutoDice", "Würfeln !", "F9"}}},
      {{"mnuHelp", "&?"},
       {{"mnuHelpKeys", "Tastatur-Belegung", "F11"}, {"mnuHelpInfo", "&Info", "F12"}}}};
  const QList<QAction*> titles = f1.menuBar()->actions();
  ASSERT_EQ(titles.size(), 3);
  for (int m = 0; m < 3; ++m) {
    QMenu* menu = titles[m]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), menus[m].first.first);
    EXPECT_EQ(menu->title(), QString::fromUtf8(menus[m].first.second));
    const QList<QAction*> items = menu->actions();
    // The row count must match before the loop below, because it uses the menu's own count to
    // index the expected rows.
    ASSERT_EQ(items.size(), static_cast<int>(menus[m].second.size())) << menus[m].first.first;
    for (int i = 0; i < items.size(); ++i) {
      const Item& want = menus[m].second[static_cast<std::size_t>(i)];
      EXPECT_EQ(items[i]->objectName(), want.name);
      // An empty caption has the terminating zero as its first character, which is how the table
      // marks a separator.
      EXPECT_EQ(items[i]->isSeparator(), *want.caption == 0) << want.name;
      if (*want.caption == 0) continue;
      EXPECT_EQ(items[i]->text(), QString::fromUtf8(want.caption)) << want.name;
      EXPECT_EQ(items[i]->shortcut(), QKeySequence(want.shortcut)) << want.name;
    }
  }
}

// Buttons are numbered from 1 while Qt's action list starts at 0, so button i must be action i -
// 1.
TEST(MainWindowLayout, ToolbarOfThirteenButtonsWithSeparatorsSixAndEleven) {
  StartedProgram p(std::string(), false);
  F1& f1 = p.f1();
  EXPECT_EQ(f1.tbrMenu->objectName(), "tbrMenu");
  EXPECT_EQ(f1.tbrMenu->actions().size(), 13);
  const ImageList& pictures = ImageList::of(ImageListId::Toolbar);
  int picture = 0;
  for (int i = 1; i <= 13; ++i) {
    QAction* b = f1.tbrButton(i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b, f1.tbrMenu->actions()[i - 1]);
    EXPECT_EQ(b->objectName(), QStringLiteral("tbrMenu_%1").arg(i));
    EXPECT_EQ(b->isSeparator(), i == 6 || i == 11) << i;
    if (b->isSeparator()) continue;
    // Separators take no picture, so picture numbers fall behind button numbers: button 5 shows
    // picture 5, button 7 picture 6, button 12 picture 10 and button 13 picture 11.
    ++picture;
    // Both images are brought to one pixel format first, so that only their pixels decide and not
    // how each is stored.
    EXPECT_EQ(b->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
              pictures.picture(picture).toImage().convertToFormat(QImage::Format_ARGB32))
        << "button " << i;
  }
  EXPECT_EQ(picture, 11);
  // The numbers just outside 1 to 13 must give null, not a neighbouring button.
  EXPECT_EQ(f1.tbrButton(0), nullptr);
  EXPECT_EQ(f1.tbrButton(14), nullptr);
}

TEST(MainWindowLayout, ControlsAtTheirDesignPlaces) {
  StartedProgram p(std::string(), false);
  F1& f1 = p.f1();
  struct Place {
    QWidget* w;
    const char* name;
    QRect pixels;
  } places[] = {
      {f1.picSP[0], "picSP_0", {8, 36, 185, 57}},
      {f1.picSP[1], "picSP_1", {8, 100, 185, 57}},
      {f1.picSP[2], "picSP_2", {200, 36, 185, 57}},
      {f1.picSP[3], "picSP_3", {200, 100, 185, 57}},
      {f1.picSP[4], "picSP_4", {392, 36, 185, 57}},
      {f1.picSP[5], "picSP_5", {392, 100, 185, 57}},
      {f1.picW, "picW", {8, 168, 609, 237}},
      {f1.picInfoLine, "picInfoLine", {8, 416, 609, 21}},
      {f1.picWurfel[0], "picWurfel_0", {588, 36, 33, 33}},
      {f1.picWurfel[1], "picWurfel_1", {588, 72, 33, 33}},
      {f1.picWurfel[2], "picWurfel_2", {588, 108, 33, 33}},
  };
  for (const Place& pl : places) {
    EXPECT_EQ(pl.w->objectName(), pl.name);
    // A widget's geometry is relative to its parent, so the table's rectangles can be compared
    // with each other only if all the controls share one parent.
    EXPECT_EQ(pl.w->parentWidget(), f1.centralWidget()) << pl.name;
    EXPECT_EQ(pl.w->geometry(), pl.pixels) << pl.name;
  }
  // The toolbar lies above the panels, inside the client area.
  EXPECT_LE(f1.tbrMenu->geometry().bottom(), 35);
  // No control overlaps another.
  for (const Place& a : places) {
    for (const Place& b : places) {
      if (&a == &b) continue;
      // The table's rectangles stand in for the live ones, which the first loop has compared with
      // them. For example, picSP_0 covers x 8 to 192 and picSP_2 begins at 200.
      EXPECT_FALSE(a.pixels.intersects(b.pixels)) << a.name << " " << b.name;
    }
  }
}

// The interval is in milliseconds, and the timer must already be running without any command
// having been given.
TEST(MainWindowLayout, GameClockTimerRunsEverySecondFromTheStart) {
  StartedProgram p(std::string(), false);
  EXPECT_EQ(p.f1().timSpielzeit->interval(), 1000);
  EXPECT_TRUE(p.f1().timSpielzeit->isActive());
}

}  // namespace
}  // namespace kolva
