// F11, the barbarian attack window: the table of cities, metropolises and settlements.
#include "window/f11_barbarians.h"

#include "forms/image_list.h"
#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F11::F11(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F11");
  picShowPlayers = new PictureArea(this);
  picShowPlayers->setObjectName("picShowPlayers");
  placeTwips(picShowPlayers, 120, 330, 3645, 2205);
  // A light table, so that the grey rows still read against it.
  QPalette pal = picShowPlayers->palette();
  pal.setColor(QPalette::Window, QColor(250, 248, 240));
  picShowPlayers->setPalette(pal);
  picShowPlayers->setAutoFillBackground(true);

  // City, metropolis and settlement, above their columns.
  const ImageList& icons = ImageList::of(ImageListId::Icons);
  const int left[3] = {2640, 2910, 3330};
  const int icon[3] = {2, 11, 1};
  for (int i = 0; i < 3; ++i) {
    auto* p = new PictureArea(this);
    p->setObjectName(QStringLiteral("picSymbol_%1").arg(i));
    placeTwips(p, left[i], 30, 285, 285);
    p->setPicture(icons.picture(icon[i]));
    picSymbol[static_cast<std::size_t>(i)] = p;
  }

  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setCaption(QStringLiteral("OK"));
  placeTwips(cmdOK, 1290, 2580, 1275, 375);
  cmdOK->onClick = [this] { cmdOK_Click(); };
  setDefaultButton(cmdOK);
}

void F11::cmdOK_Click() {
  m_program.f1->setFormEnabled(true);
  hide();
}

void F11::Form_Unload() { cmdOK_Click(); }

}  // namespace kolva
