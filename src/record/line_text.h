// Line text files as every file of the program is stored: Windows-1252, CR LF line ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolva {

// UTF-8 to Windows-1252; a character the code page cannot hold becomes "?".
std::string ToCp1252(const std::string& utf8);
// Windows-1252 to UTF-8; the five unassigned bytes become U+FFFD.
std::string FromCp1252(const std::string& bytes);

// Far above any real line or file: a longer line is cut, a file of more lines is no text file.
inline constexpr std::size_t MaxLineBytes = std::size_t{64} << 10;
inline constexpr std::size_t MaxTextLines = std::size_t{1} << 16;

// The lines of line text as UTF-8, split at CR LF, or at a bare LF, each cut after MaxLineBytes
// bytes; at most `maxLines` of them. A last line without a line end counts; text that ends with
// its line end has no extra line. `more` (when given) tells whether lines were left over.
std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLines,
                                        bool* more = nullptr);

// The lines of a regular file of at most MaxTextFileBytes bytes and MaxTextLines lines, split as
// above; nullopt when it cannot be read, is no regular file or is larger.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Writes every line followed by CR LF through the safe writer. Returns false on any failure,
// and then the old file is as it was.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kolva
