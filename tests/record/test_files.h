// Small file helpers of the tests: a file's bytes and a scratch folder per test run.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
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

// While it lives, no file of this process can grow past `bytes`: a write past it fails, as on a
// full disk (the writer itself must keep the limit's signal from ending the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limited = m_old;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
};

// A FIFO at `p` that nobody writes to: opening it the usual way would wait for ever.
inline bool makeFifo(const std::filesystem::path& p) {
  std::filesystem::remove(p);
  return ::mkfifo(p.c_str(), 0644) == 0;
}

}  // namespace kolva::testing
