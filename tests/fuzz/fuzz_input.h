// Help for the fuzz targets: the input as a file for the readers that take a path, and the
// lines as the program writes them.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "record/line_text.h"

namespace kolva::fuzz {

// One file per process in a folder of its own, rewritten for every input.
inline std::string FileOf(std::string_view bytes) {
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/kolva-fuzz-XXXXXX";
    if (!mkdtemp(dir.data())) std::abort();
    static const std::string folder = dir;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return dir + "/input";
  }();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Lines as the writers store them: Windows-1252, each ended by CR LF.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += ToCp1252(l) + "\r\n";
  return out;
}

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace kolva::fuzz
