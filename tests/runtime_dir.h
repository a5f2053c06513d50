// The private runtime folder Qt asks for, where the test environment names none.
#pragma once

#include <QDir>
#include <QFile>

inline void ensureRuntimeDir() {
  if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
  QDir().mkpath("/tmp/runtime-kolva");
  QFile::setPermissions("/tmp/runtime-kolva",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", "/tmp/runtime-kolva");
}
