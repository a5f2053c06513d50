// Every caption, tooltip, title and list entry that a language load sets, in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <map>

#include "display/f9_standings.h"
#include "print/f10_print_dialog.h"
#include "program_settings_support.h"
#include "record/language_file.h"
#include "record/line_text.h"
#include "window/f11_barbarians.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"

namespace kolva {
namespace {

// Starts the program once in German and once in English and compares the texts its windows show
// with those read directly from language.ini. A table ties a window and a control to a text number
// and to the place where the text appears: caption, tooltip or title. One checking lambda looks up
// the control by object name, reads what it shows through the helpers and compares that with the
// text converted for this kind of control. Numbered player labels and the background list are
// built from shared texts and are checked after the table.
enum class Shown { Caption, ToolTip, Title };

// The control is given by its Qt object name, so renaming an object in a window breaks its row
// here. The text number is the index into the texts of the loaded language.
struct Row {
  const char* window;
  const char* control;  // none for the window's own title
  Shown shown;
  int text;
};

// The language table: window, control, what shows the text, text number.
const Row Rows[] = {
    {"F1", "mnuFile", Shown::Caption, 1},
    {"F1", "mnuGameNew", Shown::Caption, 2},
    {"F1", "mnuFileLoad", Shown::Caption, 3},
    {"F1", "mnuFileSaveAs", Shown::Caption, 4},
    {"F1", "mnuGameInfo", Shown::Caption, 5},
    {"F1", "mnuFilePrint", Shown::Caption, 6},
    {"F1", "mnuFileQuit", Shown::Caption, 7},
    {"F1", "mnuExtra", Shown::Caption, 8},
    {"F1", "mnuExtraZS", Shown::Caption, 9},
    {"F1", "mnuSpecialLHS", Shown::Caption, 10},
    {"F1", "mnuExtraDelLastW", Shown::Caption, 11},
    {"F1", "mnuExtraSettings", Shown::Caption, 12},
    {"F1", "mnuExtraClock", Shown::Caption, 112},  // the clock is stopped
    {"F1", "mnuExtraAutoDice", Shown::Caption, 118},
    {"F1", "mnuHelp", Shown::Caption, 13},
    {"F1", "mnuHelpKeys", Shown::Caption, 14},
    {"F1", "mnuHelpInfo", Shown::Caption, 15},
    {"F1", "picSP_0", Shown::ToolTip, 27},
    {"F1", "picSP_1", Shown::ToolTip, 28},
    {"F1", "picSP_2", Shown::ToolTip, 29},
    {"F1", "picSP_3", Shown::ToolTip, 30},
    {"F1", "picSP_4", Shown::ToolTip, 31},
    {"F1", "picSP_5", Shown::ToolTip, 32},
    {"F1", "picWurfel_0", Shown::ToolTip, 33},
    {"F1", "picWurfel_1", Shown::ToolTip, 33},
    {"F1", "picWurfel_2", Shown::ToolTip, 33},
    {"F1", "tbrMenu_1", Shown::ToolTip, 2},
    {"F1", "tbrMenu_2", Shown::ToolTip, 3},
    {"F1", "tbrMenu_3", Shown::ToolTip, 4},
    {"F1", "tbrMenu_4", Shown::ToolTip, 5},
    {"F1", "tbrMenu_5", Shown::ToolTip, 6},
    {"F1", "tbrMenu_7", Shown::ToolTip, 9},
    {"F1", "tbrMenu_8", Shown::ToolTip, 10},
    {"F1", "tbrMenu_9", Shown::ToolTip, 11},
    {"F1", "tbrMenu_10", Shown::ToolTip, 12},
    {"F1", "tbrMenu_12", Shown::ToolTip, 14},
    {"F1", "tbrMenu_13", Shown::ToolTip, 15},
    {"F3", nullptr, Shown::Title, 15},
    {"F4", "cmdSP_1", Shown::Caption, 35},
    {"F4", "cmdSP_2", Shown::Caption, 36},
    {"F4", "cmdSP_3", Shown::Caption, 37},
    {"F4", "cmdSP_4", Shown::Caption, 38},
    {"F4", "cmdSP_5", Shown::Caption, 39},
    {"F4", "cmdSP_6", Shown::Caption, 40},
    {"F4", "cmdSP_7", Shown::Caption, 41},
    {"F4", "cmdSP_8", Shown::Caption, 42},
    {"F4", "cmdSP_9", Shown::Caption, 43},
    {"F4", "cmdSP_10", Shown::Caption, 44},
    {"F4", "cmdNix", Shown::Caption, 45},
    {"F5", nullptr, Shown::Title, 46},
    {"F5", "lblData_0", Shown::Caption, 47},
    {"F5", "lblData_1", Shown::Caption, 48},
    {"F5", "lblData_2", Shown::Caption, 49},
    {"F5", "lblData_3", Shown::Caption, 50},
    {"F5", "lblData_4", Shown::Caption, 51},
    {"F5", "lblData_5", Shown::Caption, 52},
    {"F5", "lblData_6", Shown::Caption, 53},
    {"F5", "lblData_7", Shown::Caption, 54},
    {"F5", "lblData_8", Shown::Caption, 55},
    {"F5", "lblData_9", Shown::Caption, 56},
    {"F6", nullptr, Shown::Title, 5},
    {"F6", "fraSpielInfo", Shown::Caption, 72},
    {"F6", "lblC", Shown::Caption, 73},
    {"F6", "lblD", Shown::Caption, 74},
    {"F6", "fraSpielart", Shown::Caption, 75},
    {"F7", nullptr, Shown::Title, 76},
    {"F7", "cmdNoOK", Shown::Caption, 77},
    {"F7", "cmdOK", Shown::Caption, 78},
    {"F8", nullptr, Shown::Title, 12},
    {"F8", "fraDisplay", Shown::Caption, 79},
    {"F8", "cbxLastSix", Shown::Caption, 80},
    {"F8", "cbxSieger", Shown::Caption, 81},
    {"F8", "cbxBarbarians", Shown::Caption, 82},
    {"F8", "chkHGAuto", Shown::Caption, 83},
    {"F8", "lblHG", Shown::Caption, 84},
    {"F8", "fraHotkeys", Shown::Caption, 85},
    {"F8", "cbxShowGameTime", Shown::Caption, 115},
    {"F8", "cbxShowPlayerTime", Shown::Caption, 116},
    {"F8", "cbxRedGreen", Shown::Caption, 117},
    {"F9", nullptr, Shown::Title, 86},
    {"F10", nullptr, Shown::Title, 6},
    {"F10", "lblDrucker", Shown::Caption, 91},
    {"F10", "chkSP", Shown::Caption, 92},
    {"F10", "chkWS", Shown::Caption, 93},
    {"F10", "chkSPTab", Shown::Caption, 94},
    {"F10", "cmdPrintCancel", Shown::Caption, 77},
    {"F10", "cmdPrintnow", Shown::Caption, 95},
    {"F11", nullptr, Shown::Title, 96},
    {"F20", nullptr, Shown::Title, 2},
    {"F20", "fraA", Shown::Caption, 97},
    {"F20", "optA", Shown::Caption, 66},
    {"F20", "optB", Shown::Caption, 67},
    {"F20", "chkSee", Shown::Caption, 68},
    {"F20", "chkSzen", Shown::Caption, 69},
    {"F20", "lblSiegbed", Shown::Caption, 70},
    {"F20", "fraSetPlayers", Shown::Caption, 98},
    {"F20", "lblB", Shown::Caption, 99},
    {"F20", "fraSpielInfo", Shown::Caption, 72},
    {"F20", "lblC", Shown::Caption, 73},
    {"F20", "lblD", Shown::Caption, 74},
    {"F20", "cmdStart", Shown::Caption, 100},
    {"F20", "cmdCancel", Shown::Caption, 77},
};

// What a control shows as its caption; nullopt when it holds none.
std::optional<QString> shownCaption(QObject* o) {
  // qobject_cast gives null for a type that does not match, so the tests fall through to the first
  // that fits. No object can match two of them, so their order does not matter.
  if (auto* a = qobject_cast<QAction*>(o)) return a->text();
  if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
  // Kept apart from an empty string: a control of an unsupported kind is reported as holding no
  // caption, not as showing the wrong one.
  return std::nullopt;
}

// Every tooltip is shown as plain text, so the user reads it as it stands.
std::optional<QString> shownToolTip(QObject* o) {
  // Actions are not widgets, so they need a branch of their own; toolbar entries and pictures can
  // then share one kind of row.
  if (auto* a = qobject_cast<QAction*>(o)) return a->toolTip();
  if (auto* w = qobject_cast<QWidget*>(o)) return w->toolTip();
  return std::nullopt;
}

// Menus, buttons and frames read access-key marks; labels show the text as it stands.
QString expectedCaption(QObject* o, const std::string& text) {
  // A label gets the raw text, so an access-key mark in it would be expected to appear as a
  // character. Other controls are compared with the converted form.
  const std::string shown = qobject_cast<QLabel*>(o) ? text : AccessKeyCaption(text);
  return QString::fromStdString(shown);
}

TEST(LanguageTexts, EveryControlOfTheTableShowsItsTextInBothLanguages) {
  // The expected texts come straight from the data file and not from the program's state, so a
  // mistake in how the program hands them to its controls cannot hide itself.
  const auto lines = ReadTextLines(KOLVA_DATA "/language.ini");
  ASSERT_TRUE(lines);
  for (const char* language : {"Deutsch", "English"}) {
    SCOPED_TRACE(language);
    const auto texts = FindLanguageTexts(*lines, language);
    ASSERT_TRUE(texts);
    // Platform and state are declared before the program and so outlive it. Both are new for each
    // language, so no text from the first pass can remain.
    FakePlatform platform;
    prepareProgramFolder(platform);
    // Has to be written before start(), which otherwise asks for a language.
    writeProgramFile(platform, "kolvaass.ini", std::string("#LANGUAGE\r\n") + language + "\r\n");
    auto state = std::make_unique<GameState>();
    Program p(*state, platform);
    p.start();
    // Had the program loaded another language, nearly every row would fail; stopping here names
    // the real cause.
    ASSERT_EQ(state->LanguageNames[0], language);
    // The program reports the controls its own text loading could not find, which covers names
    // that the table above might lack.
    EXPECT_EQ(p.textControlsNotFound(), std::vector<std::string>{});

    // The main window is held by a smart pointer and the others are plain pointers, hence the one
    // get(). A table row with a window name not listed here makes at() throw.
    const std::map<std::string, QWidget*> windows = {
        {"F1", p.f1.get()}, {"F3", p.f3},   {"F4", p.f4},  {"F5", p.f5},
        {"F6", p.f6},       {"F7", p.f7},   {"F8", p.f8},  {"F9", p.f9},
        {"F10", p.f10},     {"F11", p.f11}, {"F20", p.f20}};
    // An ASSERT in here leaves the lambda and not the test, so a missing control fails its own row
    // and the remaining rows are still checked.
    auto check = [&](const char* windowName, const char* name, Shown shown, const std::string& text,
                     int n) {
      SCOPED_TRACE(testing::Message()
                   << windowName << "." << (name ? name : "title") << " text " << n);
      QWidget* window = windows.at(windowName);
      ASSERT_NE(window, nullptr);
      // Titles are dealt with first because their rows have a null name, which must not reach the
      // lookup below.
      if (shown == Shown::Title) {
        EXPECT_EQ(window->windowTitle(), QString::fromStdString(PlainCaption(text)));
        return;
      }
      // Searches for QObject and not QWidget, since menu entries are actions. The search goes down
      // through all levels, so controls inside frames are found too.
      QObject* o = window->findChild<QObject*>(QString::fromLatin1(name));
      ASSERT_NE(o, nullptr) << "no such control";
      const auto seen = shown == Shown::Caption ? shownCaption(o) : shownToolTip(o);
      ASSERT_TRUE(seen) << "it holds no " << (shown == Shown::Caption ? "caption" : "tooltip");
      // Tooltips, like titles, are compared in their plain form; captions depend on the kind of
      // control.
      const QString expected = shown == Shown::Caption ? expectedCaption(o, text)
                                                       : QString::fromStdString(PlainCaption(text));
      EXPECT_EQ(*seen, expected);
    };
    for (const Row& r : Rows) check(r.window, r.control, r.shown, (*texts)[r.text], r.text);
    // The six player labels share text 16 and add their own number counted from 1, so lblSpieler_0
    // must show that text followed by " 1".
    for (int k = 0; k < 6; ++k) {
      // Kept in a variable because the lambda gets a bare pointer into this array, which has to
      // live until the call is over.
      const QByteArray name = QStringLiteral("lblSpieler_%1").arg(k).toLatin1();
      check("F20", name.constData(), Shown::Caption, (*texts)[16] + " " + std::to_string(k + 1),
            16);
    }
    // The background list holds the three set names in this language, in set order.
    ASSERT_EQ(p.f8->cmbHG->listCount(), 3);
    // Entries 0 to 2 use texts 66 to 68, the same ones that optA, optB and chkSee show in the new
    // game window, so the wording agrees in both places.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(p.f8->cmbHG->entry(i), QString::fromStdString((*texts)[66 + i])) << i;
  }
}

}  // namespace
}  // namespace kolva
