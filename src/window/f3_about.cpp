// The About window F3.
#include "window/f3_about.h"

#include <QTimer>

#include "display/credits_ticker.h"
#include "forms/command_button.h"
#include "forms/design_font.h"
#include "forms/image_list.h"
#include "forms/label.h"
#include "forms/picture_area.h"
#include "forms/twips.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

// Builds a version text and runs a small window with a moving credits area. The constructor places
// the controls and starts a timer, and each tick hands the program's state and the canvas of
// picFlash to CreditsTimerStep. OK and the frame's close share one handler, which stops the timer,
// enables the main window and hides this one without destroying it. The version text drops a
// revision of 0: 2, 1, 0 gives "V2.1", while 2, 1, 3 gives "V2.1.3".
std::string VersionLabel(int major, int minor, int revision) {
  std::string s = "V" + std::to_string(major) + "." + std::to_string(minor);
  if (revision != 0) s += "." + std::to_string(revision);
  return s;
}

F3::F3(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F3");
  setFont(verdana(8.25, false));

  picLogo = new PictureArea(this);
  picLogo->setObjectName("picLogo");
  // At 15 twips to the pixel, 1500 twips are 100 pixels, the size requested for the picture below;
  // change both together.
  placeTwips(picLogo, 60, 60, 1500, 1500);
  picLogo->setPicture(namedPicture(QStringLiteral("logo"), QSize(100, 100)));

  lblPN = new Label(this);
  lblPN->setObjectName("lblPN");
  placeTwips(lblPN, 1650, 90, 3165, 240);
  lblPN->setFont(verdana(9.75, true));
  lblPN->setCaption(QStringLiteral("Kolva Assistent"));

  lblFreeware = new Label(this);
  lblFreeware->setObjectName("lblFreeware");
  placeTwips(lblFreeware, 1650, 420, 765, 195);

  lblCopyr = new Label(this);
  lblCopyr->setObjectName("lblCopyr");
  placeTwips(lblCopyr, 1650, 720, 3165, 195);
  lblCopyr->setCaption(QStringLiteral("Würfelstatistik & Siegpunkte"));

  picFlash = new PictureArea(this);
  picFlash->setObjectName("picFlash");
  placeTwips(picFlash, 60, 1590, 4815, 1005);
  // Size and weight come from CreditsFont, so a change there reaches this area without an edit
  // here.
  picFlash->setFont(verdana(CreditsFont.sizePt, CreditsFont.bold));

  cmdShowReadme = new CommandButton(this);
  cmdShowReadme->setObjectName("cmdShowReadme");
  placeTwips(cmdShowReadme, 60, 2640, 1335, 315);
  cmdShowReadme->setCaption(QStringLiteral("Readme.txt"));
  cmdShowReadme->onClick = [this] { cmdShowReadme_Click(); };

  cmdOK = new CommandButton(this);
  cmdOK->setObjectName("cmdOK");
  placeTwips(cmdOK, 3540, 2640, 1335, 315);
  cmdOK->setCaption(QStringLiteral("OK"));
  cmdOK->onClick = [this] { cmdOK_Click(); };
  setDefaultButton(cmdOK);
  // Enter goes to the focused button, so the window opens with OK focused.
  setTabOrder(cmdOK, cmdShowReadme);
  cmdOK->setFocus();

  // Runs from the window's creation on, so the ticker steps before the window is first shown.
  timClock = new QTimer(this);
  timClock->setObjectName("timClock");
  timClock->setInterval(2000);
  // Passing this as the context ends the connection with the window, so the lambda cannot run on a
  // destroyed form.
  connect(timClock, &QTimer::timeout, this, [this] { timClock_Timer(); });
  timClock->start();
}

void F3::timClock_Timer() { CreditsTimerStep(m_program.state(), picFlash->canvas()); }

// The main window is enabled before this one hides, so that it can accept input as soon as this
// window is gone.
void F3::cmdOK_Click() {
  timClock->stop();
  m_program.f1->setFormEnabled(true);
  hide();
}

void F3::cmdShowReadme_Click() { m_program.ShowTextFile("readme.txt"); }

void F3::Form_Unload() { cmdOK_Click(); }

}  // namespace kolva
