// Test help for windows that start the program: a program folder with the language file and
// the pictures, and the answer to the first-run language question.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "forms/fake_platform.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace kolva {

// The program folder of a test: the shipped language file and pictures, and a settings file
// when one is given (lines joined with CR LF, written as Windows-1252 bytes by the caller).
inline void prepareProgramFolder(FakePlatform& platform, bool withLanguageFile = true,
                                 bool withPictures = true) {
  const QDir folder(QString::fromStdString(platform.system.programFolder()));
  const QDir data(QStringLiteral(KOLVA_DATA));
  if (withLanguageFile) QFile::copy(data.filePath("language.ini"), folder.filePath("language.ini"));
  if (withPictures) QFile::link(data.filePath("img"), folder.filePath("img"));
}

inline void writeProgramFile(FakePlatform& platform, const std::string& name,
                             const std::string& bytes) {
  std::ofstream(platform.system.programFolder() + "/" + name, std::ios::binary) << bytes;
}

// While the first-run dialog is shown modally, runs `answer` on it once (from the event loop,
// as the user's input would come). The answer must confirm or close the dialog.
inline void whenLanguageIsAsked(Program& program, std::function<void(F8&)> answer) {
  // Owned by the dialog, so it goes with the program when the question never comes.
  auto* poll = new QTimer(program.f8);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &program, answer] {
    F8& f8 = *program.f8;
    if (!f8.isVisible() || !f8.firstRunLayout()) return;
    poll->stop();
    poll->deleteLater();
    answer(f8);
  });
  poll->start();
}

// Picks a listed language in the first-run dialog by typing it and pressing OK.
inline void chooseLanguage(F8& f8, const QString& language) {
  QLineEdit* edit = f8.comSelectLang->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, language);
  QTest::mouseClick(f8.cmdOK, Qt::LeftButton);
}

}  // namespace kolva
