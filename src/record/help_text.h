// The help texts shown in the text viewer, read from their files.
#pragma once

#include <optional>
#include <string>

namespace kolva {

// The viewer's text for a help file: every line of the file preceded by CR LF, so the text
// begins with an empty line; of a very long file only its first part. nullopt when the file
// cannot be read or is no regular file.
std::optional<std::string> ReadHelpText(const std::string& path);

}  // namespace kolva
