// Test entry for the window tests: one QApplication for the whole process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery runs this binary without the test environment, so default it here.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    QDir().mkpath("/tmp/runtime-kolva");
    QFile::setPermissions("/tmp/runtime-kolva",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", "/tmp/runtime-kolva");
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
