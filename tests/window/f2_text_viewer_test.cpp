// The text viewer: the text it builds from a help file, and the window that shows it.
#include "window/f2_text_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kolva;
namespace fs = std::filesystem;

namespace {
fs::path writeFile(const std::string& name, const std::string& bytes) {
  const fs::path dir = fs::temp_directory_path() / ("kolva_f2_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
  return dir / name;
}
}  // namespace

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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto text = ReadHelpText(writeFile("case.txt", c.bytes).string());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.text);
  }
}

TEST(HelpTextReading, MissingFileGivesNothing) {
  EXPECT_FALSE(ReadHelpText((fs::temp_directory_path() / "kolva_no_such_help.txt").string()));
}
