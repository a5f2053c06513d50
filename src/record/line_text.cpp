// Windows-1252 conversion and the line text reader and writer.
#include "record/line_text.h"

#include <algorithm>
#include <array>

#include "record/regular_file.h"
#include "record/safe_writer.h"

namespace kolva {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks an unassigned byte.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are the longest form written, which is enough because the callers pass only table
// values, bytes up to 0xFF or U+FFFD. A code point above 0xFFFF would come out wrong. 0x20AC gives
// E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Outside 0x80..0x9F code point and byte are the same number; that range goes through the table,
// where 0x20AC at index 0 gives byte 0x80. U+FFFD is not in the table, so an unassigned byte read
// and written back ends as "?".
char toByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string ToCp1252(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    std::size_t len = 0;
    if (c < 0x80) {
      cp = c, len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, len = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives one "?" for all that is left.
    if (i + len > n) {
      out += '?';
      break;
    }
    bool valid = true;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!valid) {
      out += '?';
      // Only the lead byte is passed over, as the bytes after it may be good characters: C3 41 42
      // gives "?AB".
      ++i;
      continue;
    }
    out += toByte(cp);
    i += len;
  }
  return out;
}

std::string FromCp1252(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else if (b < 0xA0) {
      const char32_t cp = kHigh[b - 0x80];
      appendUtf8(out, cp != 0 ? cp : 0xFFFD);
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLines, bool* more) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size() && lines.size() < maxLines) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t stop = end;
    // The test against start keeps an empty line from looking at the byte before it. For "a\r\nb"
    // end is 2, stop is 1 and the next start is 3.
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    // The cut is made before the conversion, while each character is still one byte, so it cannot
    // split a UTF-8 sequence; the converted line may be longer than MaxLineBytes.
    lines.push_back(
        FromCp1252(std::string(bytes.substr(start, std::min(stop - start, MaxLineBytes)))));
    // Without a further LF this puts start one past the size, which ends the loop and leaves
    // `more` false.
    start = end + 1;
  }
  if (more) *more = start < bytes.size();
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  const auto file = ReadRegularFile(path, MaxTextFileBytes);
  // A file over the limit is refused whole, so callers never take its first part for all of it.
  if (!file || file->cut) return std::nullopt;
  bool more = false;
  auto lines = SplitTextLines(file->bytes, MaxTextLines, &more);
  if (more) return std::nullopt;
  return lines;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& l : lines) {
    data += ToCp1252(l);
    data += "\r\n";
  }
  return WriteFileSafely(path, data);
}

}  // namespace kolva
