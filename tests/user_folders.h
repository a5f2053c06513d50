// Private per-user folders for each test process, so that what Qt keeps for the user (the file
// dialog's history and last folder in QtProject.conf, caches) never reaches the user's own.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kolva {

// Before anything reads them: the user's own settings may name any folder, so they are replaced,
// never kept. A test may write its own QtProject.conf into $XDG_CONFIG_HOME before a dialog opens.
inline void usePrivateUserFolders() {
  const char* tmp = std::getenv("TMPDIR");
  static std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kolva-home-XXXXXX";
  static const pid_t owner = ::getpid();
  if (!::mkdtemp(folder.data())) {
    std::perror(("no private folder " + folder).c_str());
    std::abort();
  }
  // A child forked by a test must not remove its parent's folder when it exits.
  std::atexit([] {
    std::error_code ignored;
    if (::getpid() == owner) std::filesystem::remove_all(folder, ignored);
  });
  const char* const folders[][2] = {{"XDG_CONFIG_HOME", "config"},
                                    {"XDG_CACHE_HOME", "cache"},
                                    {"XDG_DATA_HOME", "data"},
                                    {"XDG_STATE_HOME", "state"}};
  for (const auto& [variable, name] : folders) {
    const std::string path = folder + "/" + name;
    ::mkdir(path.c_str(), 0700);
    ::setenv(variable, path.c_str(), 1);
  }
}

}  // namespace kolva
