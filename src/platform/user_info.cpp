/*
 * Gives the login name of the effective user from the password database, and the user's XDG data
 * folder, preferring XDG_DATA_HOME, then HOME, then the password database's home, with
 * .local/share appended to either home.
 */
#include "platform/user_info.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

QString passwdHome() {
  if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return QString::fromLocal8Bit(pw->pw_dir);
  return {};
}

} // namespace

QString loginName() {
  if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
  return {};
}

QString userDataHome() {
  // Relative values are invalid by the XDG rules and are ignored.
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  QString home = qEnvironmentVariable("HOME");
  // An empty or relative HOME falls back on the password entry; if neither is absolute, no data
  // folder is returned.
  if (!QDir::isAbsolutePath(home)) home = passwdHome();
  if (!QDir::isAbsolutePath(home)) return {};
  return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

} // namespace platform
