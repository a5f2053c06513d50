// Windows-1252 conversion and the line text reader and writer.
#include "record/line_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "test_files.h"

using namespace kolva;
using kolva::testing::slurp;
namespace fs = std::filesystem;

namespace {
fs::path tempDir() { return kolva::testing::tempDir("lt"); }
}  // namespace

TEST(Cp1252, RoundTripOfGermanAndEuro) {
  const std::string text = "Städte ß € Ärger";
  const std::string bytes = ToCp1252(text);
  EXPECT_EQ(bytes,
            "St\xE4"
            "dte \xDF \x80 \xC4rger");
  EXPECT_EQ(FromCp1252(bytes), text);
}

TEST(Cp1252, UnmappableCharacterBecomesQuestionMark) {
  EXPECT_EQ(ToCp1252("a\xE2\x86\x92"
                     "b"),
            "a?b");                              // an arrow
  EXPECT_EQ(ToCp1252("\xF0\x9F\x8E\xB2"), "?");  // a die emoji, four bytes
}

TEST(LineText, WritesCrLfAndReadsBack) {
  const auto path = tempDir() / "lines.txt";
  ASSERT_TRUE(WriteTextLines(path.string(), {"KVRV31", "Jörg", "", " 0 "}));
  EXPECT_EQ(slurp(path), "KVRV31\r\nJ\xF6rg\r\n\r\n 0 \r\n");
  const auto lines = ReadTextLines(path.string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"KVRV31", "Jörg", "", " 0 "}));
  EXPECT_FALSE(fs::exists(path.string() + ".tmp~"));
}

TEST(LineText, ReadsLfOnlyAndLastLineWithoutEnd) {
  const auto path = tempDir() / "lf.txt";
  std::ofstream(path, std::ios::binary) << "a\nb\r\nc";
  EXPECT_EQ(*ReadTextLines(path.string()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(LineText, MissingFileOrFolderIsNotRead) {
  EXPECT_FALSE(ReadTextLines((tempDir() / "absent.txt").string()));
  const auto folder = tempDir() / "folder.txt";
  fs::create_directories(folder);
  EXPECT_FALSE(ReadTextLines(folder.string()));
}

TEST(LineText, FailedWriteKeepsTheOldFile) {
  const auto dir = tempDir() / "ro";
  fs::create_directories(dir);
  const auto path = dir / "keep.txt";
  std::ofstream(path, std::ios::binary) << "old\r\n";
  // A folder standing where the temporary file must go makes the write fail.
  fs::create_directories(path.string() + ".tmp~");
  EXPECT_FALSE(WriteTextLines(path.string(), {"new"}));
  EXPECT_EQ(slurp(path), "old\r\n");
  fs::remove_all(dir);
}
