// The safe writer, as one table of cases: links planted where a temporary file could go, a link
// as the name, modes, the access check, a folder that takes no new file, a file-size limit, and
// what a killed run left behind, beside a player's own files of like names.
#include "record/safe_writer.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test_files.h"

using kolva::WriteFileSafely;
using kolva::testing::slurp;
namespace fs = std::filesystem;

namespace {

// Run as root, for whom every file is writable, the writer runs as this unprivileged user, so
// that modes and folders count as they do for a player.
constexpr uid_t WriterId = 65534;
bool asRoot() { return ::geteuid() == 0; }

// The writer's user owns `p`: given to that user under root, ours anyway otherwise.
void own(const fs::path& p) {
  if (asRoot()) {
    EXPECT_EQ(::lchown(p.c_str(), WriterId, WriterId), 0) << p;
  }
}

void put(const fs::path& p, const std::string& bytes, int mode = 0644) {
  std::ofstream(p, std::ios::binary) << bytes;
  fs::permissions(p, fs::perms(mode));
  own(p);
}

void link(const fs::path& at, const fs::path& to) {
  fs::create_symlink(to, at);
  own(at);
}

fs::path folder(const fs::path& p) {
  fs::create_directories(p);
  own(p);
  return p;
}

// A folder where the writer can create nothing: root's own for root; read-only otherwise.
void lockFolder(const fs::path& d) {
  if (asRoot()) {
    EXPECT_EQ(::chown(d.c_str(), 0, 0), 0);
  }
  fs::permissions(d, fs::perms(0555));
}

const std::string Old = "old game\r\n";
const std::string New = "the new game, longer than the old one\r\n";
const std::string Victim = "a file that is no game\r\n";

mode_t newFileMode() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes New to `path` in a child process, as the writer's user and under `sizeLimit`, with the
// file-size signal at its default so that the writer must keep it off itself.
bool writeInChild(const fs::path& path, rlim_t sizeLimit) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (asRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(WriterId) != 0 || ::setuid(WriterId) != 0))
      ::_exit(3);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = sizeLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    ::_exit(WriteFileSafely(path.string(), New) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the writer was ended by signal " << WTERMSIG(status);
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not become the unprivileged user";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Everything below `d`: links with what they name, files with their mode and bytes.
std::map<std::string, std::string> contents(const fs::path& d) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(d)) {
    const std::string name = e.path().lexically_relative(d).string();
    if (e.is_symlink())
      out[name] = "link to " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      out[name] = std::to_string(static_cast<int>(e.status().permissions())) + " " + slurp(e);
    else
      out[name] = "no file";
  }
  return out;
}

struct Row {
  const char* what;
  // Builds the case in the writer's folder `d` and gives the name to write to.
  std::function<fs::path(const fs::path& d)> setUp;
  bool written;
  // The file the name leads to afterwards: its bytes (nullptr: no file) and its mode.
  const std::string* bytes;
  int mode;
  rlim_t sizeLimit = RLIM_INFINITY;
  // Names below `d` that the write removes; everything else but the file written stays as it is.
  std::vector<std::string> removed = {};
};

}  // namespace

TEST(SafeWriter, EveryCase) {
  const int created = static_cast<int>(newFileMode());
  const Row rows[] = {
      {"a new file gets the mode open() would give it",
       [](const fs::path& d) { return d / "spiel.kvr"; }, true, &New, created},
      {"an old file is replaced and keeps its mode",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old, 0640);
         return d / "spiel.kvr";
       },
       true, &New, 0640},
      {"a 0600 file stays 0600",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old, 0600);
         return d / "spiel.kvr";
       },
       true, &New, 0600},
      // The temporary name is unique and created exclusively, so no planted link is followed;
      // these are the fixed names writers use and names of the writer's own pattern.
      {"links planted at the names a temporary file could take are left alone",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old);
         put(d / "victim", Victim);
         for (const char* at : {"spiel.kvr.tmp~", ".spiel.kvr.tmp~", "spiel.kvr~", "spiel.kvr.tmp",
                                ".spiel.kvr.kolva-XXXXXX.tmp~", ".spiel.kvr.kolva-a1B2c3.tmp~"})
           link(d / at, "victim");
         link(d / ".spiel.kvr.kolva-Zz9Zz9.tmp~", d / "nowhere");
         return d / "spiel.kvr";
       },
       true, &New, 0644},
      {"a link as the name: the file it leads to is replaced, the link stays",
       [](const fs::path& d) {
         folder(d / "real");
         put(d / "real" / "spiel.kvr", Old, 0640);
         link(d / "spiel.kvr", "real/spiel.kvr");
         return d / "spiel.kvr";
       },
       true, &New, 0640},
      {"a chain of links, the last one absolute",
       [](const fs::path& d) {
         folder(d / "real");
         put(d / "real" / "spiel.kvr", Old, 0600);
         link(d / "b.kvr", d / "real" / "spiel.kvr");
         link(d / "a.kvr", "b.kvr");
         return d / "a.kvr";
       },
       true, &New, 0600},
      {"a read-only file is kept",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old, 0444);
         return d / "spiel.kvr";
       },
       false, &Old, 0444},
      {"a folder that takes no new file: the writable file is written in place",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old, 0644);
         lockFolder(d);
         return d / "spiel.kvr";
       },
       true, &New, 0644},
      {"a folder that takes no new file, and no file there: nothing is written",
       [](const fs::path& d) {
         lockFolder(d);
         return d / "spiel.kvr";
       },
       false, nullptr, 0},
      {"a file-size limit: the old file stays",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old, 0644);
         return d / "spiel.kvr";
       },
       false, &Old, 0644, 16},
      {"a file-size limit while writing in place: the old file stays",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old, 0644);
         lockFolder(d);
         return d / "spiel.kvr";
       },
       false, &Old, 0644, 16},
      {"what a killed run left beside this file is removed, nothing else",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old);
         put(d / "victim", Victim);
         put(d / ".spiel.kvr.kolva-Ab12Cd.tmp~", "half a game");
         put(d / ".spiel.kvr.kolva-q9W8e7.tmp~", "");
         put(d / ".spiel.kvr.kolva-Ab12C.tmp~", "not the pattern");
         put(d / ".spiel.kvr.kolva-Ab12Cd.tmp~~", "not the pattern");
         put(d / ".andere.kvr.kolva-Ab12Cd.tmp~", "another file's");
         put(d / "spiel.kvr.tmp~", "a fixed name");
         link(d / ".spiel.kvr.kolva-Xy12Zw.tmp~", "victim");
         // Another user's file of the writer's shape is not the writer's to remove.
         if (asRoot()) std::ofstream(d / ".spiel.kvr.kolva-R00t00.tmp~") << "root's";
         return d / "spiel.kvr";
       },
       true,
       &New,
       0644,
       RLIM_INFINITY,
       {".spiel.kvr.kolva-Ab12Cd.tmp~", ".spiel.kvr.kolva-q9W8e7.tmp~"}},
      {"a player's own files named like temporary files stay, the writer's leftover goes",
       [](const fs::path& d) {
         put(d / "spiel.kvr", Old);
         put(d / ".spiel.kvr.backup.tmp~", "the player's backup\r\n", 0600);
         put(d / ".spiel.kvr.Notes1.tmp~", "the player's notes\r\n");
         put(d / ".spiel.kvr.kolva-Ab12Cd.tmp~", "half a game");
         return d / "spiel.kvr";
       },
       true,
       &New,
       0644,
       RLIM_INFINITY,
       {".spiel.kvr.kolva-Ab12Cd.tmp~"}},
      {"a name too long to take the pattern of the temporary name whole",
       [](const fs::path& d) {
         put(d / std::string(250, 'n'), Old, 0600);
         return d / std::string(250, 'n');
       },
       true, &New, 0600},
      {"a folder as the name is not written",
       [](const fs::path& d) { return folder(d / "spiel.kvr"); }, false, nullptr, 0},
      {"a FIFO as the name is not written, and nothing waits for it",
       [](const fs::path& d) {
         EXPECT_TRUE(kolva::testing::makeFifo(d / "spiel.kvr"));
         own(d / "spiel.kvr");
         return d / "spiel.kvr";
       },
       false, nullptr, 0},
  };
  const fs::path base = kolva::testing::tempDir("sw");
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const fs::path d = folder(base / ("row" + std::to_string(++n)));
    const fs::path name = row.setUp(d);
    const std::string leadsTo =
        fs::weakly_canonical(name).lexically_relative(fs::canonical(d)).string();
    auto expected = contents(d);
    expected.erase(leadsTo);
    for (const auto& r : row.removed) expected.erase(r);

    EXPECT_EQ(writeInChild(name, row.sizeLimit), row.written);

    if (row.bytes) {
      ASSERT_TRUE(fs::is_regular_file(name));
      EXPECT_EQ(slurp(name), *row.bytes);
      EXPECT_EQ(static_cast<int>(fs::status(name).permissions()), row.mode);
    } else {
      EXPECT_FALSE(fs::is_regular_file(name));
    }
    // Links, other files and leftovers not removed are as they were; no temporary file stays.
    auto after = contents(d);
    after.erase(leadsTo);
    EXPECT_EQ(after, expected);
    fs::permissions(d, fs::perms(0755));
  }
  fs::remove_all(base);
}

TEST(SafeWriter, TemporaryNamesOfAFile) {
  using kolva::IsTemporaryNameOf;
  EXPECT_TRUE(IsTemporaryNameOf(".spiel.kvr.kolva-Ab12Cd.tmp~", "spiel.kvr"));
  EXPECT_FALSE(IsTemporaryNameOf(".spiel.kvr.kolva-Ab12Cd.tmp~", "spiel"));
  EXPECT_FALSE(IsTemporaryNameOf(".spiel.kvr.kolva-Ab-2Cd.tmp~", "spiel.kvr"));
  EXPECT_FALSE(IsTemporaryNameOf("spiel.kvr.tmp~", "spiel.kvr"));
  // Names a player may give files: without the mark they are not the writer's.
  for (const char* own : {".spiel.kvr.backup.tmp~", ".spiel.kvr.Notes1.tmp~",
                          ".spiel.kvr.kolvaAb12Cd.tmp~", ".spiel.kvr.Kolva-Ab12Cd.tmp~"})
    EXPECT_FALSE(IsTemporaryNameOf(own, "spiel.kvr")) << own;
  // A name too long to take the pattern whole gives its first part.
  const std::string longName(250, 'n');
  const std::string temp = "." + longName.substr(0, 236) + ".kolva-Ab12Cd.tmp~";
  EXPECT_EQ(temp.size(), 255u);
  EXPECT_TRUE(IsTemporaryNameOf(temp, longName));
}
