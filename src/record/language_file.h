// The language file language.ini: its list of languages and the 118 texts of one of them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kolva {

constexpr const char* LanguageFileName = "language.ini";
constexpr const char* LanguageMarker = "#LANGUAGE";
constexpr int LanguageTextCount = 118;
constexpr int MaxLanguages = 10;

// The names of the blocks in file order, at most ten. Every line "#LANGUAGE" starts a block,
// wherever it stands; lines before the first block are not listed.
std::vector<std::string> ListLanguageNames(const std::vector<std::string>& lines);

// Whether the file holds a block the program can use: a marker, a name and at least a first
// text. An empty, binary or UTF-16 file, or a lone marker, holds none and counts as missing.
bool HoldsLanguageBlock(const std::vector<std::string>& lines);

// Texts 1..118 of a language; element 0 is unused.
using LanguageTexts = std::array<std::string, LanguageTextCount + 1>;

// The texts of the first block whose name equals `name` exactly (case and blanks count), or
// nullopt when no block has that name. Only name lines are compared, so a text that happens to
// read like a language name never starts a block. A block that ends early (at the end of the
// file or at the next block) leaves its missing texts empty.
std::optional<LanguageTexts> FindLanguageTexts(const std::vector<std::string>& lines,
                                               const std::string& name);

// A caption text as a window title, a tooltip or a message box title shows it: without the
// access-key marks ("&&" stays a single "&") and without a trailing "...".
std::string PlainCaption(const std::string& caption);

// A caption for a control that reads access-key marks: a lone "&" that marks no letter (before a
// blank or at the end, as in "Städte & Ritter") is doubled so that it shows as it stands.
std::string AccessKeyCaption(const std::string& caption);

}  // namespace kolva
