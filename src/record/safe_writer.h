// The one writer of every file the program writes.
#pragma once

#include <string>
#include <string_view>

namespace kolva {

// Replaces the file at `path` with `bytes`, so that a failure keeps the old file whole:
// - a symbolic link is followed, and the file it leads to is replaced; the link stays;
// - a file may be replaced exactly when it may be written (the real access check);
// - the bytes go to a new temporary file of a unique name beside the file, created
//   exclusively (never through a name that already exists), with the old file's permission
//   bits, flushed to disk, then renamed over the file; the folder is flushed after;
// - where the folder takes no new file but the file itself is writable, the file is written
//   in place, and put back as it was if that fails;
// - temporary files that a killed run left beside the same file are removed first;
// - a file-size limit makes the write fail instead of ending the program.
// True only when the file now holds `bytes`.
bool WriteFileSafely(const std::string& path, std::string_view bytes);

// Whether `entry` is a name the writer gives its temporary files beside a file named
// `fileName`: "." + the name + ".kolva-" + six letters or digits + ".tmp~".
bool IsTemporaryNameOf(std::string_view entry, std::string_view fileName);

}  // namespace kolva
