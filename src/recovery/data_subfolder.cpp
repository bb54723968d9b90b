#include "recovery/data_subfolder.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {

void makeDataSubfolder(const QString &dataFolder, const QString &path) {
  QString folder = path;
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  const QByteArray native = QFile::encodeName(folder);
  const bool shared = sharingOfFolder(dataFolder) == FileSharing::Shared;
  const mode_t mode = shared ? (S_ISGID | 0770) : 0700;
  if (::mkdir(native.constData(), mode) == 0) {
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      if (shared) giveFolderGroup(fd, dataFolder);
      (void)::fchmod(fd, mode); // whatever the umask
      ::close(fd);
    }
    return;
  }
  if (errno != EEXIST) throw DataFileError(path, errno);
  struct stat st{};
  if (::lstat(native.constData(), &st) != 0) throw DataFileError(path, errno);
  if (S_ISLNK(st.st_mode)) throw DataFileError(path, ELOOP);
  if (!S_ISDIR(st.st_mode)) throw DataFileError(path, ENOTDIR);
}

void removeFolderTree(const QString &path) {
  QDir dir(path);
  const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QString &name : names) {
    const QByteArray entry = QFile::encodeName(dir.filePath(name));
    struct stat st{};
    if (::lstat(entry.constData(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) removeFolderTree(dir.filePath(name));
    else (void)::unlink(entry.constData());
  }
  (void)::rmdir(QFile::encodeName(dir.absolutePath()).constData());
}

} // namespace recovery
