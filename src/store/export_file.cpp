/*
 * Writes a file the user chose for an export, whole or not at all, and refuses targets that are
 * links, not regular files, or inside the program's own folders or files. writeExportFile asks
 * exportTargetRefusal first, then opens the target's folder once and does every later step
 * relative to that descriptor. In that folder it clears temporaries left by dead exports, creates
 * a fresh temporary named with this process's id, writes and forces it, and renames it over the
 * target. The overloads without an OwnFiles argument use the one last given to setOwnFiles.
 */
#include "store/export_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's text for an errno value, in the local encoding, for the messages shown to the user.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The path with every link in its folders resolved, the name kept as given.
QString resolvedTarget(const QString &path) {
  const QFileInfo info(path);
  // canonicalFilePath is empty when the folder does not exist, so the result is then empty and the
  // caller refuses the path.
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

bool inside(const QString &target, const QString &folder) {
  QString resolved = QFileInfo(folder).canonicalFilePath();
  if (resolved.isEmpty()) return false;
  // The slash keeps a folder "/data/Tel" from counting "/data/Telx/a" as inside it.
  if (!resolved.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
  return target.startsWith(resolved);
}

// Signal 0 only checks that the process exists; EPERM means it exists but belongs to another user,
// so it still counts as running.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes what killed exports of this user to `name` left in the folder open
// as `folder`: "<name>.export-<pid>-<hex>" of a process that no longer runs.
// Another user's leftover is theirs to clear.
void removeDeadExports(int folder, const QByteArray &name) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR *dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return;
  }
  const QByteArray prefix = name + ".export-";
  while (const dirent *e = ::readdir(dir)) {
    const QByteArray entry(e->d_name);
    if (!entry.startsWith(prefix)) continue;
    // For example "out.csv.export-4242-1a2b" splits into "4242" and "1a2b"; a name with any other
    // number of dashes, or with no number before the dash, is left alone.
    const QList<QByteArray> parts = entry.mid(prefix.size()).split('-');
    bool ok = false;
    const qint64 pid = parts.size() == 2 ? parts[0].toLongLong(&ok) : 0;
    if (!ok || pid <= 0 || processRuns(pid_t(pid))) continue;
    struct stat st {};
    // Only a regular file owned by this effective user is removed; a link is judged as itself, not
    // by what it points at.
    if (::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    (void)::unlinkat(folder, e->d_name, 0);
  }
  ::closedir(dir);
}

OwnFiles &registered() {
  static OwnFiles own;
  return own;
}

} // namespace

void setOwnFiles(const OwnFiles &own) { registered() = own; }

QString exportTargetRefusal(const QString &path) { return exportTargetRefusal(path, registered()); }

QString writeExportFile(const QString &path, const QByteArray &bytes) {
  return writeExportFile(path, bytes, registered());
}

QString exportTargetRefusal(const QString &path, const OwnFiles &own) {
  struct stat st {};
  // lstat sees a link at the target as a link instead of following it; a target that does not
  // exist yet passes on to the folder checks.
  if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
    if (S_ISLNK(st.st_mode))
      return QCoreApplication::translate(
                 "ExportFile", "%1 is a symbolic link: nothing was written. Choose a file that is not a link.")
          .arg(path);
    if (!S_ISREG(st.st_mode))
      return QCoreApplication::translate("ExportFile", "%1 is not a regular file: nothing was written.").arg(path);
  }
  const QString target = resolvedTarget(path);
  if (target.isEmpty())
    return QCoreApplication::translate("ExportFile", "%1 cannot be written: its folder does not exist.").arg(path);
  // Both sides are compared with their links resolved, so a path that reaches a data folder
  // through a link is still refused.
  for (const QString &folder : own.folders)
    if (inside(target, folder))
      return QCoreApplication::translate(
                 "ExportFile",
                 "%1 is inside the program's own folder %2: nothing was written. Choose a file outside it.")
          .arg(path, QDir::cleanPath(folder));
  for (const QString &file : own.files) {
    // A listed file that does not exist resolves to empty and never matches.
    const QString resolved = QFileInfo(file).canonicalFilePath();
    if (!resolved.isEmpty() && resolved == target)
      return QCoreApplication::translate("ExportFile", "%1 is one of the program's own files: nothing was written.")
          .arg(path);
  }
  return {};
}

QString writeExportFile(const QString &path, const QByteArray &bytes, const OwnFiles &own) {
  const QString refused = exportTargetRefusal(path, own);
  if (!refused.isEmpty()) return refused;
  const QFileInfo info(path);
  const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return QCoreApplication::translate("ExportFile", "%1 cannot be written: %2").arg(path, systemText(errno));
  const QByteArray name = QFile::encodeName(info.fileName());
  // A file replaced keeps its modes; a new one gets the user's usual ones.
  struct stat old {};
  // True only for an existing regular file; the link check above has already refused a link.
  const bool replacing = ::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  removeDeadExports(folder, name);
  QByteArray temporary;
  int fd = -1;
  // At most 100 names are tried; only EEXIST, a name already taken, leads to another try, and any
  // other error stops at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // The process in the name tells the next export whether it still writes.
    temporary = name + ".export-" + QByteArray::number(qint64(::getpid())) + '-' +
                QByteArray::number(QRandomGenerator::system()->generate(), 16);
    fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    ::close(folder);
    return QCoreApplication::translate("ExportFile", "%1 cannot be written: %2").arg(path, systemText(error));
  }
  int error = 0;
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits.
  if (replacing) (void)::fchmod(fd, old.st_mode & 07777);
  // write may write less than it was asked to, so the loop goes on from where it stopped and
  // retries after EINTR.
  for (qint64 done = 0; done < bytes.size() && error == 0;) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else done += n;
  }
  // The data is forced before the rename, so the name never points at a file whose bytes have not
  // reached the disk.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // The rename replaces whatever lies under the name by then (a link swapped
  // in meanwhile included) and never writes through it.
  if (error == 0 && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0) error = errno;
  // On failure the temporary goes and the old file stays as it was; on success forcing the folder
  // makes the rename itself last.
  if (error != 0) (void)::unlinkat(folder, temporary.constData(), 0);
  else (void)::fsync(folder);
  ::close(folder);
  return error == 0
             ? QString()
             : QCoreApplication::translate("ExportFile", "%1 cannot be written: %2").arg(path, systemText(error));
}
