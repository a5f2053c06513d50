// Reading the language file: the listing pass and the search for one language's texts.
#include "record/language_file.h"

namespace kolva {

std::vector<std::string> ListLanguageNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != LanguageMarker) continue;
    // A marker on the last line names nothing.
    if (i + 1 >= lines.size()) break;
    // Names past the tenth are dropped, though the scan runs on to the end of the file.
    if (names.size() < static_cast<std::size_t>(MaxLanguages)) names.push_back(lines[i + 1]);
    // Steps over the name line, so a name that itself reads "#LANGUAGE" is not taken for the next
    // marker.
    ++i;
  }
  return names;
}

bool HoldsLanguageBlock(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != LanguageMarker) continue;
    ++i;  // the name line, as the listing reads it
    // Here i stands on the name line, so i + 1 is the first text. An empty line there still counts
    // as a text; another marker does not, and the search goes on.
    if (i + 1 < lines.size() && lines[i + 1] != LanguageMarker) return true;
  }
  return false;
}

std::optional<LanguageTexts> FindLanguageTexts(const std::vector<std::string>& lines,
                                               const std::string& name) {
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    if (lines[i] != LanguageMarker || i + 1 >= lines.size()) continue;
    ++i;
    if (lines[i] == name) break;
  }
  // The break leaves i on the matching name line; without a match i has run to lines.size(). With
  // the marker at index 0 and the name at 1, text 1 is read from index 2 and text 118 from index
  // 119.
  if (i >= lines.size()) return std::nullopt;
  LanguageTexts texts;
  for (int n = 1; n <= LanguageTextCount; ++n) {
    const std::size_t at = i + static_cast<std::size_t>(n);
    if (at >= lines.size() || lines[at] == LanguageMarker) break;
    texts[static_cast<std::size_t>(n)] = lines[at];
  }
  return texts;
}

std::string PlainCaption(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
      // A lone "&" before a blank is shown as it stands.
      else if (i + 1 == caption.size() || caption[i + 1] == ' ')
        out += '&';
      // The mark itself is dropped and the letter after it is copied by the next round: "&Open..."
      // becomes "Open" once the dots are trimmed below.
      continue;
    }
    out += caption[i];
  }
  while (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string AccessKeyCaption(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    out += caption[i];
    if (caption[i] != '&') continue;
    // A pair is copied whole and skipped, so marks already doubled are not doubled again.
    if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    } else if (i + 1 == caption.size() || caption[i + 1] == ' ') {
      out += '&';
    }
  }
  return out;
}

}  // namespace kolva
