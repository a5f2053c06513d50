// Reading a file only when it is a regular file, without ever waiting on a pipe or a device.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kolva {

// Limits far above any file the program writes or ships, so that no file can hold the program
// up for long or fill its memory.
inline constexpr std::size_t MaxSavedGameBytes = std::size_t{16} << 20;
// Settings, language and help texts; a help text shows its first part.
inline constexpr std::size_t MaxTextFileBytes = std::size_t{4} << 20;
inline constexpr std::size_t MaxPictureBytes = std::size_t{16} << 20;

struct RegularFileBytes {
  std::string bytes;  // at most the limit asked for
  bool cut = false;   // the file holds more than that
};

// The bytes of the regular file at `path`, at most `limit` of them; nullopt for a missing file,
// a folder, a FIFO, a device or a read error. The file is opened without blocking and tested
// through the opened descriptor, so nothing can be put in its place in between.
std::optional<RegularFileBytes> ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace kolva
