#pragma once
// A rig that starts a server or loads one of its modules checks first that
// the file is there, so that a machine without the package fails with the
// package's name instead of a symptom far away ("did not register").

#include <QFile>
#include <QString>

#include <stdexcept>
#include <string>

namespace e2e {

// Throws, naming `package`, when `path` (a program or module it ships) is missing.
inline void requirePackageFile(const QString &path, const char *package) {
  if (QFile::exists(path)) return;
  throw std::runtime_error("the Debian package " + std::string(package) + " is not installed (no " +
                           path.toStdString() + "): scripts/setup.sh lists it; install it with apt-get");
}

} // namespace e2e
