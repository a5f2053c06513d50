// The text viewer: the window that shows a help file.
#include "window/f2_text_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <fstream>

#include "forms/command_button.h"
#include "started_program.h"
#include "window/f3_about.h"

namespace kolva {
namespace {

void writeFile(const QString& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(QDir(folder).filePath(QString::fromStdString(name)).toStdString(), std::ios::binary)
      << bytes;
}

// A program whose working folder is a fresh folder holding the help files a test writes.
struct ViewerFixture : ::testing::Test {
  QTemporaryDir folder;
  StartedProgram p{folder.path().toStdString()};
  F2& f2 = *p.program->f2;

  void SetUp() override { ASSERT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath()); }
  void write(const std::string& name, const std::string& bytes) {
    writeFile(folder.path(), name, bytes);
  }
  QStringList lines() const {
    QStringList out;
    for (auto b = f2.txtInfo->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
  }
};

TEST_F(ViewerFixture, ThreeLineFileShowsFourLines) {
  write("readme.txt", "eins\r\nzwei\r\ndrei\r\n");
  p.program->ShowTextFile("readme.txt");
  EXPECT_TRUE(f2.isVisible());
  EXPECT_EQ(f2.windowTitle(), "Kolva Assistent Readme");
  EXPECT_EQ(lines(), (QStringList{"", "eins", "zwei", "drei"}));
  EXPECT_TRUE(f2.txtInfo->isReadOnly());
  // Opened from the help menu, the main window stays usable beside the viewer.
  EXPECT_TRUE(p.f1().formEnabled());
}

// The box's wrapping once cost the square of a word's length (a line of a megabyte without a
// blank held the program for half a minute); a break chance of no width after every 64 letters
// of so long a word keeps it linear, and shows nothing.
TEST_F(ViewerFixture, VeryLongWordsGetInvisibleBreakChances) {
  const std::string word(150, 'x');
  write("readme.txt", "kurze Zeile mit W\xF6rtern\r\n" + word + " Ende\r\n");
  p.program->ShowTextFile("readme.txt");
  const QString zw(QChar(0x200B));
  const QString x64(64, 'x');
  EXPECT_EQ(lines(), (QStringList{"", "kurze Zeile mit Wörtern",
                                  x64 + zw + x64 + zw + QString(22, 'x') + " Ende"}));
}

TEST_F(ViewerFixture, EmptyFileShowsAnEmptyViewer) {
  write("tastatur.txt", "");
  p.program->ShowTextFile("tastatur.txt");
  EXPECT_TRUE(f2.isVisible());
  EXPECT_EQ(f2.txtInfo->toPlainText(), "");
}

TEST_F(ViewerFixture, MissingFileEndsSilentlyWithTheTextEmptied) {
  const std::size_t boxesAtStart = p.platform.boxes.shown.size();
  // Hidden before: stays hidden, but its text is already emptied and its caption set.
  f2.txtInfo->setPlainText("old");
  f2.setWindowTitle("old");
  p.program->ShowTextFile("readme.txt");
  EXPECT_FALSE(f2.isVisible());
  EXPECT_EQ(f2.txtInfo->toPlainText(), "");
  EXPECT_EQ(f2.windowTitle(), "Kolva Assistent Readme");

  // Showing before: stays visible with an empty text.
  write("tastatur.txt", "Taste\r\n");
  p.program->mnuHelpKeys_Click();
  ASSERT_TRUE(f2.isVisible());
  p.program->ShowTextFile("readme.txt");
  EXPECT_TRUE(f2.isVisible());
  EXPECT_EQ(f2.txtInfo->toPlainText(), "");
  EXPECT_EQ(p.platform.boxes.shown.size(), boxesAtStart);
}

TEST_F(ViewerFixture, KeyboardHelpReplacesTheReadme) {
  write("readme.txt", "Das Programm\r\n");
  write("tastatur.txt", "F1 Spieler 1\r\nF2 Spieler 2\r\n");
  p.program->f3->cmdShowReadme->click();
  EXPECT_EQ(lines(), (QStringList{"", "Das Programm"}));
  // The menu item of the main window, as its shortcut F11 runs it.
  p.f1().mnuHelpKeys->trigger();
  EXPECT_TRUE(f2.isVisible());
  EXPECT_EQ(lines(), (QStringList{"", "F1 Spieler 1", "F2 Spieler 2"}));
  EXPECT_EQ(f2.windowTitle(), "Kolva Assistent Readme");
}

TEST_F(ViewerFixture, ToolbarButtonAndF11ShowTheKeyboardHelp) {
  write("tastatur.txt", "Taste\r\n");
  p.program->tbrMenu_ButtonClick(12);
  EXPECT_TRUE(f2.isVisible());
  EXPECT_EQ(lines(), (QStringList{"", "Taste"}));

  f2.hide();
  f2.txtInfo->clear();
  p.f1().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.f1()));
  QTest::keyClick(p.f1().windowHandle(), Qt::Key_F11);
  EXPECT_TRUE(f2.isVisible());
  EXPECT_EQ(lines(), (QStringList{"", "Taste"}));
}

TEST_F(ViewerFixture, OkAndFrameCloseOnlyHideAndKeepTheText) {
  write("tastatur.txt", "Taste\r\n");
  p.f1().setFormEnabled(false);  // as while the About window is open
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    p.program->mnuHelpKeys_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f2));
    if (way == 0) QTest::mouseClick(f2.cmdOK, Qt::LeftButton);
    if (way == 1) QTest::keyClick(f2.txtInfo, Qt::Key_Return);  // OK is the default button
    if (way == 2) f2.close();
    EXPECT_FALSE(f2.isVisible());
    EXPECT_FALSE(p.f1().formEnabled());
    EXPECT_EQ(lines(), (QStringList{"", "Taste"}));
  }
}

TEST_F(ViewerFixture, IsAWindowOfItsOwnThatTheSystemPlaces) {
  write("readme.txt", "eins\r\n");
  p.program->ShowTextFile("readme.txt");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f2));
  // A dialog, even one without a parent, is kept over the program's other windows.
  EXPECT_EQ(f2.windowType(), Qt::Window);
  EXPECT_EQ(f2.parentWidget(), nullptr);
  EXPECT_EQ(f2.windowHandle()->transientParent(), nullptr);
  // Never moved by the program, so the window manager places it as any new window.
  EXPECT_FALSE(f2.testAttribute(Qt::WA_Moved));
  // It still goes with the main window.
  QPointer<F2> viewer(&f2);
  p.program.reset();
  EXPECT_TRUE(viewer.isNull());
}

TEST(ViewerScreenshot, EachHelpFile) {
  StartedProgram p(KOLVA_DATA);
  QDir().mkpath(KOLVA_SHOTS);
  F2& f2 = *p.program->f2;
  p.program->ShowTextFile("readme.txt");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f2));
  EXPECT_TRUE(f2.grab().save(QDir(KOLVA_SHOTS).filePath("f2_readme.png")));
  p.program->mnuHelpKeys_Click();
  EXPECT_TRUE(f2.grab().save(QDir(KOLVA_SHOTS).filePath("f2_tastatur.png")));
}

}  // namespace
}  // namespace kolva
