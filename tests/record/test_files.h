// Small file helpers of the tests: a file's bytes and a scratch folder per test run.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kolva::testing {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of this test process under the system's temporary folder; tag keeps suites apart.
inline std::filesystem::path tempDir(const std::string& tag) {
  auto d =
      std::filesystem::temp_directory_path() / ("kolva_" + tag + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

}  // namespace kolva::testing
