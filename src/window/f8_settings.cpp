// F8, the settings dialog: display options, victory target, background, hotkeys, language.
#include "window/f8_settings.h"

#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F8::F8(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F8");
  setWindowTitle(QStringLiteral("Anzeigeoptionen"));

  fraDisplay = new Frame(this);
  fraDisplay->setObjectName("fraDisplay");
  placePixels(fraDisplay, 2, 0, 361, 213);
  txtSieger = new TextBox(fraDisplay);
  txtSieger->setObjectName("txtSieger");
  placePixels(txtSieger, 308, 44, 29, 23);
  txtSieger->QLineEdit::setText(QStringLiteral("10"));
  cmbHG = new ComboBox(fraDisplay);
  cmbHG->setObjectName("cmbHG");
  placePixels(cmbHG, 128, 120, 229, 21);
  cmbHG->onChange = [this] { cmbHG_Change(); };
  auto check = [this](const char* name, int y, int w) {
    auto* c = new CheckBox(fraDisplay);
    c->setObjectName(name);
    placePixels(c, 8, y, w, 17);
    return c;
  };
  cbxShowGameTime = check("cbxShowGameTime", 144, 341);
  cbxShowGameTime->onClick = [this] { cbxShowGameTime_Click(); };
  cbxShowPlayerTime = check("cbxShowPlayerTime", 164, 345);
  cbxShowPlayerTime->onClick = [this] { cbxShowPlayerTime_Click(); };
  cbxRedGreen = check("cbxRedGreen", 184, 345);
  cbxRedGreen->onClick = [this] { cbxRedGreen_Click(); };

  fraHotkeys = new Frame(this);
  fraHotkeys->setObjectName("fraHotkeys");
  placePixels(fraHotkeys, 4, 220, 357, 105);
  constexpr int HotkeyPlaces[4][2] = {{56, 22}, {56, 62}, {224, 22}, {224, 62}};
  const char* initial[4] = {"P", "H", "W", "B"};
  QFont big("Verdana");
  big.setPointSizeF(18);
  big.setBold(true);
  for (int i = 0; i < 4; ++i) {
    auto* t = new TextBox(fraHotkeys);
    t->setObjectName(QStringLiteral("txtEWHotkey_%1").arg(i));
    placePixels(t, HotkeyPlaces[i][0], HotkeyPlaces[i][1], 37, 35);
    t->setFont(big);
    t->QLineEdit::setText(QString::fromLatin1(initial[i]));
    t->onChange = [this, i] { txtEWHotkey_Change(i); };
    txtEWHotkey[static_cast<std::size_t>(i)] = t;
  }
}

void F8::cmbHG_Change() { m_program.ApplyBackgroundChoice(); }

void F8::cbxShowGameTime_Click() {
  m_program.state().GameTimeVisible = yesNo(cbxShowGameTime->value() == 1);
}

void F8::cbxShowPlayerTime_Click() {
  m_program.state().PlayerTimeVisible = yesNo(cbxShowPlayerTime->value() == 1);
}

void F8::cbxRedGreen_Click() {
  m_program.state().RedGreenContrast = static_cast<std::int16_t>(cbxRedGreen->value());
}

void F8::txtEWHotkey_Change(int Index) {
  TextBox* box = txtEWHotkey[static_cast<std::size_t>(Index)];
  if (box->text().size() >= 2) box->setText(box->text().left(1));
  box->setText(box->text().toUpper());
}

}  // namespace kolva
