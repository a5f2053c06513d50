// Keys typed with AltGr under a German keymap, through the X server.
#include <QStandardPaths>

#include "window/f7_dice_entry.h"
#include "wm_program.h"

namespace kolva {
namespace {

struct GermanKeymap : WmProgram {
  void SetUp() override {
    if (QStandardPaths::findExecutable("setxkbmap").isEmpty())
      GTEST_SKIP() << "setxkbmap is not installed (scripts/setup.sh installs it)";
    WmProgram::SetUp();
    runTool("setxkbmap", {"de"});
    ASSERT_TRUE(runTool("setxkbmap", {"-query"}).contains(QRegularExpression("layout:\\s+de")));
    settle();  // the program takes the new keymap from the server's notice
  }
  // A key typed while AltGr is held, as for "²" and "³" on a German keyboard.
  static void withAltGr(const QString& key) {
    xdotool({"keydown", "ISO_Level3_Shift", "key", key, "keyup", "ISO_Level3_Shift"});
  }
};

TEST_F(GermanKeymap, AltGrDigitsAreKeysWithAModifier) {
  F7& f7 = *program().f7;
  for (const char* digit : {"2", "3"}) {
    SCOPED_TRACE(digit);
    withAltGr(digit);
    settle();
    EXPECT_FALSE(f7.isVisible()) << "the dice entry opened";
    EXPECT_TRUE(isActive(f1()));
  }

  // In the dice entry a digit counts whatever modifier is held.
  pressKeys({"4"});
  ASSERT_TRUE(eventually([&] { return isActive(f7); }));
  EXPECT_EQ(s().CurrentBlackDie, 4);
  withAltGr("5");
  EXPECT_TRUE(eventually([&] { return s().CurrentRedDie == 5; }));
}

}  // namespace
}  // namespace kolva
