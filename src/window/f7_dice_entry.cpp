// F7, the dice entry dialog: the black, red and event die of a throw by mouse or keys.
#include "window/f7_dice_entry.h"

#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F7::F7(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F7");
  auto face = [this](const QString& name, int i, int top) {
    auto* p = new PictureArea(this);
    p->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    placeTwips(p, 120 + 600 * i, top, 495, 495);
    return p;
  };
  for (int i = 0; i < 6; ++i) {
    picSW[static_cast<std::size_t>(i)] = face("picSW", i, 120);
    picRW[static_cast<std::size_t>(i)] = face("picRW", i, 720);
  }
  for (int i = 0; i < 4; ++i) {
    picEW[static_cast<std::size_t>(i)] = face("picEW", i, 1320);
    auto* l = new Label(this);
    l->setObjectName(QStringLiteral("lblHotkeyShow_%1").arg(i));
    placeTwips(l, 240 + 600 * i, 1920, 255, 255);
    QFont f("Verdana");
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    lblHotkeyShow[static_cast<std::size_t>(i)] = l;
  }
}

}  // namespace kolva
