// The safe writer: a unique temporary file beside the target, renamed over it.
#include "record/safe_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace kolva {
namespace {

constexpr int MaxLinkHops = 40;
// The program's mark before the random part, so that the stale ones removed can only be ours:
// a player's own ".spiel.kvr.backup.tmp~" is never taken for one.
constexpr std::string_view TempMark = "kolva-";
constexpr std::string_view TempEnd = ".tmp~";
constexpr std::size_t RandomLength = 6;
// "." + name + ".kolva-" + six letters + ".tmp~" must stay within the 255 bytes of a file name.
constexpr std::size_t MaxNamePart = 255 - 1 - 1 - TempMark.size() - RandomLength - TempEnd.size();

std::string_view namePart(std::string_view fileName) { return fileName.substr(0, MaxNamePart); }

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> linkTarget(const std::string& link) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

// The file that `path` leads to through any symbolic links; it need not exist yet.
std::optional<std::string> followLinks(std::string path) {
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return path;
    const auto target = linkTarget(path);
    if (!target || target->empty()) return std::nullopt;
    path = (*target)[0] == '/' ? *target : folderOf(path) + "/" + *target;
  }
  return std::nullopt;
}

// The mode a new file gets, as creating it with open() would give.
mode_t newFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return 0666 & ~std::strtoul(line.c_str() + 6, nullptr, 8);
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  return true;
}

bool readAll(int fd, std::string& out, off_t size) {
  out.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Removes what a killed run left beside the file: regular files of this user that bear the
// writer's temporary name for this file, mark included. Nothing else is touched, links included.
void removeStaleTemporaries(const std::string& folder, const std::string& fileName) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryNameOf(entry->d_name, fileName)) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid())
      ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The rename has happened; a folder that cannot be flushed does not undo it.
  ::fsync(fd);
  ::close(fd);
}

// The file itself rewritten, for a folder that takes no temporary file. Room is claimed before
// the first byte is written, and the old bytes are put back if the writing fails all the same.
bool writeInPlace(const std::string& path, std::string_view bytes) {
  bool canRestore = true;
  int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) {
    canRestore = false;
    fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) return false;
  struct stat st {};
  std::string old;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      (canRestore && !readAll(fd, old, st.st_size))) {
    ::close(fd);
    return false;
  }
  const auto size = static_cast<off_t>(bytes.size());
  if (size > st.st_size && ::fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP) {
    (void)!::ftruncate(fd, st.st_size);
    ::close(fd);
    return false;
  }
  bool ok = writeAll(fd, bytes, 0) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
  if (!ok && canRestore && writeAll(fd, old, 0) && ::ftruncate(fd, st.st_size) == 0) ::fsync(fd);
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace

bool IsTemporaryNameOf(std::string_view entry, std::string_view fileName) {
  const std::string_view name = namePart(fileName);
  const std::size_t random = 2 + name.size() + TempMark.size();
  if (entry.size() != random + RandomLength + TempEnd.size()) return false;
  if (entry[0] != '.' || entry.substr(1, name.size()) != name || entry[1 + name.size()] != '.' ||
      entry.substr(2 + name.size(), TempMark.size()) != TempMark)
    return false;
  for (const char c : entry.substr(random, RandomLength))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return entry.substr(entry.size() - TempEnd.size()) == TempEnd;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
  // Past a file-size limit a write must fail like any other, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (path.empty()) return false;
  const auto target = followLinks(path);
  if (!target) return false;
  const std::string name = nameOf(*target);
  if (name.empty() || name == "." || name == "..") return false;
  const std::string folder = folderOf(*target);

  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && !S_ISREG(old.st_mode)) return false;
  if (exists && ::access(target->c_str(), W_OK) != 0) return false;

  removeStaleTemporaries(folder, name);
  std::string temp = folder + "/." + std::string(namePart(name)) + "." + std::string(TempMark) +
                     std::string(RandomLength, 'X') + std::string(TempEnd);
  const int fd = ::mkostemps(temp.data(), static_cast<int>(TempEnd.size()), O_CLOEXEC);
  if (fd < 0) {
    if ((errno == EACCES || errno == EPERM) && exists) return writeInPlace(*target, bytes);
    return false;
  }
  bool ok = true;
  if (exists) {
    // The owner can be kept only by a privileged user; the group often can; the mode always.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
      (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  } else {
    ok = ::fchmod(fd, newFileMode()) == 0;
  }
  ok = ok && writeAll(fd, bytes, 0) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), target->c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace kolva
