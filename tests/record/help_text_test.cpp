// The help texts: the text the viewer shows for a help file.
#include "record/help_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace kolva;
namespace fs = std::filesystem;

TEST(HelpTextReading, EveryLineFollowsAnEmptyFirstLine) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {
      {"eins\r\nzwei\r\ndrei\r\n", "\r\neins\r\nzwei\r\ndrei"},
      {"eins\r\nzwei\r\ndrei", "\r\neins\r\nzwei\r\ndrei"},  // no line end after the last line
      {"", ""},
      {"\r\n", "\r\n"},  // one empty line
      {"Gr\xFC\xDF"
       "e\r\n",
       "\r\nGrüße"},
  };
  const fs::path dir = fs::temp_directory_path() / ("kolva_help_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::ofstream(dir / "case.txt", std::ios::binary) << c.bytes;
    const auto text = ReadHelpText((dir / "case.txt").string());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.text);
  }
  EXPECT_FALSE(ReadHelpText((dir / "missing.txt").string()));
  ASSERT_TRUE(fs::create_directory(dir / "folder.txt"));
  EXPECT_FALSE(ReadHelpText((dir / "folder.txt").string()));
  fs::remove_all(dir);
}
