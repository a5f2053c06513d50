// The help texts: the text the viewer shows for a help file.
#include "record/help_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "record/line_text.h"
#include "record/regular_file.h"
#include "test_files.h"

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
  ASSERT_TRUE(kolva::testing::makeFifo(dir / "fifo.txt"));
  EXPECT_FALSE(ReadHelpText((dir / "fifo.txt").string()));
  fs::remove_all(dir);
}

TEST(HelpTextReading, ALongFileShowsItsFirstPart) {
  const fs::path path = kolva::testing::tempDir("help") / "long.txt";
  const auto textOf = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return ReadHelpText(path.string()).value_or("unread");
  };
  // Lines are cut after 64 KiB; of a file past 4 MiB its first 4 MiB are shown.
  EXPECT_EQ(textOf(std::string(MaxLineBytes + 1, 'x') + "\r\nEnde"),
            "\r\n" + std::string(MaxLineBytes, 'x') + "\r\nEnde");
  const std::string line(1000, 'y');
  std::string bytes, shown;
  while (bytes.size() <= MaxTextFileBytes) bytes += line + "\r\n";
  for (std::size_t i = 0; i < MaxTextFileBytes / 1002; ++i) shown += "\r\n" + line;
  shown += "\r\n" + line.substr(0, MaxTextFileBytes % 1002);
  EXPECT_EQ(textOf(bytes), shown);
  // And no more than its first MaxTextLines lines.
  std::string empty;
  for (std::size_t i = 0; i < MaxTextLines; ++i) empty += "\r\n";
  EXPECT_EQ(textOf(std::string(MaxTextLines + 5, '\n')), empty);
  fs::remove(path);
}
