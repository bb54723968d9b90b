#include "recovery/data_subfolder.h"

#include "store/data_file.h"
#include "store/write_whole.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace recovery {
namespace {

QByteArray native(const QString &name) { return QFile::encodeName(name); }

// Deeper than the program ever nests (a step or a snapshot holds files
// only): what a member buried further down is left alone.
constexpr int kDeepestTree = 8;

int openFolderAt(int parent, const QByteArray &name) {
  int fd;
  do {
    fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Removes the files `files` of the folder `fd`. A file system that hands
// freed blocks back to the disk at once (mounted with discard) waits for the
// disk at each removal of a file's last name; removals side by side share
// those waits, as a step of a hundred group files shows.
void removeFilesAt(int fd, const std::vector<QByteArray> &files) {
  constexpr std::size_t kAlone = 8, kPerThread = 4, kMostThreads = 16;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < files.size();) (void)::unlinkat(fd, files[i].constData(), 0);
  };
  std::vector<std::thread> threads;
  if (files.size() > kAlone) {
    for (std::size_t t = 1; t < std::min(kMostThreads, files.size() / kPerThread); ++t) {
      try {
        threads.emplace_back(work);
      } catch (const std::system_error &) {
        break; // the threads there are take the rest in turn
      }
    }
  }
  work();
  for (std::thread &t : threads) t.join();
}

void removeTreeAt(int parent, const QByteArray &name, int depth) {
  if (depth > kDeepestTree) return;
  const int fd = openFolderAt(parent, name);
  if (fd < 0) return; // a link or a file: not a folder to walk
  if (DIR *dir = ::fdopendir(fd)) {
    std::vector<QByteArray> folders, files;
    while (const dirent *e = ::readdir(dir)) {
      const QByteArray entry(e->d_name);
      if (entry == "." || entry == "..") continue;
      struct stat st {};
      if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      (S_ISDIR(st.st_mode) ? folders : files).push_back(entry);
    }
    removeFilesAt(fd, files);
    for (const QByteArray &f : folders) removeTreeAt(fd, f, depth + 1);
    ::closedir(dir); // closes fd
  } else {
    ::close(fd);
  }
  (void)::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

// A user outside the data set's group cannot give it; the entry then keeps
// the user's own group, which its mode still lets the user use.
void giveGroup(int fd, gid_t group) {
  if (::fchown(fd, uid_t(-1), group) != 0) return;
}

QString setAsideName(const QString &name) {
  return name + QStringLiteral(".set-aside-") +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString refusalText(int error) {
  if (error == EPERM) return QCoreApplication::translate("DataSubfolder", "it belongs to another user");
  if (error == ENOTDIR) return QCoreApplication::translate("DataSubfolder", "it is not a folder");
  return dataFileRefusalText(error);
}

} // namespace

DataSubfolder::DataSubfolder(int fd, QString path, FileSharing sharing, gid_t group)
    : fd_(fd), path_(std::move(path)), sharing_(sharing), group_(group) {}

DataSubfolder::DataSubfolder(DataSubfolder &&other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), sharing_(other.sharing_), group_(other.group_) {
  other.fd_ = -1;
}

DataSubfolder &DataSubfolder::operator=(DataSubfolder &&other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    sharing_ = other.sharing_;
    group_ = other.group_;
    other.fd_ = -1;
  }
  return *this;
}

DataSubfolder::~DataSubfolder() {
  if (fd_ >= 0) ::close(fd_);
}

DataSubfolder DataSubfolder::dataFolder(const QString &dataFolder) {
  QString path = dataFolder;
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw DataFileError(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw DataFileError(path, error);
  }
  return DataSubfolder(fd, path, (st.st_mode & S_IWGRP) ? FileSharing::Shared : FileSharing::Private, st.st_gid);
}

std::optional<DataSubfolder> DataSubfolder::open(const QString &name) const {
  const QString path = path_ + name + QLatin1Char('/');
  const int fd = openFolderAt(fd_, native(name));
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return std::nullopt;
    struct stat st {};
    if (::fstatat(fd_, native(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      throw DataFileError(path, ELOOP);
    throw DataFileError(path, error);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw DataFileError(path, error);
  }
  const bool ours = st.st_uid == ::geteuid() || (sharing_ == FileSharing::Shared && st.st_gid == group_);
  if (!ours) {
    ::close(fd);
    throw DataFileError(path, EPERM);
  }
  return DataSubfolder(fd, path, sharing_, group_);
}

DataSubfolder DataSubfolder::make(const QString &name) const {
  const mode_t mode = sharing_ == FileSharing::Shared ? (S_ISGID | 0770) : 0700;
  const bool made = ::mkdirat(fd_, native(name).constData(), mode) == 0;
  if (!made && errno != EEXIST) throw DataFileError(path_ + name + QLatin1Char('/'), errno);
  std::optional<DataSubfolder> folder = open(name);
  if (!folder) throw DataFileError(path_ + name + QLatin1Char('/'), ENOENT);
  if (made) {
    // The data set's group and modes, whatever the umask.
    if (sharing_ == FileSharing::Shared) giveGroup(folder->fd_, group_);
    (void)::fchmod(folder->fd_, mode);
  }
  return std::move(*folder);
}

DataSubfolder DataSubfolder::makeUnique(const QString &prefix, QString &made) const {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString name = prefix;
    for (int i = 0; i < 12; ++i) name += QLatin1Char(letters[QRandomGenerator::system()->bounded(36)]);
    const mode_t mode = sharing_ == FileSharing::Shared ? (S_ISGID | 0770) : 0700;
    if (::mkdirat(fd_, native(name).constData(), mode) != 0) {
      if (errno == EEXIST) continue;
      throw DataFileError(path_ + name, errno);
    }
    DataSubfolder folder = *open(name);
    if (sharing_ == FileSharing::Shared) giveGroup(folder.fd_, group_);
    (void)::fchmod(folder.fd_, mode);
    made = name;
    return folder;
  }
  throw DataFileError(path_ + prefix, EEXIST);
}

QStringList DataSubfolder::names() const {
  QStringList names;
  const int fd = ::dup(fd_);
  if (fd < 0) return names;
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return names;
  }
  ::rewinddir(dir);
  while (const dirent *e = ::readdir(dir)) {
    const QByteArray entry(e->d_name);
    if (entry != "." && entry != "..") names.append(QFile::decodeName(entry));
  }
  ::closedir(dir);
  return names;
}

std::optional<struct stat> DataSubfolder::entry(const QString &name) const {
  struct stat st {};
  if (::fstatat(fd_, native(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return st;
}

bool DataSubfolder::holdsFolder(const QString &name) const {
  const std::optional<struct stat> st = entry(name);
  return st && S_ISDIR(st->st_mode);
}

std::optional<QByteArray> DataSubfolder::readFile(const QString &name, qint64 limit) const {
  const QString path = path_ + name;
  int fd;
  do {
    fd = ::openat(fd_, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw DataFileError(path, errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    throw DataFileError(path, error);
  }
  QByteArray bytes;
  char buffer[65536];
  while (limit < 0 || bytes.size() < limit) {
    const qint64 room = limit < 0 ? qint64(sizeof buffer) : std::min<qint64>(sizeof buffer, limit - bytes.size());
    const ssize_t n = ::read(fd, buffer, size_t(room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw DataFileError(path, error);
    }
    if (n == 0) break;
    bytes.append(buffer, n);
  }
  ::close(fd);
  return bytes;
}

void DataSubfolder::writeNewFile(const QString &name, const QByteArray &bytes, bool forced) const {
  const QString path = path_ + name;
  const int fd = ::openat(fd_, native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          dataFileMode(sharing_));
  if (fd < 0) throw DataFileError(path, errno);
  // The data set's modes whatever the umask, and a shared set's group.
  (void)::fchmod(fd, dataFileMode(sharing_));
  if (sharing_ == FileSharing::Shared) giveGroup(fd, group_);
  try {
    writeWhole(fd, bytes, path);
    if (forced && ::fdatasync(fd) != 0) throw DataFileError(path, errno);
  } catch (const DataFileError &) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

void DataSubfolder::replaceFile(const QString &name, const QByteArray &bytes, const std::function<void()> &between,
                                bool forced) const {
  auto step = [&] {
    if (between) between();
  };
  step();
  QString temporary;
  for (int attempt = 0; temporary.isEmpty(); ++attempt) {
    const QString candidate = name + QStringLiteral(".new-%1-%2")
                                         .arg(qint64(::getpid()))
                                         .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    try {
      writeNewFile(candidate, {});
      temporary = candidate;
    } catch (const DataFileError &e) {
      if (e.error != EEXIST || attempt > 100) throw;
    }
  }
  try {
    step();
    const int fd = ::openat(fd_, native(temporary).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw DataFileError(path_ + temporary, errno);
    try {
      writeWhole(fd, bytes, path_ + temporary);
      if (forced && ::fdatasync(fd) != 0) throw DataFileError(path_ + temporary, errno);
    } catch (const DataFileError &) {
      ::close(fd);
      throw;
    }
    ::close(fd);
    step();
    if (::renameat(fd_, native(temporary).constData(), fd_, native(name).constData()) != 0)
      throw DataFileError(path_ + name, errno);
  } catch (const DataFileError &) {
    (void)::unlinkat(fd_, native(temporary).constData(), 0);
    throw;
  }
  step();
}

namespace {

// Copies the bytes of `from` from `at` to `end` to the same place in `to`,
// in the kernel where it can, else through a buffer. False when `from`
// could not be read.
bool copyRange(int from, int to, off_t at, off_t end, const QString &toPath) {
  bool inKernel = true;
  while (at < end) {
    const size_t most = size_t(std::min<off_t>(end - at, off_t(1) << 30));
    if (inKernel) {
      loff_t in = at, out = at;
      const ssize_t n = ::copy_file_range(from, &in, to, &out, most, 0);
      if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
        inKernel = false;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw DataFileError(toPath, errno);
      if (n == 0) return true; // cut short meanwhile: the rest reads as a hole
      at += n;
      continue;
    }
    char buffer[65536];
    const ssize_t n = ::pread(from, buffer, std::min(most, sizeof buffer), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::pwrite(to, buffer + done, size_t(n - done), at + done);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) throw DataFileError(toPath, errno);
      done += w;
    }
    at += n;
  }
  return true;
}

// Copies `from` into `to` only where `from` holds data: a hole stays a
// hole. Any member of the group can plant a sparse file of any length,
// which costs its maker nothing; its copy must cost no more than its real
// bytes. False when `from` could not be read.
bool copyBytes(int from, int to, const QString &toPath) {
  struct stat st {};
  if (::fstat(from, &st) != 0) return false;
  for (off_t at = 0; at < st.st_size;) {
    off_t data = ::lseek(from, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break; // nothing but a hole is left
    if (data < 0) data = at;               // a file system that cannot tell holes: all of it is data
    off_t hole = ::lseek(from, data, SEEK_HOLE);
    if (hole < 0 || hole > st.st_size) hole = st.st_size;
    if (!copyRange(from, to, data, hole, toPath)) return false;
    at = std::max(hole, data + 1);
  }
  if (::ftruncate(to, st.st_size) != 0) throw DataFileError(toPath, errno);
  return true;
}

} // namespace

bool DataSubfolder::copyFileFrom(const DataSubfolder &from, const QString &name) const {
  int source;
  do {
    source = ::openat(from.fd_, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (source < 0 && errno == EINTR);
  if (source < 0) return false;
  struct stat st {};
  if (::fstat(source, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(source);
    return false;
  }
  const QString path = path_ + name;
  const int fd = ::openat(fd_, native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          dataFileMode(sharing_));
  if (fd < 0) {
    const int error = errno;
    ::close(source);
    throw DataFileError(path, error);
  }
  // The data set's modes whatever the umask, and a shared set's group.
  (void)::fchmod(fd, dataFileMode(sharing_));
  if (sharing_ == FileSharing::Shared) giveGroup(fd, group_);
  bool copied = false;
  try {
    copied = copyBytes(source, fd, path);
  } catch (const DataFileError &) {
    ::close(fd);
    ::close(source);
    throw;
  }
  ::close(fd);
  ::close(source);
  if (!copied) (void)::unlinkat(fd_, native(name).constData(), 0);
  return copied;
}

bool DataSubfolder::linkFileFrom(const DataSubfolder &from, const QString &name, const struct stat &seen) const {
  if (!S_ISREG(seen.st_mode)) return false;
  const QByteArray entry = native(name);
  // Without AT_SYMLINK_FOLLOW a link is linked as the link itself, never
  // what it points to; the check below takes it away again.
  if (::linkat(from.fd_, entry.constData(), fd_, entry.constData(), 0) != 0) return false;
  struct stat made {};
  if (::fstatat(fd_, entry.constData(), &made, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(made.st_mode) &&
      made.st_dev == seen.st_dev && made.st_ino == seen.st_ino)
    return true;
  (void)::unlinkat(fd_, entry.constData(), 0);
  return false;
}

bool DataSubfolder::linkIn(const QString &from, const QString &name) const {
  // linkat without AT_SYMLINK_FOLLOW names the entry itself: the caller
  // checks that it is a regular file.
  return ::linkat(AT_FDCWD, native(from).constData(), fd_, native(name).constData(), 0) == 0;
}

bool DataSubfolder::rename(const QString &from, const QString &to) const {
  return ::renameat2(fd_, native(from).constData(), fd_, native(to).constData(), RENAME_NOREPLACE) == 0;
}

void DataSubfolder::removeFile(const QString &name) const {
  if (::unlinkat(fd_, native(name).constData(), 0) != 0 && errno != ENOENT) throw DataFileError(path_ + name, errno);
}

void DataSubfolder::syncNames() const {
  if (::fsync(fd_) != 0) throw DataFileError(path_, errno);
}

void DataSubfolder::removeTree(const QString &name) const { removeTreeAt(fd_, native(name), 1); }

QStringList setAsideStrangeFolders(const QString &dataFolder, const QStringList &names) {
  QStringList told;
  try {
    const DataSubfolder data = DataSubfolder::dataFolder(dataFolder);
    for (const QString &name : names) {
      try {
        (void)data.open(name);
      } catch (const DataFileError &e) {
        if (e.error != ELOOP && e.error != ENOTDIR && e.error != EPERM) continue;
        const QString aside = setAsideName(name);
        QString text = QCoreApplication::translate("DataSubfolder", "The folder %1 was not used: %2.")
                           .arg(e.path, refusalText(e.error));
        if (data.rename(name, aside))
          text += QCoreApplication::translate("DataSubfolder", " It was set aside as %1.").arg(data.path() + aside);
        told.append(text);
      }
    }
  } catch (const DataFileError &) {
  }
  return told;
}

} // namespace recovery
