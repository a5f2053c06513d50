// Markup in a player name, the game's title, language texts and a help text is shown as text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <map>

#include "display/f9_standings.h"
#include "forms/qt_platform.h"
#include "program_settings_support.h"
#include "record/language_file.h"
#include "record/line_text.h"
#include "window/f1_main_window.h"
#include "window/f2_text_viewer.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"

// Failures show the characters, not their codes.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace kolva {
namespace {

// The fake platform with Qt's own message boxes, so that the boxes the program shows are real.
struct RealBoxesPlatform : FakePlatform {
  QtMessageBoxes real;
  MessageBoxes& messageBoxes() override { return real; }
};

const std::string Name = "<img src=\"/no/such/picture.png\">X <b>Ute</b> & [*]";
const std::string Title = "<i>Titel</i> &amp; <br>Ende";
const std::map<int, std::string> Texts = {
    {33, "<img src=\"/no/such/picture.png\"><b>Klick</b>"},
    {46, "<u>Spielerdaten</u> [*]"},
    {88, "<font color=\"red\">hat gewonnen!</font>"},
    {102, "<h1>Kein Spiel</h1><img src=\"/no/such/picture.png\">"},
    {103, "<b>Format</b> [*]"},
};
const std::string HelpLine = "<h1>Hilfe</h1> <img src=\"/no/such/picture.png\">";

QString q(const std::string& s) { return QString::fromStdString(s); }

// The German block of the shipped language file with the texts above in place of its own.
std::string languageFileWithMarkup() {
  std::vector<std::string> lines = ReadTextLines(KOLVA_DATA "/language.ini").value();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != LanguageMarker || lines[i + 1] != "Deutsch") continue;
    for (const auto& [n, text] : Texts) lines[i + 1 + static_cast<std::size_t>(n)] = text;
    break;
  }
  std::string out;
  for (const auto& l : lines) out += ToCp1252(l) + "\r\n";
  return out;
}

// What a label shows, as characters: its text when Qt shows it plain, else what its rich text
// renders to (a picture becomes an object character).
QString shownText(const QLabel& l) {
  const bool rich = l.textFormat() == Qt::RichText ||
                    (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
  if (!rich) return l.text();
  QTextDocument d;
  d.setHtml(l.text());
  return d.toPlainText();
}

// A label that Qt rendered as rich text has a text control of its own.
bool renderedAsRichText(QLabel& l) {
  l.grab();
  for (QObject* c : l.children())
    if (QByteArray(c->metaObject()->className()) == "QWidgetTextControl") return true;
  return false;
}

QLabel* shownToolTip(QWidget* w) {
  QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(w, &e);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "qtooltip_label" && top->isVisible())
      return qobject_cast<QLabel*>(top);
  return nullptr;
}

QString shownTitle(QWidget* w) { return w->windowHandle() ? w->windowHandle()->title() : "?"; }

TEST(PlainText, MarkupInNamesTitlesLanguageAndHelpTextsShowsAsItStands) {
  RealBoxesPlatform platform;
  prepareProgramFolder(platform, false);
  writeProgramFile(platform, "language.ini", languageFileWithMarkup());
  writeProgramFile(
      platform, "kolvaass.ini",
      ToCp1252("#PLR1\r\n" + Name + "\r\n#TITEL\r\n" + Title + "\r\n#LANGUAGE\r\nDeutsch\r\n"));
  writeProgramFile(platform, "tastatur.txt", ToCp1252(HelpLine + "\r\n"));
  writeProgramFile(platform, "spiel.kvr", "<b>KVRV31</b>\r\n");
  GameState s;
  Program p(s, platform);
  p.start();
  ASSERT_EQ(s.UiText[88], Texts.at(88));
  ASSERT_EQ(s.Players[1].Name, Name);

  // The winner heading: the name and text 88.
  s.VictoryTarget = 2;
  p.ComputeVictoryPoints();
  ASSERT_TRUE(p.f9->isVisible());
  EXPECT_EQ(p.f9->lblSiegertext->text(), q(Name + " " + Texts.at(88)));
  EXPECT_EQ(shownText(*p.f9->lblSiegertext), q(Name + " " + Texts.at(88)));
  EXPECT_EQ(p.f9->lblSiegertext->textFormat(), Qt::PlainText);
  EXPECT_FALSE(renderedAsRichText(*p.f9->lblSiegertext));
  p.f9->cmdOK->click();

  // Window titles with the name and text 46.
  p.OpenActionMenu(1);
  EXPECT_EQ(shownTitle(p.f4), q(s.text(34) + " " + Name + " (" + s.text(16) + " 1)"));
  p.f4->hide();
  p.OpenPlayerData(1);
  EXPECT_EQ(shownTitle(p.f5), q(Texts.at(46) + " " + Name + " (" + s.text(16) + "1)"));
  p.f5->hide();
  p.f1->setFormEnabled(true);

  // The tooltip of text 33.
  QLabel* tip = shownToolTip(p.f1->picWurfel[0]);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(shownText(*tip), q(Texts.at(33)));
  EXPECT_EQ(tip->textFormat(), Qt::PlainText);
  QToolTip::hideText();

  // The game's title in the game information window, and every label of every window.
  p.mnuGameInfo_Click();
  EXPECT_EQ(p.f6->txtSpieltitel->text(), q(Title));
  p.f6->hide();
  p.f1->setFormEnabled(true);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (QLabel* l : top->findChildren<QLabel*>()) {
      if (l->objectName() == "qtooltip_label") continue;  // Qt's own, checked above
      EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    }
  }

  // The help text.
  p.mnuHelpKeys_Click();
  EXPECT_EQ(p.f2->txtInfo->toPlainText(), q("\n" + HelpLine));
  p.f2->hide();

  // The message box of a file that is no saved game: texts 102 and 103.
  QString boxText, boxShown, boxTitle;
  Qt::TextFormat boxFormat = Qt::AutoText;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    answer.stop();
    boxText = box->text();
    boxFormat = box->textFormat();
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) boxShown = shownText(*label);
    boxTitle = shownTitle(box);
    box->button(QMessageBox::Ok)->click();
  });
  answer.start();
  platform.files.next.push_back(platform.system.programFolder() + "/spiel.kvr");
  p.mnuFileLoad_Click();
  EXPECT_EQ(boxText, q(Texts.at(102)));
  EXPECT_EQ(boxShown, q(Texts.at(102)));
  EXPECT_EQ(boxFormat, Qt::PlainText);
  EXPECT_EQ(boxTitle, q(Texts.at(103)));
}

}  // namespace
}  // namespace kolva
