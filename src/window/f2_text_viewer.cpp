// The text viewer F2, a window of its own: the window manager places and stacks it.
#include "window/f2_text_viewer.h"

#include <QPlainTextEdit>

#include "forms/command_button.h"
#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

F2::F2(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips, Placement::OwnWindow),
      m_program(program) {
  setObjectName("F2");

  txtInfo = new QPlainTextEdit(this);
  txtInfo->setObjectName("txtInfo");
  placeTwips(txtInfo, 60, 60, 8055, 6315);
  txtInfo->setReadOnly(true);
  txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The help files line their keys up in columns, which only a fixed-pitch face keeps.
  QFont face(QStringLiteral("Courier New"));
  face.setStyleHint(QFont::TypeWriter);
  face.setPointSizeF(9);
  txtInfo->setFont(face);

  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  placeTwips(cmdOK, 3420, 6420, 1395, 375);
  cmdOK->setCaption(QStringLiteral("OK"));
  cmdOK->onClick = [this] { cmdOK_Click(); };
  setDefaultButton(cmdOK);
}

void F2::cmdOK_Click() { hide(); }

void F2::Form_Unload() { hide(); }

}  // namespace kolva
