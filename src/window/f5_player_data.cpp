// F5, the player data editor: every field of one player record, corrected directly.
#include "window/f5_player_data.h"

#include "forms/design_font.h"
#include "forms/image_list.h"
#include "forms/twips.h"
#include "record/scoring.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

namespace {

// Edits one player record through a table of rows, each naming the member it changes, so that
// display, buttons and typing share their code. ShowPlayerData takes the slot from Selection,
// fills the boxes and disables the main window. From then on each plus, minus or handled key
// release writes straight into the record, so there is no pending copy to discard. OK and the
// frame's close both recompute the points, redraw the panels and hide the editor.
enum Kind { Name, Count, Flag };

// The member pointer is null for the Name row, which uses the record's Name instead, so rule that
// row out before applying field. The cap and the fallback are read only for Count rows.
struct Row {
  Kind kind;
  std::int16_t PlayerRecord::*field;
  std::int16_t cap;
  const char* fallback;
  int icon;
};

// The position in this table ties a row to its controls. Moving or inserting a row also means
// changing the row numbers written out in ShowPlayerData and the array sizes.
const Row Rows[10] = {
    {Name, nullptr, 0, "", 0},
    {Count, &PlayerRecord::Settlements, 5, "2", 1},
    {Count, &PlayerRecord::Cities, 4, "0", 2},
    {Flag, &PlayerRecord::LongestTradeRoute, 0, "", 7},
    {Flag, &PlayerRecord::LargestKnightPower, 0, "", 8},
    {Flag, &PlayerRecord::PoliticsMetropolis, 0, "", 3},
    {Flag, &PlayerRecord::TradeMetropolis, 0, "", 4},
    {Flag, &PlayerRecord::ScienceMetropolis, 0, "", 5},
    {Count, &PlayerRecord::SpecialPoints, 99, "0", 9},
    {Flag, &PlayerRecord::Merchant, 0, "", 6},
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F5::F5(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F5");
  const QFont sign = verdana(12, true);
  const ImageList& icons = ImageList::of(ImageListId::Icons);

  for (int k = 0; k < 10; ++k) {
    auto* l = new Label(this);
    l->setObjectName(QStringLiteral("lblData_%1").arg(k));
    placeTwips(l, 540, k == 0 ? 150 : 570 + 360 * (k - 1), 2385, 255);
    lblData[static_cast<std::size_t>(k)] = l;

    auto* t = new TextBox(this);
    t->setObjectName(QStringLiteral("txtData_%1").arg(k));
    if (k == 0)
      placeTwips(t, 3090, 60, 1575, 315);
    else
      placeTwips(t, 3510, 540 + 360 * (k - 1), 750, 315);
    // The row number is captured by value because the loop variable is gone when a key is
    // released.
    t->onKeyUp = [this, k](int KeyCode, int Shift) { txtData_KeyUp(k, KeyCode, Shift); };
    txtData[static_cast<std::size_t>(k)] = t;
  }
  // Tab walks the boxes in row order; the buttons take no focus, so Enter stays for OK.
  for (int k = 0; k < 9; ++k)
    setTabOrder(txtData[static_cast<std::size_t>(k)], txtData[static_cast<std::size_t>(k + 1)]);

  for (int i = 0; i < 9; ++i) {
    auto* p = new PictureArea(this);
    p->setObjectName(QStringLiteral("picSymbol_%1").arg(i));
    placeTwips(p, 180, 540 + 360 * i, 285, 285);
    p->setPicture(icons.picture(Rows[i + 1].icon));
    picSymbol[static_cast<std::size_t>(i)] = p;

    auto* minus = new CommandButton(this);
    minus->setObjectName(QStringLiteral("cmdMinus_%1").arg(i));
    minus->setCaption(QStringLiteral("-"));
    placeTwips(minus, 3090, 570 + 360 * i, 285, 255);
    minus->setFont(sign);
    minus->setFocusPolicy(Qt::NoFocus);
    minus->onClick = [this, i] { cmdMinus_Click(i); };
    cmdMinus[static_cast<std::size_t>(i)] = minus;

    auto* plus = new CommandButton(this);
    plus->setObjectName(QStringLiteral("cmdPlus_%1").arg(i));
    plus->setCaption(QStringLiteral("+"));
    placeTwips(plus, 4380, 570 + 360 * i, 285, 255);
    plus->setFont(sign);
    plus->setFocusPolicy(Qt::NoFocus);
    plus->onClick = [this, i] { cmdPlus_Click(i); };
    cmdPlus[static_cast<std::size_t>(i)] = plus;
  }

  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setCaption(QStringLiteral("OK"));
  placeTwips(cmdOK, 1665, 3720, 1455, 375);
  cmdOK->onClick = [this] { cmdOK_Click(); };
  setDefaultButton(cmdOK);
}

// Goes by m_slot rather than Selection and uses it unshifted as the index, so slot 1 is
// Players[1].
PlayerRecord& F5::player() { return m_program.state().Players[static_cast<std::size_t>(m_slot)]; }

void F5::showRow(int row) {
  const Row& r = Rows[row];
  TextBox* box = txtData[static_cast<std::size_t>(row)];
  const PlayerRecord& p = player();
  if (r.kind == Name)
    box->setText(p.Name);
  else if (r.kind == Count)
    box->setText(QString::number(p.*r.field));
  else
    box->setText(qs(m_program.state().text(isSet(p.*r.field) ? 64 : 65)));
}

// Valid for rows 1 to 9 only: row 0 has no icon or buttons, and row - 1 would wrap to a huge
// index.
void F5::setRowVisible(int row, bool on) {
  const auto i = static_cast<std::size_t>(row - 1);
  for (QWidget* w : std::initializer_list<QWidget*>{lblData[i + 1], txtData[i + 1], picSymbol[i],
                                                    cmdMinus[i], cmdPlus[i]})
    w->setVisible(on);
}

void F5::ShowPlayerData() {
  GameState& s = m_program.state();
  const int n = s.Selection;
  // Leaves before anything is touched, so a refused slot neither shows the editor nor disables the
  // main window.
  if (n < 1 || n > 6) return;
  m_slot = n;
  const PlayerRecord& p = player();
  setWindowTitle(qs(s.text(46) + " " + p.Name + " (" + s.text(16) + std::to_string(n) + ")"));
  for (int k : {0, 1, 2}) showRow(k);
  // The two game types show opposite rows: the base game has row 4 and hides 5, 6, 7 and 9, and
  // the other type does the reverse.
  if (s.GameType == GameTypeBase || s.GameType == GameTypeStaedteRitter) {
    const bool base = s.GameType == GameTypeBase;
    setRowVisible(4, base);
    for (int k : {5, 6, 7, 9}) setRowVisible(k, !base);
  }
  for (int k : {3, 4, 5, 6, 7, 9, 8}) showRow(k);
  show();
  raise();
  activateWindow();
  txtData[0]->setFocus();
  m_program.f1->setFormEnabled(false);
}

// Index starts at the first row after the name, so adding 1 keeps the null member pointer out of
// reach. Index 0 is Rows[1], Settlements, with the cap 5.
void F5::cmdPlus_Click(int Index) {
  const Row& r = Rows[Index + 1];
  std::int16_t& v = player().*r.field;
  v = r.kind == Count ? CountPlus(v, r.cap) : ToggleFlag(v);
  showRow(Index + 1);
}

void F5::cmdMinus_Click(int Index) {
  const Row& r = Rows[Index + 1];
  std::int16_t& v = player().*r.field;
  // A flag has two states, so minus toggles it just as plus does; a count has its lower end
  // handled by CountMinus.
  v = r.kind == Count ? CountMinus(v) : ToggleFlag(v);
  showRow(Index + 1);
}

void F5::txtData_KeyUp(int Index, int KeyCode, int Shift) {
  (void)KeyCode;
  (void)Shift;
  // The release of the Enter that closed the editor is not the editor's any more.
  if (!isVisible()) return;
  const Row& r = Rows[Index];
  TextBox* box = txtData[static_cast<std::size_t>(Index)];
  PlayerRecord& p = player();
  if (r.kind == Name) {
    p.Name = box->textUtf8();
  } else if (r.kind == Count) {
    const std::string separator = m_program.platform().services().decimalSeparator();
    auto typed = ParseTypedCount(box->textUtf8(), separator);
    // Text that does not parse is replaced in the box and the record together, so the two agree:
    // in the Settlements row both go to 2. Every Count fallback must itself parse, because the
    // result is dereferenced without another test.
    if (!typed) {
      box->setText(QString::fromLatin1(r.fallback));
      typed = ParseTypedCount(r.fallback, separator);
    }
    p.*r.field = *typed;
  } else {
    // The typed text is not read for a flag: the key release toggles it, and showRow overwrites
    // the box with the matching word.
    p.*r.field = ToggleFlag(p.*r.field);
    showRow(Index);
  }
}

void F5::cmdOK_Click() {
  m_program.f1->setFormEnabled(true);
  // The points are computed before the panels are drawn, so the drawing can use the corrected
  // values.
  m_program.ComputeVictoryPoints();
  m_program.DrawPlayerPanels();
  hide();
}

void F5::Form_Unload() { cmdOK_Click(); }

}  // namespace kolva
