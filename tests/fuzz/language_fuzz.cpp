// Fuzzes the language reader: any file must list and search cleanly; every listed language is
// found, and a file said to hold no usable block gives no language a text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "record/language_file.h"

using kolva::fuzz::Check;
using kolva::fuzz::FileOf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = kolva::ReadTextLines(FileOf(bytes));
  Check(lines.has_value());
  const auto names = kolva::ListLanguageNames(*lines);
  Check(names.size() <= static_cast<std::size_t>(kolva::MaxLanguages));
  const bool usable = kolva::HoldsLanguageBlock(*lines);
  Check(!usable || !names.empty());
  for (const std::string& name : names) {
    const auto texts = kolva::FindLanguageTexts(*lines, name);
    Check(texts.has_value());
    if (!usable) Check((*texts)[1].empty());
    for (const std::string& text : *texts) {
      // A caption shows the same words whether Qt reads its access-key marks or a title shows it.
      const std::string plain = kolva::PlainCaption(text);
      Check(kolva::PlainCaption(kolva::AccessKeyCaption(text)) == plain);
    }
  }
  return 0;
}
