#include "platform/desktop/user_info.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString passwdHome() {
  if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return QString::fromLocal8Bit(pw->pw_dir);
  return {};
}

// An XDG base folder: the variable when it holds an absolute path (relative
// values are invalid by the XDG rules and are ignored), else `fallback` in
// the home folder.
QString xdgFolder(const char *variable, const QString &fallback) {
  const QString xdg = qEnvironmentVariable(variable);
  if (QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  QString home = qEnvironmentVariable("HOME");
  if (!QDir::isAbsolutePath(home)) home = passwdHome();
  if (!QDir::isAbsolutePath(home)) return {};
  return QDir::cleanPath(home + QLatin1Char('/') + fallback);
}

} // namespace

QString loginName() {
  if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
  return {};
}

QString userDataHome() { return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString userConfigHome() { return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString userRuntimeFolder() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!QDir::isAbsolutePath(folder)) return {};
  struct stat st {};
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) return {};
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return {};
  return QDir::cleanPath(folder);
}

} // namespace platform
