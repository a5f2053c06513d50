// F9, the standings window: interim standings or the winner announcement.
#include "display/f9_standings.h"

#include <QMouseEvent>

#include "display/standings.h"
#include "forms/design_font.h"
#include "forms/image_list.h"
#include "forms/key_codes.h"
#include "forms/main_form.h"
#include "forms/twips.h"

namespace kolva {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F9::F9(GameState& state, MainForm& main)
    : Form(main, ClientWidthTwips, ClientHeightTwips), m_state(state) {
  setObjectName("F9");
  const QPixmap winner = namedPicture(QStringLiteral("winner"), QSize(55, 55));
  const int sgLeft[2] = {60, 8040};
  for (int i = 0; i < 2; ++i) {
    // The window is the Qt parent of its controls and deletes them, so the member pointers own
    // nothing.
    auto* p = new PictureArea(this);
    p->setObjectName(QStringLiteral("picSieger_%1").arg(i));
    placeTwips(p, sgLeft[i], 30, 825, 825);
    p->setPicture(winner);
    picSieger[static_cast<std::size_t>(i)] = p;
  }

  lblSiegertext = new Label(this);
  lblSiegertext->setObjectName("lblSiegertext");
  placeTwips(lblSiegertext, 990, 240, 7005, 405);
  lblSiegertext->setFont(verdana(14.25, true));
  lblSiegertext->setAlignment(Qt::AlignCenter);

  for (int k = 0; k < 8; ++k) {
    auto* p = new PictureArea(this);
    p->setObjectName(QStringLiteral("picSymbol_%1").arg(k));
    const int size = k == 4 ? 300 : 285;
    placeTwips(p, 4530 + 450 * k, 840, size, size);
    picSymbol[static_cast<std::size_t>(k)] = p;
  }

  picRanking = new PictureArea(this);
  picRanking->setObjectName("picRanking");
  placeTwips(picRanking, 870, 1170, 7215, 1725);
  // Qt paints a child's palette background only with this flag set; the white below would not show
  // without it.
  picRanking->setAutoFillBackground(true);
  QPalette white = picRanking->palette();
  white.setColor(QPalette::Window, Qt::white);
  picRanking->setPalette(white);

  // Index 1 sits above index 0, so the order on screen is the reverse of the index order.
  const int optTop[2] = {3300, 2940};
  const int optWidth[2] = {4155, 4185};
  for (int i = 0; i < 2; ++i) {
    auto* o = new OptionButton(this);
    o->setObjectName(QStringLiteral("optWinOrder_%1").arg(i));
    placeTwips(o, 900, optTop[i], optWidth[i], 315);
    o->setFont(verdana(8.25, false));
    // The release reaches this window's eventFilter before the option handles it.
    o->installEventFilter(this);
    optWinOrder[static_cast<std::size_t>(i)] = o;
  }

  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setCaption(QStringLiteral("OK"));
  placeTwips(cmdOK, 6930, 3180, 1935, 375);
  cmdOK->onClick = [this] { cmdOK_Click(); };
  setDefaultButton(cmdOK);
}

// Serves both for opening the window and for redrawing it after a change of view. The ranking is
// worked out once, so the table and the heading agree.
void F9::ShowStandings() {
  GameState& s = m_state;
  const auto ranking = RankStandings(s);
  DrawStandingsTable(s, ranking, picRanking->canvas());
  lblSiegertext->setCaption(StandingsHeading(s, ranking));
  setWindowTitle(qs(s.text(86)));
  optWinOrder[1]->setCaption(qs(s.text(89)));
  optWinOrder[0]->setCaption(qs(s.text(90)));

  // A game type without a symbol list leaves the eight areas as they are.
  if (const auto symbols = StandingsSymbols(s.GameType)) {
    const ImageList& icons = ImageList::of(ImageListId::Icons);
    for (int k = 0; k < 8; ++k) {
      PictureArea* p = picSymbol[static_cast<std::size_t>(k)];
      const int icon = (*symbols)[static_cast<std::size_t>(k)];
      // Icon number 0 means an empty place: the area is hidden and its old picture is not touched.
      if (icon != 0) p->setPicture(icons.picture(icon));
      p->setVisible(icon != 0);
    }
  }

  // Setting the values from code runs no handler here: the view follows mouse releases only.
  const bool counts = s.StandingsView == StandingsViewCounts;
  optWinOrder[counts ? 1 : 0]->setValue(true);
  optWinOrder[counts ? 0 : 1]->setValue(false);

  show();
  raise();
  activateWindow();
  // The main window stays disabled until cmdOK_Click enables it again, so every way of closing
  // this window has to go through that method.
  mainForm().setFormEnabled(false);
}

void F9::optWinOrder_MouseUp(int Index, int Button) {
  (void)Button;
  // The option's index is stored as the view itself, so the order of optWinOrder must match the
  // StandingsView values.
  m_state.StandingsView = static_cast<std::int16_t>(Index);
  ShowStandings();
}

void F9::cmdOK_Click() {
  // Enabled before this window hides, because a disabled window cannot take the activation back.
  mainForm().setFormEnabled(true);
  hide();
}

void F9::Form_Unload() { cmdOK_Click(); }

// Watches the releases on both options and passes every event on to the base class, so the options
// still do their own work afterwards.
bool F9::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 2; ++i) {
      OptionButton* o = optWinOrder[static_cast<std::size_t>(i)];
      if (watched != o) continue;
      // The cast relies on the event type tested above.
      auto* me = static_cast<QMouseEvent*>(event);
      const int button = buttonOf(me->button());
      // A release is the option's only when the pointer is still over it.
      if (button != 0 && o->rect().contains(me->position().toPoint()))
        optWinOrder_MouseUp(i, button);
    }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace kolva
