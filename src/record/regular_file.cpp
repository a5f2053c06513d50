// Reading regular files only.
#include "record/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace kolva {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

// Appends up to `want` bytes to `out`, a piece at a time, so that a small file never costs the
// whole limit; the number read, or -1 on an error.
long long readSome(int fd, std::string& out, std::size_t want) {
  constexpr std::size_t Piece = std::size_t{64} << 10;
  std::size_t got = 0;
  while (got < want) {
    const std::size_t at = out.size();
    const std::size_t ask = std::min(Piece, want - got);
    out.resize(at + ask);
    ssize_t n = 0;
    do n = ::read(fd, out.data() + at, ask);
    while (n < 0 && errno == EINTR);
    out.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(got);
}

}  // namespace

std::optional<RegularFileBytes> ReadRegularFile(const std::string& path, std::size_t limit) {
  if (path.empty()) return std::nullopt;
  // O_NONBLOCK: opening a FIFO must not wait for a writer; a regular file ignores the flag.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  RegularFileBytes file;
  try {
    file.bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), limit));
    if (readSome(fd.get(), file.bytes, limit) < 0) return std::nullopt;
    // One byte more tells a file of exactly the limit from a longer one.
    std::string probe;
    const long long more = readSome(fd.get(), probe, 1);
    if (more < 0) return std::nullopt;
    file.cut = more > 0;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return file;
}

}  // namespace kolva
