// Help texts and the About window.
#include <QPlainTextEdit>
#include <QTimer>

#include "forms/label.h"
#include "record/help_text.h"
#include "record/language_file.h"
#include "window/f1_main_window.h"
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "window/program.h"

namespace kolva {

void Program::mnuHelpKeys_Click() { ShowTextFile("tastatur.txt"); }

void Program::mnuHelpInfo_Click() {
  f3->setWindowTitle(QString::fromStdString(PlainCaption(m_state.text(15))));
  f3->show();
  f3->raise();
  f3->activateWindow();
  f3->lblFreeware->setCaption(
      VersionLabel(KOLVA_VERSION_MAJOR, KOLVA_VERSION_MINOR, KOLVA_VERSION_PATCH));
  f3->timClock->start();
  f1->setFormEnabled(false);
}

void Program::ShowTextFile(const std::string& name) {
  f2->txtInfo->clear();
  // One caption for both files.
  f2->setWindowTitle(QStringLiteral("Kolva Assistent Readme"));
  // A bare name: the working folder is the program's folder.
  const auto text = ReadHelpText(name);
  if (!text) return;
  f2->setText(*text);
  // Leaves the main window enabled or disabled as it is.
  f2->show();
  f2->raise();
  f2->activateWindow();
}

}  // namespace kolva
