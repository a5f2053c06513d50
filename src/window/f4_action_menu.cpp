// F4, the player action menu: ten action buttons for the player whose menu is open.
#include "window/f4_action_menu.h"

#include "forms/design_font.h"
#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

namespace {

constexpr int KeyDigit0 = 48;
constexpr int KeyDigit9 = 57;

// The digit keys the game type does not offer are refused without a word.
bool offered(int action, std::int16_t gameType) {
  if (gameType == GameTypeBase) return action < ActionPoliticsMetropolis;
  if (gameType == GameTypeStaedteRitter) return action != ActionLargestKnightPower;
  return true;
}

}  // namespace

F4::F4(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F4");
  for (int k = 1; k <= 10; ++k) {
    auto* b = new CommandButton(this);
    b->setObjectName(QStringLiteral("cmdSP_%1").arg(k));
    if (k <= 5)
      placeTwips(b, 480, 120 + 750 * (k - 1), 2300, 700);
    else
      placeTwips(b, 3030, 120 + 750 * (k - 6), 2300, 700);
    b->onClick = [this, k] { cmdSP_Click(k); };
    cmdSP[static_cast<std::size_t>(k)] = b;
  }

  const QFont digits = designFont(QStringLiteral("MS Sans Serif"), 13.5, true);
  const int tops[10] = {240, 990, 1770, 2490, 3270, 240, 990, 1770, 2490, 3240};
  for (int i = 0; i < 10; ++i) {
    auto* l = new Label(this);
    l->setObjectName(QStringLiteral("lblFTaste_%1").arg(i));
    placeTwips(l, i < 5 ? 240 : 5370, tops[i], 255, 375);
    l->setFont(digits);
    l->setCaption(QString::number((i + 1) % 10));
    lblFTaste[static_cast<std::size_t>(i)] = l;
  }

  cmdNix = new CommandButton(this);
  cmdNix->setObjectName("cmdNix");
  placeTwips(cmdNix, 1800, 3870, 2175, 405);
  cmdNix->onClick = [this] { cmdNix_Click(); };
  setCancelButton(cmdNix);
  // Enter is a key like any other here: its release closes the menu without an action.
  setEnterPressesFocusedButton(false);
}

void F4::cmdSP_Click(int Index) {
  // A key released over a focused button can reach it after the key has closed the menu.
  if (!isVisible()) return;
  GameState& s = m_program.state();
  s.Selection = Index;
  m_program.ApplyPlayerAction();
  m_program.f1->setFormEnabled(true);
  m_program.ComputeVictoryPoints();
  m_program.DrawPlayerPanels();
  hide();
}

void F4::Form_KeyUp(int KeyCode, int Shift) {
  (void)Shift;
  // The release of a key whose press closed the menu (Esc, Enter on a button) is not the
  // menu's any more.
  if (!isVisible()) return;
  GameState& s = m_program.state();
  if (KeyCode >= KeyDigit0 && KeyCode <= KeyDigit9) {
    s.Selection = KeyCode == KeyDigit0 ? ActionCityPillaged : KeyCode - KeyDigit0;
    if (offered(s.Selection, s.GameType)) m_program.ApplyPlayerAction();
  }
  m_program.f1->setFormEnabled(true);
  m_program.ComputeVictoryPoints();
  m_program.DrawPlayerPanels();
  hide();
  m_program.DrawPlayerPanels();
}

void F4::cmdNix_Click() {
  m_program.f1->setFormEnabled(true);
  hide();
}

void F4::Form_Unload() { cmdNix_Click(); }

}  // namespace kolva
