// Renders every dialog as its command opens it, in German and in English, for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <functional>
#include <utility>

#include "display/f9_standings.h"
#include "print/f10_print_dialog.h"
#include "program_settings_support.h"
#include "started_program.h"
#include "window/f11_barbarians.h"
#include "window/f1_main_window.h"
#include "window/f20_new_game.h"
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "window/f8_settings.h"
#include "window/program.h"

namespace kolva {
namespace {

// Starts a program on the fake platform in a given language, fills a game by writing straight into
// its state, and saves a picture of the main window and of the dialogs its commands open. The
// language goes in through the settings file, which has to exist before run(), so the constructor
// builds the program unstarted first. shootEveryDialog() then runs a table of commands, finds the
// form that became visible and hands it to shoot(), which saves and closes it before the next
// command.
class LanguageScreenshot {
 public:
  // A "Städte & Ritter" game of four named players in the chosen language, some throws made.
  explicit LanguageScreenshot(const char* language) : m_language(language) {
    started = std::make_unique<StartedProgram>(std::string{}, false);
    FakePlatform& platform = started->platform;
    prepareProgramFolder(platform);
    const QDir folder(QString::fromStdString(platform.system.programFolder()));
    for (const char* help : {"readme.txt", "tastatur.txt"})
      QFile::copy(QDir(KOLVA_DATA).filePath(help), folder.filePath(help));
    writeProgramFile(platform, "kolvaass.ini", std::string("#LANGUAGE\r\n") + m_language + "\r\n");
    platform.printerList.installed = {"PDF", "Laser im Flur"};
    started->run();
    // If start-up still asked for a language, run() would pick the first one listed, which cannot
    // suit both tests; this check catches that.
    EXPECT_EQ(started->s().LanguageNames[0], m_language);
    GameState& s = started->s();
    const char* names[] = {"", "Jörg", "Anna", "Zoë", "Mehmet"};
    for (int n = 1; n <= 4; ++n) s.Players[static_cast<std::size_t>(n)].Name = names[n];
    s.GameType = GameTypeStaedteRitter;
    s.VictoryTarget = 13;
    s.Players[1].Cities = 2;
    s.Players[1].PoliticsMetropolis = Yes;
    s.Players[2].LongestTradeRoute = Yes;
    s.Players[3].Merchant = Yes;
    s.GameInfo = {"Spiel am 19.12.2026", "Kolva Assistent"};
    // The game type is written directly into the state after start-up, so the third die, hidden in
    // a base game, has to be shown by hand.
    program().f1->picWurfel[2]->show();
    const int throws[][3] = {{3, 4, 4}, {6, 2, 1}, {5, 5, 4}, {1, 2, 3}, {4, 4, 4}, {2, 5, 2}};
    // Black and red add up to 7, 8, 10, 3, 8 and 7. The event die gives 4 three times and 1, 2 and
    // 3 once each, so none of its four counts stays empty.
    for (const auto& t : throws) {
      s.CurrentBlackDie = t[0];
      s.CurrentRedDie = t[1];
      s.CurrentEventDie = t[2];
      program().RecordThrow();
    }
    program().ComputeVictoryPoints();
    program().ShowPlayerPanels();
    program().DrawPlayerPanels();
    program().DrawDiceStatistics();
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program().f1.get()));
  }

  Program& program() { return *started->program; }

  // Shoots the window the command opened, then closes it as its frame would.
  void shoot(QWidget& w, const std::string& name) {
    QDir().mkpath(KOLVA_SHOTS);
    const QString file =
        QDir(KOLVA_SHOTS)
            .filePath(QString("%1_%2.png").arg(name.c_str(), m_language.c_str()).toLower());
    EXPECT_TRUE(w.isVisible()) << name;
    const QPixmap p = w.grab();
    EXPECT_TRUE(!p.isNull() && p.save(file)) << name;
    w.close();
    EXPECT_TRUE(program().f1->formEnabled()) << name;
  }

  std::unique_ptr<StartedProgram> started;

 private:
  std::string m_language;
};

void shootEveryDialog(const char* language) {
  LanguageScreenshot shots(language);
  Program& p = shots.program();
  p.mnuExtraClock_Click();
  p.timSpielzeit_Timer();
  // shoot() closes the main window too. The fake platform only counts the end of the program, so
  // the commands below can go on using the same Program.
  shots.shoot(*p.f1, "lang_f1_main_window");
  p.mnuExtraClock_Click();

  const std::pair<const char*, std::function<void()>> commands[] = {
      {"lang_f2_keys", [&] { p.mnuHelpKeys_Click(); }},
      {"lang_f3_about", [&] { p.mnuHelpInfo_Click(); }},
      {"lang_f4_action_menu", [&] { p.OpenActionMenu(1); }},
      {"lang_f5_player_data", [&] { p.OpenPlayerData(1); }},
      {"lang_f6_game_info", [&] { p.mnuGameInfo_Click(); }},
      {"lang_f7_dice_entry", [&] { p.OpenDiceEntry(5); }},
      {"lang_f8_settings", [&] { p.mnuExtraSettings_Click(); }},
      {"lang_f9_standings", [&] { p.mnuExtraZS_Click(); }},
      {"lang_f10_print", [&] { p.mnuFilePrint_Click(); }},
      {"lang_f11_barbarians", [&] { p.ShowBarbarianAttack(); }},
      {"lang_f20_new_game", [&] { p.mnuGameNew_Click(); }},
  };
  for (const auto& [name, open] : commands) {
    // The command has to return with its dialog still open; one that blocked until closing would
    // leave nothing to shoot.
    open();
    Form* shown = nullptr;
    Form* candidates[] = {p.f2, p.f3, p.f4, p.f5, p.f6, p.f7, p.f8, p.f9, p.f10, p.f11, p.f20};
    // The last visible candidate wins: with f2 and f5 both open it would be f5. This is why
    // shoot() must close each dialog before the next command.
    for (Form* d : candidates)
      if (d->isVisible()) shown = d;
    ASSERT_NE(shown, nullptr) << name;
    shots.shoot(*shown, name);
  }
  // run() has already moved start-up's own notices to startupBoxes, so a box found here came after
  // it.
  EXPECT_TRUE(shots.started->platform.boxes.shown.empty());
}

TEST(LanguageScreenshot, EveryDialogInGerman) { shootEveryDialog("Deutsch"); }
TEST(LanguageScreenshot, EveryDialogInEnglish) { shootEveryDialog("English"); }

}  // namespace
}  // namespace kolva
