// The two help texts beside the program: their bytes, both languages and the keys they list.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "record/line_text.h"

using namespace kolva;

namespace {
std::string slurp(const std::string& name) {
  std::ifstream in(std::string(KOLVA_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The German half comes first, the English one after it.
std::pair<std::string, std::string> halves(const std::string& utf8) {
  const auto de = utf8.find("DEUTSCH");
  const auto en = utf8.find("ENGLISH");
  if (de == std::string::npos || en == std::string::npos || en < de) return {};
  return {utf8.substr(de, en - de), utf8.substr(en)};
}
}  // namespace

class HelpText : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpText, IsWindows1252WithCrLfLineEnds) {
  const std::string bytes = slurp(GetParam());
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
    }
    if (b == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
    }
    // Bytes the code page leaves unassigned, and the lead bytes of UTF-8 umlauts.
    ASSERT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << i;
    ASSERT_NE(b, 0xC3) << "UTF-8 at " << i;
  }
  const std::string text = FromCp1252(bytes);
  EXPECT_NE(text.find("Kolva Assistent"), std::string::npos);
  const auto [de, en] = halves(text);
  EXPECT_FALSE(de.empty());
  EXPECT_FALSE(en.empty());
  // The program has no web site and no address of its own.
  for (const char* s : {"http", "www.", "@"}) EXPECT_EQ(text.find(s), std::string::npos) << s;
}

INSTANTIATE_TEST_SUITE_P(Files, HelpText, ::testing::Values("readme.txt", "tastatur.txt"));

TEST(KeyboardMap, ListsEveryShortcutInBothLanguages) {
  const auto [de, en] = halves(FromCp1252(slurp("tastatur.txt")));
  struct Key {
    const char* german;
    const char* english;
  };
  const Key keys[] = {
      {"Strg+N", "Ctrl+N"},
      {"Strg+F", "Ctrl+F"},
      {"Strg+S", "Ctrl+S"},
      {"Strg+I", "Ctrl+I"},
      {"Strg+P", "Ctrl+P"},
      {"Strg+Q", "Ctrl+Q"},
      {"Strg+T", "Ctrl+T"},
      {"Strg+H", "Ctrl+H"},
      {"Alt+Rücktaste", "Alt+Backspace"},
      {"F7 ", "F7 "},
      {"F8 ", "F8 "},
      {"F9 ", "F9 "},
      {"F11 ", "F11 "},
      {"F12 ", "F12 "},
      {"F1, F2", "F1, F2"},
      {"F3 bis F6", "F3 to F6"},
      {"Alt+F4", "Alt+F4"},
      {"1 bis 6", "1 to 6"},
      {"P, H, W, B", "P, H, W, B"},
      {"Eingabe", "Enter"},
      {"Esc", "Esc"},
      {"Stadt geplündert", "City pillaged"},
      {"Umschalt, Strg oder Alt", "Shift, Ctrl or Alt"},
      {"Rechte Taste auf den Würfelbildern", "Right button on the dice pictures"},
  };
  for (const auto& k : keys) {
    EXPECT_NE(de.find(k.german), std::string::npos) << k.german;
    EXPECT_NE(en.find(k.english), std::string::npos) << k.english;
  }
  // The ten digits of the action menu, 1..9 and 0, each on a line of its own.
  for (char d : std::string("1234567890")) {
    const std::string line = std::string("\r\n  ") + d + "               ";
    EXPECT_NE(de.find(line), std::string::npos) << d;
    EXPECT_NE(en.find(line), std::string::npos) << d;
  }
}
