// Settings, language and background set: the procedures across windows.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <vector>

#include "display/background_sets.h"
#include "display/f9_standings.h"
#include "forms/plain_text.h"
#include "forms/platform.h"
#include "print/f10_print_dialog.h"
#include "record/language_file.h"
#include "record/line_text.h"
#include "record/settings_file.h"
#include "window/f11_barbarians.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace kolva {
namespace {

// Bilingual and built in, because the texts that would translate it come from the very file that
// is missing.
const std::string LanguageFileMissing =
    "Die Sprachdatei \"language.ini\" fehlt im Programmordner oder enthält keine Sprache. Das "
    "Programm zeigt seine deutschen Grundtexte.\r\n\r\nThe language file \"language.ini\" is "
    "missing in the program's folder or holds no language. The program shows its built-in German "
    "captions.";
// Shown by QuitAndSaveSettings after a failed write, just before the program closes.
const std::string SettingsNotSaved =
    "Die Einstellungen konnten nicht gespeichert werden (kolvaass.ini im Programmordner). Die "
    "bisherige Datei bleibt erhalten.\r\n\r\nThe settings could not be saved (kolvaass.ini in "
    "the program's folder). The previous file is kept.";
// The quit question while no language is loaded.
const std::string QuitQuestionUntranslated = "Programm beenden?\r\nQuit the program?";

// The reader's check boxes are the dialog's own; setting one runs its click handler.
class DialogBoxes : public SettingsBoxes {
 public:
  explicit DialogBoxes(F8& f8) : m_f8(f8) {}
  // Each case returns the setter's void result, which leaves the switch, so no break is needed. A
  // new SettingsBox value needs its own case here, or its setting never reaches the dialog.
  void SetBox(SettingsBox box, int value) override {
    switch (box) {
      case SettingsBox::LastSix:
        return m_f8.cbxLastSix->setValue(value);
      case SettingsBox::Sieger:
        return m_f8.cbxSieger->setValue(value);
      case SettingsBox::Barbarians:
        return m_f8.cbxBarbarians->setValue(value);
      case SettingsBox::HGAuto:
        return m_f8.chkHGAuto->setValue(value);
      case SettingsBox::ShowGameTime:
        return m_f8.cbxShowGameTime->setValue(value);
      case SettingsBox::ShowPlayerTime:
        return m_f8.cbxShowPlayerTime->setValue(value);
      case SettingsBox::RedGreen:
        return m_f8.cbxRedGreen->setValue(value);
    }
  }

 private:
  F8& m_f8;
};

// Decides in applyText whether a text goes through setCaption or setToolTip.
enum class Property { Caption, ToolTip };

// One assignment of a language text to a control. The control field is the Qt object name, and the
// text field is the number that GameState::text takes.
struct TextRow {
  int window;  // index into the windows of applyTexts
  const char* control;
  Property property;
  int text;
};

// Every caption and tooltip the language sets, window by window, in the order they are set.
// Controls are found by name; one that is missing is reported, never skipped in silence.
constexpr int W1 = 0, W4 = 1, W5 = 2, W6 = 3, W7 = 4, W8 = 5, W10 = 6, W20 = 7;
// Names for the reports of missing controls. The order must match the W constants above and the
// windows array in LoadLanguage: W10 is 6, so entry 6 is "F10" here and f10 there.
const char* const WindowNames[] = {"F1", "F4", "F5", "F6", "F7", "F8", "F10", "F20"};
// A text number may serve several rows: 33 is the tooltip of all three dice, and 77 is the caption
// of three buttons in different windows. A control name may also repeat, such as fraSpielInfo in
// W6 and W20, because the search stays within the row's window. Captions that depend on the state
// or are put together from parts are set in LoadLanguage instead.
constexpr TextRow TextRows[] = {
    {W1, "mnuFile", Property::Caption, 1},
    {W1, "mnuGameNew", Property::Caption, 2},
    {W1, "mnuFileLoad", Property::Caption, 3},
    {W1, "mnuFileSaveAs", Property::Caption, 4},
    {W1, "mnuGameInfo", Property::Caption, 5},
    {W1, "mnuFilePrint", Property::Caption, 6},
    {W1, "mnuFileQuit", Property::Caption, 7},
    {W1, "mnuExtra", Property::Caption, 8},
    {W1, "mnuExtraZS", Property::Caption, 9},
    {W1, "mnuSpecialLHS", Property::Caption, 10},
    {W1, "mnuExtraDelLastW", Property::Caption, 11},
    {W1, "mnuExtraSettings", Property::Caption, 12},
    {W1, "mnuExtraAutoDice", Property::Caption, 118},
    {W1, "mnuHelp", Property::Caption, 13},
    {W1, "mnuHelpKeys", Property::Caption, 14},
    {W1, "mnuHelpInfo", Property::Caption, 15},
    {W1, "picSP_0", Property::ToolTip, 27},
    {W1, "picSP_1", Property::ToolTip, 28},
    {W1, "picSP_2", Property::ToolTip, 29},
    {W1, "picSP_3", Property::ToolTip, 30},
    {W1, "picSP_4", Property::ToolTip, 31},
    {W1, "picSP_5", Property::ToolTip, 32},
    {W1, "picWurfel_0", Property::ToolTip, 33},
    {W1, "picWurfel_1", Property::ToolTip, 33},
    {W1, "picWurfel_2", Property::ToolTip, 33},
    {W1, "tbrMenu_1", Property::ToolTip, 2},
    {W1, "tbrMenu_2", Property::ToolTip, 3},
    {W1, "tbrMenu_3", Property::ToolTip, 4},
    {W1, "tbrMenu_4", Property::ToolTip, 5},
    {W1, "tbrMenu_5", Property::ToolTip, 6},
    {W1, "tbrMenu_7", Property::ToolTip, 9},
    {W1, "tbrMenu_8", Property::ToolTip, 10},
    {W1, "tbrMenu_9", Property::ToolTip, 11},
    {W1, "tbrMenu_10", Property::ToolTip, 12},
    {W1, "tbrMenu_12", Property::ToolTip, 14},
    {W1, "tbrMenu_13", Property::ToolTip, 15},
    {W4, "cmdSP_1", Property::Caption, 35},
    {W4, "cmdSP_2", Property::Caption, 36},
    {W4, "cmdSP_3", Property::Caption, 37},
    {W4, "cmdSP_4", Property::Caption, 38},
    {W4, "cmdSP_5", Property::Caption, 39},
    {W4, "cmdSP_6", Property::Caption, 40},
    {W4, "cmdSP_7", Property::Caption, 41},
    {W4, "cmdSP_8", Property::Caption, 42},
    {W4, "cmdSP_9", Property::Caption, 43},
    {W4, "cmdSP_10", Property::Caption, 44},
    {W4, "cmdNix", Property::Caption, 45},
    {W5, "lblData_0", Property::Caption, 47},
    {W5, "lblData_1", Property::Caption, 48},
    {W5, "lblData_2", Property::Caption, 49},
    {W5, "lblData_3", Property::Caption, 50},
    {W5, "lblData_4", Property::Caption, 51},
    {W5, "lblData_5", Property::Caption, 52},
    {W5, "lblData_6", Property::Caption, 53},
    {W5, "lblData_7", Property::Caption, 54},
    {W5, "lblData_8", Property::Caption, 55},
    {W5, "lblData_9", Property::Caption, 56},
    {W6, "fraSpielInfo", Property::Caption, 72},
    {W6, "lblC", Property::Caption, 73},
    {W6, "lblD", Property::Caption, 74},
    {W6, "fraSpielart", Property::Caption, 75},
    {W7, "cmdNoOK", Property::Caption, 77},
    {W7, "cmdOK", Property::Caption, 78},
    {W8, "fraDisplay", Property::Caption, 79},
    {W8, "cbxLastSix", Property::Caption, 80},
    {W8, "cbxSieger", Property::Caption, 81},
    {W8, "cbxBarbarians", Property::Caption, 82},
    {W8, "chkHGAuto", Property::Caption, 83},
    {W8, "lblHG", Property::Caption, 84},
    {W8, "fraHotkeys", Property::Caption, 85},
    {W8, "cbxShowGameTime", Property::Caption, 115},
    {W8, "cbxShowPlayerTime", Property::Caption, 116},
    {W8, "cbxRedGreen", Property::Caption, 117},
    {W10, "lblDrucker", Property::Caption, 91},
    {W10, "chkSP", Property::Caption, 92},
    {W10, "chkWS", Property::Caption, 93},
    {W10, "chkSPTab", Property::Caption, 94},
    {W10, "cmdPrintCancel", Property::Caption, 77},
    {W10, "cmdPrintnow", Property::Caption, 95},
    {W20, "fraA", Property::Caption, 97},
    {W20, "optA", Property::Caption, 66},
    {W20, "optB", Property::Caption, 67},
    {W20, "chkSee", Property::Caption, 68},
    {W20, "chkSzen", Property::Caption, 69},
    {W20, "lblSiegbed", Property::Caption, 70},
    {W20, "fraSetPlayers", Property::Caption, 98},
    {W20, "lblB", Property::Caption, 99},
    {W20, "fraSpielInfo", Property::Caption, 72},
    {W20, "lblC", Property::Caption, 73},
    {W20, "lblD", Property::Caption, 74},
    {W20, "cmdStart", Property::Caption, 100},
    {W20, "cmdCancel", Property::Caption, 77},
};

// QString::fromStdString reads the bytes as UTF-8, so umlauts in the language texts survive.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Menus, buttons and frames read access-key marks; labels show every "&" as it stands. False
// when the object holds no caption.
bool setCaption(QObject* o, const std::string& text) {
  // Prepared once for the first four kinds of object. The label branch takes the raw text instead,
  // since a keyed form would change how its "&" appears. QAbstractButton also covers check boxes
  // and option buttons, which is why they need no branch of their own.
  const QString keyed = qs(AccessKeyCaption(text));
  if (auto* a = qobject_cast<QAction*>(o))
    a->setText(keyed);
  else if (auto* m = qobject_cast<QMenu*>(o))
    m->setTitle(keyed);
  else if (auto* g = qobject_cast<QGroupBox*>(o))
    g->setTitle(keyed);
  else if (auto* b = qobject_cast<QAbstractButton*>(o))
    b->setText(keyed);
  else if (auto* l = qobject_cast<QLabel*>(o))
    l->setText(qs(text));
  else
    return false;
  return true;
}

bool setToolTip(QObject* o, const std::string& text) {
  // Some texts serve a menu entry and a tool button alike: text 2 is the caption of mnuGameNew and
  // the tooltip of tbrMenu_1. The tooltip therefore takes the plain form of the caption.
  const QString plain = qs(PlainCaption(text));
  // Every tooltip shows as plain text (makeToolTipsPlain), so the text goes in as it stands.
  if (auto* a = qobject_cast<QAction*>(o))
    a->setToolTip(plain);
  else if (auto* w = qobject_cast<QWidget*>(o))
    w->setToolTip(plain);
  else
    return false;
  return true;
}

// findChild searches the whole tree below the window, so a control inside a frame is found by its
// name alone. A null window gives null, which applyText reports like a missing control.
QObject* control(QWidget* window, const QString& name) {
  return window ? window->findChild<QObject*>(name) : nullptr;
}

void setTitle(QWidget* window, const std::string& text) {
  setPlainWindowTitle(window, qs(PlainCaption(text)));
}

// Sets one text of the table; a control that is not there is added to `missing`.
void applyText(QWidget* window, const char* windowName, const QString& name, Property property,
               const std::string& text, std::vector<std::string>& missing) {
  // A text counts as set only when the control exists and is of a kind that can hold it. A control
  // of the wrong kind is therefore reported too, in the form "F5.lblData_3".
  QObject* o = control(window, name);
  const bool set = o && (property == Property::Caption ? setCaption(o, text) : setToolTip(o, text));
  if (set) return;
  missing.push_back(std::string(windowName) + "." + name.toStdString());
  qWarning("Language texts: no control %s in %s", qPrintable(name), windowName);
}

}  // namespace

// The reader puts values into m_state and, through DialogBoxes, into the check boxes of f8, so f8
// must exist before this runs. The picture set is chosen last because it is worked out from the
// state just read.
void Program::LoadSettings() {
  DialogBoxes boxes(*f8);
  const std::string path = m_platform.services().programFolder() + "/" + SettingsFileName;
  // After a reading error no picture set is loaded; the one shown stays.
  if (!ReadSettingsFile(path, m_state, boxes)) return;
  LoadBackgroundSet(SettingsBackgroundSet(m_state));
}

// Asks, writes the settings and then closes the main window. Only the answer No stops it, and in
// that case nothing is written.
void Program::QuitAndSaveSettings() {
  // Empty as long as LoadLanguage has not filled the texts, hence the built-in question below.
  const std::string& question = m_state.text(101);
  const MsgAnswer a = m_platform.messageBoxes().show(
      question.empty() ? QuitQuestionUntranslated : question, PlainCaption(m_state.text(7)),
      MsgButtons::YesNo, MsgIcon::None);
  if (a == MsgAnswer::No) return;
  // These three values are taken from the check boxes of the settings dialog, not from m_state, so
  // f8 must still be alive here. The remaining settings reach the writer through m_state.
  const SettingsBoxValues boxes{f8->cbxShowGameTime->value(), f8->cbxShowPlayerTime->value(),
                                f8->cbxRedGreen->value()};
  const std::string path = m_platform.services().programFolder() + "/" + SettingsFileName;
  // A failed write keeps the previous file; the program still ends, as the user asked.
  if (!WriteSettingsFile(path, m_state, boxes))
    m_platform.messageBoxes().show(SettingsNotSaved, "", MsgButtons::OK, MsgIcon::None);
  f1->close();
}

// Lists the languages of the file, asks for one if the stored choice is not among them, and then
// sets the texts in all windows that the language covers. Panels and statistics are redrawn on
// every path, because they are needed even without a language. The procedure may run again inside
// itself: the OK of the first-run dialog calls it while the outer call still waits in showModal.
void Program::LoadLanguage() {
  GameState& s = m_state;
  // Cleared first, because a repeated run would otherwise add every language a second time.
  f8->comSelectLang->clearList();
  const std::string path = m_platform.services().programFolder() + "/" + LanguageFileName;
  const auto lines = ReadTextLines(path);
  // A file without a usable block would leave every caption and question empty.
  if (!lines || !HoldsLanguageBlock(*lines)) {
    // The windows keep their design captions; the user hears of it once a run.
    if (!f8->languageFileMissingReported) {
      // The flag is set before the message and kept in f8, so it outlasts this call and later runs
      // stay quiet.
      f8->languageFileMissingReported = true;
      m_platform.messageBoxes().show(LanguageFileMissing, "", MsgButtons::OK, MsgIcon::None);
    }
    DrawPlayerPanels();
    DrawDiceStatistics();
    return;
  }
  // Slot 0 of LanguageNames is the chosen language and the list starts at slot 1, so names[0] goes
  // to LanguageNames[1]. Writing from slot 0 would overwrite the user's choice.
  const std::vector<std::string> names = ListLanguageNames(*lines);
  for (std::size_t i = 0; i < names.size(); ++i) {
    s.LanguageNames[i + 1] = names[i];
    f8->comSelectLang->addEntry(names[i]);
  }
  // A lambda rather than a stored result, because the dialog below can change LanguageNames[0] and
  // the question has to be asked again afterwards.
  const auto listed = [&] {
    return std::find(names.begin(), names.end(), s.LanguageNames[0]) != names.end();
  };

  // A first start, or a language the file no longer holds: ask, as on a first start. OK runs
  // this procedure again, complete, before the modal show returns.
  if (!names.empty() && !listed()) {
    // If this layout is still on after showModal, the dialog was closed without OK. The choice
    // then remains unlisted, the text block below is skipped and the windows keep the captions
    // they have.
    f8->setFirstRunLayout(true);
    f8->showModal();
    // Closed through its frame: the question comes again at the next start.
    if (f8->firstRunLayout()) f8->setFirstRunLayout(false);
  }

  if (listed()) {
    // The dialog may have been open for a while, so the file is read afresh. If it can no longer
    // be read or has lost the language, texts is empty and the present captions stay.
    const auto again = ReadTextLines(path);
    const auto texts = again ? FindLanguageTexts(*again, s.LanguageNames[0]) : std::nullopt;
    if (texts) {
      // Text numbers start at 1 and are used directly as indexes; entry 0 is not copied.
      for (int n = 1; n <= LanguageTextCount; ++n)
        s.UiText[static_cast<std::size_t>(n)] = (*texts)[static_cast<std::size_t>(n)];

      // TextRow::window indexes this array, so its order must be that of the W constants. f3, f9
      // and f11 are absent because they have no rows in the table and receive only a title below.
      QWidget* windows[] = {f1.get(), f4, f5, f6, f7, f8, f10, f20};
      // Refers to a member, so the list can still be read after the call. Clearing it keeps only
      // the results of the latest language change.
      std::vector<std::string>& missing = m_textControlsNotFound;
      missing.clear();
      for (const TextRow& row : TextRows)
        applyText(windows[row.window], WindowNames[row.window], QString::fromLatin1(row.control),
                  row.property, s.text(row.text), missing);
      // Kept out of the table because its text depends on the state: 111 while the clock runs, 112
      // while it stands.
      applyText(f1.get(), "F1", QStringLiteral("mnuExtraClock"), Property::Caption,
                s.text(isSet(s.ClockRunning) ? 111 : 112), missing);
      setTitle(f3, s.text(15));
      setTitle(f5, s.text(46));
      setTitle(f6, s.text(5));
      setTitle(f7, s.text(76));
      setTitle(f8, s.text(12));
      // The order of the entries carries meaning: ApplyBackgroundChoice turns the position in this
      // list into the set number, so text 66 stands for set 1 and text 68 for set 3.
      f8->cmbHG->clearList();
      for (int n = 66; n <= 68; ++n) f8->cmbHG->addEntry(s.text(n));
      setTitle(f9, s.text(86));
      setTitle(f10, s.text(6));
      setTitle(f11, s.text(96));
      setTitle(f20, s.text(2));
      // The labels count from 0 and the players shown from 1: lblSpieler_0 gets text 16 followed
      // by " 1".
      for (int k = 0; k < 6; ++k)
        applyText(f20, "F20", QStringLiteral("lblSpieler_%1").arg(k), Property::Caption,
                  s.text(16) + " " + std::to_string(k + 1), missing);
    }
  }
  DrawPlayerPanels();
  DrawDiceStatistics();
}

// A number that names no set changes nothing and still counts as success, so 0 can be passed to
// keep the current pictures. False means that a picture could not be loaded.
bool Program::LoadBackgroundSet(int set) {
  const auto pictures = BackgroundSetPictures(set);
  if (pictures.empty()) return true;
  // Stored before the pictures load, so the state names the new set even if the load stops at a
  // missing file.
  m_state.BackgroundSet = static_cast<std::int16_t>(set);
  const std::string folder = m_platform.services().programFolder() + "/";
  for (const BackgroundPicture& p : pictures) {
    // Stays null for a target that the switch does not handle, and the check below then ends the
    // load.
    PictureArea* target = nullptr;
    switch (p.target) {
      case BackgroundTarget::MainWindow:
        target = f1->surface;
        break;
      case BackgroundTarget::Chart:
        target = f1->picW;
        break;
      case BackgroundTarget::Panel:
        // The panel number already counts from 0, unlike player numbers, so nothing is subtracted.
        target = f1->picSP[static_cast<std::size_t>(p.panel)];
        break;
      case BackgroundTarget::LastSix:
        target = f1->picInfoLine;
        break;
    }
    // A missing picture stops the load there: the pictures before it are the new set's.
    if (!target || !target->setPicture(folder + p.file)) return false;
  }
  return true;
}

// The choice is compared with the entries that the list shows at the moment, so it works in any
// language, and also with the design entries before a language is loaded.
void Program::ApplyBackgroundChoice() {
  std::vector<std::string> entries;
  for (int i = 0; i < f8->cmbHG->listCount() && i < 3; ++i)
    entries.push_back(f8->cmbHG->entry(i).toStdString());
  const std::int16_t set = BackgroundSetOfChoice(f8->cmbHG->textUtf8(), entries);
  // Zero means that the text equals none of the entries; the current background is then kept.
  if (set == 0) return;
  m_state.BackgroundSet = set;
  LoadBackgroundSet(set);
}

// Copies the state into the dialog before showing it, so that changes left over from an earlier
// visit do not appear. Setting a check box runs its click handler, as in DialogBoxes. The dialog
// is not modal here, so the main window is disabled by hand.
void Program::mnuExtraSettings_Click() {
  GameState& s = m_state;
  f8->cbxLastSix->setValue(isSet(s.LastSixVisible) ? 1 : 0);
  f8->cbxSieger->setValue(isSet(s.WinnerDetection) ? 1 : 0);
  // AutoBackground goes in as it stands, while the other flags are turned into 1 or 0.
  f8->chkHGAuto->setValue(s.AutoBackground);
  // The list can be used only while the automatic choice is off. The value is read back from the
  // box, so this must follow the line that sets it.
  f8->lblHG->setEnabled(f8->chkHGAuto->value() == 0);
  f8->cmbHG->setEnabled(f8->chkHGAuto->value() == 0);
  f8->txtSieger->setText(QString::number(s.VictoryTarget));
  f8->cbxBarbarians->setValue(isSet(s.BarbarianWindowEnabled) ? 1 : 0);
  // "Select" in slot 0 marks that no language has been chosen, and the user sees a prompt in both
  // languages instead of that word.
  f8->comSelectLang->setText(s.LanguageNames[0] == "Select"
                                 ? QStringLiteral("Sprache wählen / Select Language:")
                                 : qs(s.LanguageNames[0]));
  // Before any language is loaded the design title and the design list entries stay.
  if (!s.text(12).empty()) setTitle(f8, s.text(12));
  // Only sets 1 to 3 have an entry in the list; with any other number the text of the box is left
  // alone.
  if (s.BackgroundSet >= 1 && s.BackgroundSet <= 3)
    f8->cmbHG->setText(f8->backgroundEntry(s.BackgroundSet));
  f8->show();
  f1->setFormEnabled(false);
}

}  // namespace kolva
