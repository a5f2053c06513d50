// Test entry for the window tests: one QApplication for the whole process.
#include <gtest/gtest.h>

#include <QApplication>

#include "runtime_dir.h"
#include "user_folders.h"

int main(int argc, char** argv) {
  kolva::usePrivateUserFolders();
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this binary without the test environment, so default it here.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ensureRuntimeDir();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
