/*
 * Builds the desktop entry that starts the program with the session, and writes or removes it. The
 * program path is escaped for the Exec key in two layers, quoting and then string escaping.
 * Writing goes through a synced temporary file that is renamed into place, so the entry is never
 * left half written. Errors come back as translated sentences naming the path and the system's
 * reason.
 */
#include "platform/desktop/autostart.h"

#include "platform/desktop/user_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A whole sentence per failure, the path as %1 and the system's words as %2.
QString systemError(const char *sentence, const QString &path) {
  // errno is read before translation, which could change it.
  const QString reason = QString::fromLocal8Bit(std::strerror(errno));
  return QCoreApplication::translate("Autostart", sentence).arg(path, reason);
}

// The whole entry or nothing: a temporary file in the same folder, synced and
// renamed over the entry, which also replaces a link there instead of writing
// through it.
std::optional<QString> writeWhole(const QString &path, const QByteArray &content) {
  // mkostemp fills in the X's in place; the temporary file sits in the entry's own folder, so the
  // rename stays within one filesystem.
  QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return systemError(QT_TRANSLATE_NOOP("Autostart", "cannot write %1: %2"), path);
  // A short write counts as failure; fsync puts the content on disk before the name points at it.
  bool ok = ::fchmod(fd, 0644) == 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size() &&
            ::fsync(fd) == 0;
  // Keeps the first failing step's errno, before close can overwrite it.
  const int savedErrno = errno;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0) return std::nullopt;
  // When only the rename failed, its own errno is reported.
  errno = ok ? errno : savedErrno;
  const QString error = systemError(QT_TRANSLATE_NOOP("Autostart", "cannot write %1: %2"), path);
  ::unlink(temp.constData());
  return error;
}

} // namespace

QString autostartEntryPath() { return platform::userConfigHome() + QStringLiteral("/autostart/telvarin.desktop"); }

// For example, /opt/my app/t becomes "/opt/my app/t" in quotes, and /a$b becomes "/a\\$b": the
// backslash that quoting needs is doubled by the string escaping.
std::optional<std::string> desktopExecArgument(const std::string &path) {
  static const std::string kReserved = " \t\"'\\><~|&;$*?#()`";
  // A line break would end the key's value, and no escaping can carry it.
  if (path.find_first_of("\n\r") != std::string::npos) return std::nullopt;
  std::string argument;
  const bool quote = path.find_first_of(kReserved) != std::string::npos;
  for (char c : path) {
    // Inside quotes these take a backslash, and the key's string escaping
    // then doubles every backslash. A lone "%" would start a field code.
    if (c == '"' || c == '`' || c == '$') argument += std::string("\\\\") + c;
    else if (c == '\\') argument += "\\\\\\\\";
    else if (c == '%') argument += "%%";
    else argument += c;
  }
  // Quotes only when a reserved character appears; a plain path has at most its % signs doubled.
  return quote ? '"' + argument + '"' : argument;
}

std::optional<std::string> autostartEntry(const std::string &executable) {
  const std::optional<std::string> exec = desktopExecArgument(executable);
  if (!exec) return std::nullopt;
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Telvarin\n"
         "Comment=Contact book and telephone dialer in the tray\n"
         "Exec=" +
         *exec +
         "\n"
         "Icon=telvarin\n"
         "Terminal=false\n"
         "NoDisplay=true\n";
}

std::optional<QString> setAutostart(bool on, const QString &executable) {
  const QString path = autostartEntryPath();
  // Refuses a relative path, which would be taken against the current folder.
  if (!QDir::isAbsolutePath(path)) return QCoreApplication::translate("Autostart", "cannot find the home folder");
  if (!on) {
    // ENOENT counts as success: the entry was already absent.
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return std::nullopt;
    return systemError(QT_TRANSLATE_NOOP("Autostart", "cannot remove %1: %2"), path);
  }
  const std::optional<std::string> entry = autostartEntry(executable.toStdString());
  if (!entry) return QCoreApplication::translate("Autostart", "cannot name %1 in a desktop entry").arg(executable);
  const QString folder = QFileInfo(path).path();
  if (!QDir().mkpath(folder)) return QCoreApplication::translate("Autostart", "cannot create %1").arg(folder);
  return writeWhole(path, QByteArray::fromStdString(*entry));
}

bool autostartIsOn() {
  const QString path = autostartEntryPath();
  struct stat st {};
  // lstat counts a dangling symlink as on; the entry's content is not read.
  return QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
