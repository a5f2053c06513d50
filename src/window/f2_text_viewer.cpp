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

namespace {

// The box wraps at a word's end, or anywhere in a word longer than a line, and finding that a
// word is too long costs it the rest of the word at every line: a line of a megabyte without a
// blank took half a minute. A break chance of no width after every 64 letters of such a run
// keeps the wrapping linear and shows nothing; shorter words are left as they are.
constexpr int LongestRun = 64;
constexpr char16_t ZeroWidthSpace = 0x200B;

QString withBreakChances(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / LongestRun);
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    // Never between the halves of a character or before a mark that belongs to the letter.
    if (run > LongestRun && !c.isLowSurrogate() && !c.isMark()) {
      out += QChar(ZeroWidthSpace);
      run = 1;
    }
    out += c;
  }
  return out;
}

}  // namespace

void F2::setText(const std::string& utf8) {
  txtInfo->setPlainText(withBreakChances(QString::fromStdString(utf8)));
}

void F2::cmdOK_Click() { hide(); }

void F2::Form_Unload() { hide(); }

}  // namespace kolva
