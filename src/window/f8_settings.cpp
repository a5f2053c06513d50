// F8, the settings dialog: its controls at their places and its handlers.
#include "window/f8_settings.h"

#include "display/background_sets.h"
#include "forms/design_font.h"
#include "forms/image_list.h"
#include "forms/twips.h"
#include "record/scoring.h"
#include "record/settings_file.h"
#include "window/f1_main_window.h"
#include "window/f7_dice_entry.h"
#include "window/program.h"

namespace kolva {
namespace {

// Builds the settings dialog and carries its values into the shared GameState by two routes. The
// colour, time, background and victory-target handlers write while the dialog is open; the
// last-six, winner and barbarian switches, the hotkeys and the language wait for cmdOK_Click. The
// hotkey boxes decide whether cmdOK can be pressed, and cmdOK_Click in turn refuses a language
// that is not listed. setFirstRunLayout reuses the same controls for the first start, and only an
// accepted OK goes back to the normal layout from here.
const QString PromptSelectLanguage = QStringLiteral("Sprache wählen / Select Language:");
const QString FirstRunNote = QStringLiteral(
    "Sie benutzen den 'Kolva Assistenten' zum ersten Mal. Bitte wählen Sie die gewünschte "
    "Bedienungssprache aus der Liste.\n\nYou are running 'Kolva Assistent' for the first time. "
    "Please select your desired language below:");

// Pixel places {x, y} inside fraHotkeys, two columns of two. Each box starts 40 pixels right of
// its picture (16 and 56, 184 and 224), so a 35 pixel picture leaves a gap of 5.
constexpr int HotkeyPlaces[4][2] = {{56, 22}, {56, 62}, {224, 22}, {224, 62}};
constexpr int HotkeyPicturePlaces[4][2] = {{16, 22}, {16, 62}, {184, 20}, {184, 62}};

// Upper case letter by letter, as the dialog's own platform did: a letter without a one-letter
// upper-case form (such as "ß") stays as it is.
QString upperEachLetter(const QString& s) {
  QString out = s;
  // Working on single QChars keeps the length. QString::toUpper would turn "ß" into "SS", and a
  // hotkey box must not grow past one character.
  for (QChar& c : out) c = c.toUpper();
  return out;
}

}  // namespace

// Dereferences program.f1, so the main window must exist before this runs. The frames are created
// before the controls that take them as parent.
F8::F8(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F8");
  setWindowTitle(QStringLiteral("Anzeigeoptionen"));
  setFont(verdana(8.25));

  fraDisplay = new Frame(this);
  fraDisplay->setObjectName("fraDisplay");
  fraDisplay->setCaption(QStringLiteral("Anzeige"));
  placePixels(fraDisplay, 2, 0, 361, 213);
  // Every box of this frame starts at x = 8; only height and size vary. The captions contain
  // umlauts, so they are read as UTF-8 and not as Latin-1.
  auto check = [this](const char* name, const char* caption, int y, int w, int h) {
    auto* c = new CheckBox(fraDisplay);
    c->setObjectName(name);
    c->setCaption(QString::fromUtf8(caption));
    placePixels(c, 8, y, w, h);
    return c;
  };
  cbxLastSix = check("cbxLastSix", "Die letzten sechs Würfe anzeigen", 24, 321, 17);
  cbxSieger = check("cbxSieger", "Sieger erkennen bei Siegpunkten:", 44, 297, 25);
  cbxSieger->onClick = [this] { cbxSieger_Click(); };
  txtSieger = new TextBox(fraDisplay);
  txtSieger->setObjectName("txtSieger");
  placePixels(txtSieger, 308, 44, 29, 23);
  txtSieger->QLineEdit::setText(QStringLiteral("10"));
  txtSieger->onKeyUp = [this](int, int) { txtSieger_KeyUp(); };
  cbxBarbarians =
      check("cbxBarbarians", "Barbarenangriff bei jedem siebten Schiff zeigen", 64, 337, 39);
  chkHGAuto = check("chkHGAuto", "Hintergrund passend zum Spiel wählen", 104, 321, 17);
  chkHGAuto->onClick = [this] { chkHGAuto_Click(); };
  lblHG = new Label(fraDisplay);
  lblHG->setObjectName("lblHG");
  lblHG->setCaption(QStringLiteral("Hintergrund:"));
  placePixels(lblHG, 6, 124, 113, 17);
  cmbHG = new ComboBox(fraDisplay);
  cmbHG->setObjectName("cmbHG");
  placePixels(cmbHG, 128, 120, 229, 21);
  cmbHG->onChange = [this] { cmbHG_Change(); };
  cmbHG->onClick = [this] { cmbHG_Click(); };
  cbxShowGameTime = check("cbxShowGameTime", "Spielzeit anzeigen", 144, 341, 17);
  cbxShowGameTime->onClick = [this] { cbxShowGameTime_Click(); };
  cbxShowPlayerTime =
      check("cbxShowPlayerTime", "Zeit seit dem letzten Wurf anzeigen", 164, 345, 17);
  cbxShowPlayerTime->onClick = [this] { cbxShowPlayerTime_Click(); };
  cbxRedGreen = check("cbxRedGreen", "Kräftiges Rot und Grün für die Balken", 184, 345, 17);
  cbxRedGreen->onClick = [this] { cbxRedGreen_Click(); };

  fraHotkeys = new Frame(this);
  fraHotkeys->setObjectName("fraHotkeys");
  fraHotkeys->setCaption(QStringLiteral("Tasten für den Ereigniswürfel"));
  placePixels(fraHotkeys, 4, 220, 357, 105);
  const QFont big = verdana(18, true);
  const char* initial[4] = {"P", "H", "W", "B"};
  const ImageList& dice = ImageList::of(ImageListId::W);
  for (std::size_t i = 0; i < 4; ++i) {
    auto* p = new PictureArea(fraHotkeys);
    p->setObjectName(QStringLiteral("picEWShow_%1").arg(i));
    placePixels(p, HotkeyPicturePlaces[i][0], HotkeyPicturePlaces[i][1], 35, 35);
    // Pictures 13..16 of this list belong to the four hotkeys, the same ones Program::Form_Load
    // gives to f7->picEW.
    p->setPicture(dice.picture(static_cast<int>(i) + 13));
    picEWShow[i] = p;
    auto* t = new TextBox(fraHotkeys);
    t->setObjectName(QStringLiteral("txtEWHotkey_%1").arg(i));
    placePixels(t, HotkeyPlaces[i][0], HotkeyPlaces[i][1], 37, 35);
    t->setFont(big);
    t->setAlignment(Qt::AlignCenter);
    t->QLineEdit::setText(QString::fromLatin1(initial[i]));
    // Attached after the first letter is set: txtEWHotkey_Change walks all four boxes and switches
    // cmdOK, and neither the later boxes nor cmdOK exist yet at this point.
    t->onChange = [this, i] { txtEWHotkey_Change(static_cast<int>(i)); };
    txtEWHotkey[i] = t;
  }

  fraSelectLang = new Frame(this);
  fraSelectLang->setObjectName("fraSelectLang");
  fraSelectLang->setCaption(QStringLiteral("Sprache auswählen / Select Language"));
  placePixels(fraSelectLang, 4, SelectLangTop, 357, 51);
  comSelectLang = new ComboBox(fraSelectLang);
  comSelectLang->setObjectName("comSelectLang");
  placePixels(comSelectLang, 10, 22, 251, 21);

  fraMustSL = new Frame(this);
  fraMustSL->setObjectName("fraMustSL");
  fraMustSL->setCaption(QStringLiteral("Neuer Start / 1st use"));
  placePixels(fraMustSL, 2, 0, 351, 139);
  lblmustSL = new Label(fraMustSL);
  lblmustSL->setObjectName("lblmustSL");
  lblmustSL->setWordWrap(true);
  lblmustSL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placePixels(lblmustSL, 6, 24, 323, 111);
  // This frame has the same top left corner as fraDisplay, so only one of the two may be visible
  // at a time.
  fraMustSL->hide();

  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setCaption(QStringLiteral("OK"));
  placePixels(cmdOK, 268, 392, 93, 25);
  cmdOK->onClick = [this] { cmdOK_Click(); };
}

// Stores the box's value itself, while the two time switches below are converted with yesNo.
void F8::cbxRedGreen_Click() {
  m_program.state().RedGreenContrast = static_cast<std::int16_t>(cbxRedGreen->value());
}

void F8::cbxShowGameTime_Click() {
  m_program.state().GameTimeVisible = yesNo(cbxShowGameTime->value() == 1);
}

void F8::cbxShowPlayerTime_Click() {
  m_program.state().PlayerTimeVisible = yesNo(cbxShowPlayerTime->value() == 1);
}

// Only locks or frees the number box. WinnerDetection itself is written in cmdOK_Click.
void F8::cbxSieger_Click() { txtSieger->setEnabled(cbxSieger->value() == 1); }

// Ticking the box locks the manual choice and loads the set that suits the current game. Unticking
// only frees the list; the background stays until another one is chosen.
void F8::chkHGAuto_Click() {
  GameState& s = m_program.state();
  s.AutoBackground = static_cast<std::int16_t>(chkHGAuto->value());
  if (chkHGAuto->value() == 0) {
    lblHG->setEnabled(true);
    cmbHG->setEnabled(true);
    return;
  }
  lblHG->setEnabled(false);
  cmbHG->setEnabled(false);
  const std::int16_t set = BackgroundSetForGame(s.GameType, s.SeefahrerGame);
  // 0 means that no set is assigned to this game, so the previous BackgroundSet is kept and loaded
  // again below.
  if (set != 0) {
    cmbHG->setText(backgroundEntry(set));
    s.BackgroundSet = set;
  }
  // A picture that cannot be loaded ends the handler's work; the pictures loaded stay.
  m_program.LoadBackgroundSet(s.BackgroundSet);
}

QString F8::backgroundEntry(int set) const {
  // The list holds texts 66..68 once a language is loaded, the design names before.
  if (set >= 1 && set <= cmbHG->listCount()) return cmbHG->entry(set - 1);
  // Reached when the list has no such entry, for instance while it is empty: set 2 then reads text
  // 67.
  return QString::fromStdString(m_program.state().text(65 + set));
}

void F8::cmbHG_Change() { m_program.ApplyBackgroundChoice(); }

void F8::cmbHG_Click() { m_program.ApplyBackgroundChoice(); }

// Keeps the first character and makes it upper case. With "qx" in the box, the cut sets "q", whose
// nested run sets "Q"; upper-casing "Q" gives no new text, so the nesting ends there. Since the
// leftmost character wins, a letter typed behind an existing one is dropped.
void F8::txtEWHotkey_Change(int Index) {
  TextBox* box = txtEWHotkey[static_cast<std::size_t>(Index)];
  // Each setText to a new text runs this handler again, nested.
  if (box->text().size() >= 2) box->setText(box->text().left(1));
  box->setText(upperEachLetter(box->text()));
  if (box->text().isEmpty()) {
    cmdOK->setEnabled(false);
    return;
  }
  updateOkFromHotkeys();
}

void F8::updateOkFromHotkeys() {
  // All four boxes are looked at, because the one just edited may be valid while another is still
  // empty. "Ä" lies outside A..Z and keeps OK disabled; equal letters in two boxes are not
  // compared.
  bool allLetters = true;
  for (TextBox* t : txtEWHotkey) {
    const int code = CodeOfFirstChar(t->textUtf8());
    if (code < 'A' || code > 'Z') allLetters = false;
  }
  cmdOK->setEnabled(allLetters);
}

void F8::txtSieger_KeyUp() {
  GameState& s = m_program.state();
  // The victory box reads a number as the player data editor's count boxes do.
  const std::string separator = m_program.platform().services().decimalSeparator();
  // Text that does not parse is replaced at once by the usual target, 13 for GameTypeStaedteRitter
  // and 10 otherwise.
  if (!ParseTypedCount(txtSieger->textUtf8(), separator))
    txtSieger->setText(s.GameType == GameTypeStaedteRitter ? QStringLiteral("13")
                                                           : QStringLiteral("10"));
  // Parsed a second time because the box may now hold the replacement, which then becomes the
  // target as well.
  if (const auto target = ParseTypedCount(txtSieger->textUtf8(), separator))
    s.VictoryTarget = *target;
}

// Stores the switches and hotkeys first and checks the language afterwards, so a refused language
// leaves the dialog open with those values already taken over.
void F8::cmdOK_Click() {
  GameState& s = m_program.state();
  s.LastSixVisible = yesNo(cbxLastSix->value() == 1);
  s.WinnerDetection = yesNo(cbxSieger->value() == 1);
  s.BarbarianWindowEnabled = yesNo(cbxBarbarians->value() == 1);
  for (std::size_t i = 0; i < 4; ++i) {
    const int code = CodeOfFirstChar(txtEWHotkey[i]->textUtf8());
    // EventHotkeys counts from 1, so box 0 fills slot 1. A box that yields no code leaves the
    // earlier key in place.
    if (code > 0) s.EventHotkeys[i + 1] = static_cast<std::int16_t>(code);
    m_program.f7->lblHotkeyShow[i]->setCaption(txtEWHotkey[i]->text());
  }

  // Only a listed language is taken. Without any listed language (no language file) there is
  // nothing to choose, and the language stays as it is.
  const int listed = comSelectLang->listCount();
  const std::string chosen = comSelectLang->textUtf8();
  // Slot 0 of LanguageNames holds the current choice and is left out of the search; otherwise the
  // old choice would always count as listed. The limit of 10 keeps the index within the name
  // slots.
  bool known = false;
  for (int i = 1; i <= listed && i <= 10; ++i)
    if (chosen == s.LanguageNames[static_cast<std::size_t>(i)]) known = true;
  if (listed > 0 && !known) {
    m_program.platform().messageBoxes().show("Bitte Sprache auswählen\r\nPlease select language",
                                             "", MsgButtons::OK, MsgIcon::None);
    return;
  }

  // Done only after the language has passed, so a refused first start keeps its note and its
  // prompt.
  setFirstRunLayout(false);
  if (listed > 0) s.LanguageNames[0] = chosen;
  m_program.LoadLanguage();
  F1& main = *m_program.f1;
  // Enabled before the dialog goes, so that the main window can take over the focus.
  main.setFormEnabled(true);
  hide();
  m_program.DrawPlayerPanels();
  m_program.DrawDiceStatistics();
  main.setFormEnabled(true);
  hide();
}

// Swaps the visible frames and moves the language frame from y = 336 to 150, just below the 139
// pixel high note. The prompt put into the combo box is not a listed language, so OK is refused
// until one is picked.
void F8::setFirstRunLayout(bool on) {
  m_firstRun = on;
  fraDisplay->setVisible(!on);
  fraHotkeys->setVisible(!on);
  fraMustSL->setVisible(on);
  placePixels(fraSelectLang, 4, on ? SelectLangFirstRunTop : SelectLangTop, 357, 51);
  if (on) {
    comSelectLang->setText(PromptSelectLanguage);
    lblmustSL->setCaption(FirstRunNote);
  }
}

}  // namespace kolva
