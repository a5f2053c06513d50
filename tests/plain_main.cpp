// Test entry for the tests that need no screen: the record's and the drawing functions'.
#include <gtest/gtest.h>

#include "user_folders.h"

int main(int argc, char** argv) {
  kolva::usePrivateUserFolders();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
