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

namespace {
// The access key of a menu caption: the letter after a lone "&", upper-cased; 0 when none.
char accessKey(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return 0;
}
}  // namespace

TEST(LanguageFile, ShippedFileHoldsTwoCompleteLanguages) {
  const auto lines =
      ReadTextLines((fs::path(KOLVA_FIXTURES) / ".." / ".." / "data" / LanguageFileName).string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 2u * (2 + LanguageTextCount));
  EXPECT_EQ(ListLanguageNames(*lines), (std::vector<std::string>{"Deutsch", "English"}));
  // Each menu's captions, with both captions of the clock item.
  const std::vector<std::vector<int>> menus = {{1, 8, 13},
                                               {2, 3, 4, 5, 6, 7},
                                               {9, 10, 11, 111, 12, 118},
                                               {9, 10, 11, 112, 12, 118},
                                               {14, 15}};
  for (const char* language : {"Deutsch", "English"}) {
    SCOPED_TRACE(language);
    const auto texts = FindLanguageTexts(*lines, language);
    ASSERT_TRUE(texts);
    for (int n = 1; n <= LanguageTextCount; ++n) {
      EXPECT_FALSE((*texts)[n].empty()) << n;
      // Marks follow the word without a blank ("&Würfeln!").
      for (const char* mark : {" !", " ?", " :", " ;"})
        EXPECT_EQ((*texts)[n].find(mark), std::string::npos) << "text " << n;
    }
    // The title of the refused pillage is no caption of the pillage itself.
    EXPECT_NE(PlainCaption((*texts)[63]), PlainCaption((*texts)[44]));
    // After an old file each of the last throws shows a 0.
    EXPECT_NE((*texts)[104].find('0'), std::string::npos);
    for (const auto& menu : menus) {
      std::string keys;
      for (int n : menu) {
        const char key = accessKey((*texts)[n]);
        EXPECT_NE(key, 0) << "text " << n << " has no access key";
        EXPECT_EQ(keys.find(key), std::string::npos) << "text " << n << " repeats " << key;
        keys += key;
      }
    }
  }
}
