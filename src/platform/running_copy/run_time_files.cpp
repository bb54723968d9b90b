#include "platform/running_copy/run_time_files.h"

#include "platform/desktop/user_info.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder of this user's that nobody else may enter, made when missing.
// A link, another user's folder or one that cannot be made private is no
// such folder.
bool isPrivateFolder(const QString &folder, bool create) {
  const QByteArray native = QFile::encodeName(folder);
  if (create && ::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
  if (ok && (st.st_mode & 077) != 0) ok = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return ok;
}

QString cacheHome() {
  const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
  if (QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  const QString home = qEnvironmentVariable("HOME");
  return QDir::isAbsolutePath(home) ? QDir::cleanPath(home + QStringLiteral("/.cache")) : QString();
}

// A file is known by its device, inode and change time: a freed inode is
// soon given to the next new file, another copy's included.
struct EndFile {
  QByteArray path;
  dev_t device;
  ino_t inode;
  timespec changed;
};

bool isSame(const EndFile &f, const struct stat &st) {
  return st.st_dev == f.device && st.st_ino == f.inode && st.st_ctim.tv_sec == f.changed.tv_sec &&
         st.st_ctim.tv_nsec == f.changed.tv_nsec;
}

std::vector<EndFile> &endFiles() {
  static std::vector<EndFile> files;
  return files;
}

} // namespace

QString runTimeFolder(bool create) {
  if (const QString runtime = userRuntimeFolder(); !runtime.isEmpty()) {
    const QString folder = runtime + QStringLiteral("/telvarin");
    if (isPrivateFolder(folder, create)) return folder + QLatin1Char('/');
  }
  const QString cache = cacheHome();
  if (cache.isEmpty()) return {};
  if (create) QDir().mkpath(cache);
  const QString folder = cache + QStringLiteral("/telvarin");
  return isPrivateFolder(folder, create) ? folder + QLatin1Char('/') : QString();
}

QString runTimeFilePath(const QString &name, bool create) {
  const QString folder = runTimeFolder(create);
  return folder.isEmpty() ? QString() : folder + name;
}

void removeAtEnd(const QString &path) {
  // The list is made before the handler is registered, so that it is
  // destroyed only after the handler has run.
  std::vector<EndFile> &files = endFiles();
  static const bool registered = std::atexit(endRunTimeFiles) == 0;
  (void)registered;
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return;
  std::erase_if(files, [&](const EndFile &f) { return f.path == native; });
  files.push_back({native, st.st_dev, st.st_ino, st.st_ctim});
}

void endRunTimeFiles() {
  for (const EndFile &f : endFiles()) {
    struct stat st {};
    if (::lstat(f.path.constData(), &st) == 0 && isSame(f, st)) ::unlink(f.path.constData());
  }
  endFiles().clear();
}

} // namespace platform
