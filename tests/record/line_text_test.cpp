// Windows-1252 conversion and the line text reader and writer.
#include "record/line_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "record/regular_file.h"
#include "test_files.h"

using namespace kolva;
using kolva::testing::slurp;
namespace fs = std::filesystem;

namespace {
fs::path tempDir() { return kolva::testing::tempDir("lt"); }
}  // namespace

// The literal is UTF-8, so ä takes two bytes in text but the single byte E4 after the conversion.
TEST(Cp1252, RoundTripOfGermanAndEuro) {
  const std::string text = "Städte ß € Ärger";
  const std::string bytes = ToCp1252(text);
  // The expected string is split after \xE4 because a hex escape takes in every hex digit that
  // follows, and the d of "dte" is one.
  EXPECT_EQ(bytes,
            "St\xE4"
            "dte \xDF \x80 \xC4rger");
  EXPECT_EQ(FromCp1252(bytes), text);
}

TEST(Cp1252, UnmappableCharacterBecomesQuestionMark) {
  // The three UTF-8 bytes of the arrow give one question mark, not three.
  EXPECT_EQ(ToCp1252("a\xE2\x86\x92"
                     "b"),
            "a?b");                              // an arrow
  EXPECT_EQ(ToCp1252("\xF0\x9F\x8E\xB2"), "?");  // a die emoji, four bytes
}

TEST(LineText, WritesCrLfAndReadsBack) {
  const auto path = tempDir() / "lines.txt";
  ASSERT_TRUE(WriteTextLines(path.string(), {"KVRV31", "Jörg", "", " 0 "}));
  // Every line ends in CR LF, the empty one and the last one too, and the blanks around the 0
  // stay.
  EXPECT_EQ(slurp(path), "KVRV31\r\nJ\xF6rg\r\n\r\n 0 \r\n");
  const auto lines = ReadTextLines(path.string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"KVRV31", "Jörg", "", " 0 "}));
  for (const auto& e : fs::directory_iterator(tempDir()))
    EXPECT_FALSE(e.path().string().ends_with(".tmp~")) << e.path();
}

TEST(LineText, ReadsLfOnlyAndLastLineWithoutEnd) {
  const auto path = tempDir() / "lf.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(path, std::ios::binary) << "a\nb\r\nc";
  EXPECT_EQ(*ReadTextLines(path.string()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(LineText, OnlyRegularFilesAreRead) {
  EXPECT_FALSE(ReadTextLines((tempDir() / "absent.txt").string()));
  const auto folder = tempDir() / "folder.txt";
  fs::create_directories(folder);
  EXPECT_FALSE(ReadTextLines(folder.string()));
  // Opening a FIFO that has no writer can block, and /dev/zero never ends, so a reader that took
  // them would hang here.
  ASSERT_TRUE(kolva::testing::makeFifo(tempDir() / "fifo.txt"));
  EXPECT_FALSE(ReadTextLines((tempDir() / "fifo.txt").string()));
  EXPECT_FALSE(ReadTextLines("/dev/zero"));
}

TEST(LineText, SizeGuards) {
  const auto path = tempDir() / "big.txt";
  const auto write = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  // A line longer than 64 KiB is cut; the next line follows as ever.
  write("a\r\n" + std::string(MaxLineBytes + 10, 'x') + "\r\nb\r\n");
  auto lines = ReadTextLines(path.string());
  ASSERT_TRUE(lines);
  // The ten bytes past the limit are dropped; were they taken as a line of their own, there would
  // be four.
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ((*lines)[1], std::string(MaxLineBytes, 'x'));
  EXPECT_EQ((*lines)[2], "b");
  // A file of MaxTextLines lines is read; one more line, or one byte past the size, and it is
  // no text file at all.
  write(std::string(MaxTextLines, '\n'));
  lines = ReadTextLines(path.string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), MaxTextLines);
  write(std::string(MaxTextLines + 1, '\n'));
  EXPECT_FALSE(ReadTextLines(path.string()));
  // One unbroken line keeps the line limit out of play, so the size alone decides.
  write(std::string(MaxTextFileBytes, 'x'));
  EXPECT_TRUE(ReadTextLines(path.string()));
  write(std::string(MaxTextFileBytes + 1, 'x'));
  EXPECT_FALSE(ReadTextLines(path.string()));
}

TEST(LineText, FailedWriteKeepsTheOldFile) {
  const auto path = tempDir() / "keep.txt";
  std::ofstream(path, std::ios::binary) << "old\r\n";
  {
    // The old file, five bytes long, must be written before this limit of four applies. The new
    // line needs 16 bytes with its line end, so the write fails.
    const kolva::testing::FileSizeLimit limit(4);
    EXPECT_FALSE(WriteTextLines(path.string(), {"new and longer"}));
  }
  EXPECT_EQ(slurp(path), "old\r\n");
}
