// Test entry for the window-manager tests: one QApplication on the X server the test command
// started, with openbox managing the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "../runtime_dir.h"
#include "../user_folders.h"

int main(int argc, char** argv) {
  kolva::usePrivateUserFolders();
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time) needs no screen.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") ||
      !qEnvironmentVariableIsSet("DISPLAY")) {
    std::fprintf(stderr,
                 "SKIPPED: run through tests/wm/under_openbox.sh, which starts the X "
                 "server and the window manager\n");
    return 77;
  }
  ensureRuntimeDir();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
