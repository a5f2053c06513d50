// The language file: the listing pass, the search for a language and its 118 texts.
#include "record/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "record/line_text.h"

using namespace kolva;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> smallFixture() {
  return *ReadTextLines((fs::path(KOLVA_FIXTURES) / "language_file_small.ini").string());
}
}  // namespace

TEST(LanguageFile, ListingTakesEveryMarkerAndSkipsTheLinesBefore) {
  const std::vector<std::string> expected = {"Deutsch", "Kurz", "Geteilt", "Innen", "Deutsch"};
  EXPECT_EQ(ListLanguageNames(smallFixture()), expected);
}

TEST(LanguageFile, ListingStopsAtTenNames) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 12; ++n) lines.insert(lines.end(), {"#LANGUAGE", "L" + std::to_string(n)});
  lines.push_back("#LANGUAGE");  // names nothing
  const auto names = ListLanguageNames(lines);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.back(), "L10");
  EXPECT_EQ(FindLanguageTexts(lines, "L12").has_value(), true);
}

TEST(LanguageFile, SearchFindsTheFirstBlockOfADuplicateName) {
  const auto texts = FindLanguageTexts(smallFixture(), "Deutsch");
  ASSERT_TRUE(texts);
  EXPECT_EQ((*texts)[1], "Erster 1");
  EXPECT_EQ((*texts)[2], "Ö&ffnen...");
  EXPECT_EQ((*texts)[118], "Erster 118");
  EXPECT_EQ((*texts)[0], "");
}

TEST(LanguageFile, SearchComparesNameLinesExactly) {
  const auto lines = smallFixture();
  // "Geteilt" is also a text of the block "Kurz"; only the name line counts.
  const auto shared = FindLanguageTexts(lines, "Geteilt");
  ASSERT_TRUE(shared);
  EXPECT_EQ((*shared)[1], "Geteilt 1");
  EXPECT_FALSE(FindLanguageTexts(lines, "deutsch"));
  EXPECT_FALSE(FindLanguageTexts(lines, "Deutsch "));
  EXPECT_FALSE(FindLanguageTexts(lines, "Nicht gelistet"));
  EXPECT_FALSE(FindLanguageTexts({}, "Deutsch"));
}

TEST(LanguageFile, BlockThatEndsEarlyLeavesTheRestEmpty) {
  const auto lines = smallFixture();
  const auto shortBlock = FindLanguageTexts(lines, "Kurz");
  ASSERT_TRUE(shortBlock);
  EXPECT_EQ((*shortBlock)[3], "Kurz 3");
  EXPECT_EQ((*shortBlock)[4], "");
  // The marker inside "Geteilt" ends that block; "Innen" ends at the end of the next block.
  EXPECT_EQ((*FindLanguageTexts(lines, "Geteilt"))[4], "");
  const auto inner = FindLanguageTexts(lines, "Innen");
  ASSERT_TRUE(inner);
  EXPECT_EQ((*inner)[1], "Innen 1");
  EXPECT_EQ((*inner)[2], "");
}

TEST(LanguageFile, CaptionsForTitlesAndForAccessKeys) {
  struct Case {
    const char* text;
    const char* plain;
    const char* accessKey;
  };
  const Case cases[] = {
      {"&Einstellungen...", "Einstellungen", "&Einstellungen..."},
      {"Ö&ffnen...", "Öffnen", "Ö&ffnen..."},
      {"Städte & Ritter", "Städte & Ritter", "Städte && Ritter"},
      {"Rock && Roll", "Rock & Roll", "Rock && Roll"},
      {"Würfeln !", "Würfeln !", "Würfeln !"},
      {"Ende &", "Ende &", "Ende &&"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainCaption(c.text), c.plain) << c.text;
    EXPECT_EQ(AccessKeyCaption(c.text), c.accessKey) << c.text;
  }
}
