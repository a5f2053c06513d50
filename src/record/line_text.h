// Line text files as every file of the program is stored: Windows-1252, CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kolva {

// UTF-8 to Windows-1252; a character the code page cannot hold becomes "?".
std::string ToCp1252(const std::string& utf8);
// Windows-1252 to UTF-8; the five unassigned bytes become U+FFFD.
std::string FromCp1252(const std::string& bytes);

// The lines of a file as UTF-8, split at CR LF, or at a bare LF; nullopt when it cannot be read.
// A last line without a line end counts; a file that ends with its line end has no extra line.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Writes every line followed by CR LF into a temporary file beside the target, then renames it
// over the target, so a failed write keeps the old file. Returns false on any failure.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kolva
