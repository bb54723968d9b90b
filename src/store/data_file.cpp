#include "store/data_file.h"

#include "store/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

void defaultAccessHandler(const QString &path) {
  std::fprintf(stderr, "%s\n%s\n", qPrintable(path), qPrintable(dataFileAccessMessage()));
  ::_exit(1);
}

AccessErrorHandler &accessHandler() {
  static AccessErrorHandler handler = defaultAccessHandler;
  return handler;
}

bool isAccessRefused(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY || error == EBUSY;
}

} // namespace

DataFileError::DataFileError(const QString &p, int e)
    : std::runtime_error(QStringLiteral("%1: %2").arg(p, QString::fromLocal8Bit(std::strerror(e))).toStdString()),
      path(p), error(e) {}

QString dataFileAccessMessage() {
  return QCoreApplication::translate("DataFile", "Error - One of the program's data files cannot be opened !   \r\n\r\n"
                                                 "Either another application has opened it or there is a fault in the "
                                                 "Windows file locking system.    \r\n\r\n"
                                                 "Please restart your computer.    ");
}

bool isAccessRefusal(const DataFileError &error) { return isAccessRefused(error.error); }

void setAccessErrorHandler(AccessErrorHandler handler) { accessHandler() = std::move(handler); }

namespace {

// A link or a device where a data file should be is never followed or
// written: it is reported to the caller instead. What was looked at comes
// back for the caller's own checks.
struct stat requireRegularFile(int fd, const QString &path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw DataFileError(path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw DataFileError(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  }
  return st;
}

// Read-only and shared files are mended on the open descriptor, never by
// path, so that a link swapped in meanwhile is not what changes mode. `st`
// is what the descriptor was last seen to be.
void mendMode(int fd, const struct stat &st, FileSharing sharing) {
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
  mode_t wanted = st.st_mode | S_IWUSR;
  if (sharing == FileSharing::Shared) wanted |= S_IRGRP | S_IWGRP;
  if ((wanted & 07777) != (st.st_mode & 07777)) (void)::fchmod(fd, wanted & 07777);
}

void mendMode(int fd, FileSharing sharing) {
  struct stat st {};
  if (::fstat(fd, &st) == 0) mendMode(fd, st, sharing);
}

// What stands at `native` when it is no regular file, as the error a
// reader reports for it (ELOOP, EISDIR, EINVAL); 0 for a regular file or
// nothing at all. The entry itself is looked at, never what a link names.
int plantedError(const QByteArray &native) {
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0 || S_ISREG(st.st_mode)) return 0;
  if (S_ISLNK(st.st_mode)) return ELOOP;
  return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

int openNoFollow(const QByteArray &native, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(native.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

} // namespace

DataFile openDataFile(const QString &path) {
  return openDataFile(path, sharingOfFolder(QFileInfo(path).absolutePath()));
}

DataFile openDataFile(const QString &path, FileSharing sharing) {
  const QByteArray native = QFile::encodeName(path);

  // Most opens find the file there and writable: one open does. O_NONBLOCK
  // keeps a FIFO or a device planted there from holding the program; on the
  // regular file that it must be, reads and writes ignore it, so it stays.
  bool created = false;
  int fd = openNoFollow(native, O_RDWR);
  if (fd < 0 && isAccessRefused(errno)) {
    // A read-only file of ours is made writable again through a read-only
    // descriptor, then opened again.
    if (const int probe = openNoFollow(native, O_RDONLY); probe >= 0) {
      mendMode(probe, sharing);
      ::close(probe);
    }
    fd = openNoFollow(native, O_RDWR);
  } else if (fd < 0 && errno == ENOENT) {
    fd = openNoFollow(native, O_RDWR | O_CREAT | O_EXCL, dataFileMode(sharing));
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = openNoFollow(native, O_RDWR); // another copy was first
  }
  if (fd < 0) {
    const int error = errno;
    // A pipe, a socket or a folder another member planted under the name
    // refuses this user's write too: it is what it is, not a locking fault.
    if (const int planted = plantedError(native); planted != 0) throw DataFileError(path, planted);
    if (isAccessRefused(error)) {
      accessHandler()(path);
      ::_exit(1); // the handler must not return; make sure nothing runs on
    }
    throw DataFileError(path, error);
  }
  const struct stat st = requireRegularFile(fd, path);
  if (created) {
    // The umask of whoever happens to create a shared file must not lock
    // the rest of the group out.
    (void)::fchmod(fd, dataFileMode(sharing));
    if (sharing == FileSharing::Shared) giveFolderGroup(fd, QFileInfo(path).absolutePath());
  } else {
    mendMode(fd, st, sharing); // a shared file that lacks the group's rights gets them
  }
  return DataFile(fd, path);
}

bool canWriteDataFile(const QString &path) {
  const QByteArray native = QFile::encodeName(path);
  if (const int probe = openNoFollow(native, O_RDONLY); probe >= 0) {
    mendMode(probe, sharingOfFolder(QFileInfo(path).absolutePath()));
    ::close(probe);
  }
  const int fd = openNoFollow(native, O_RDWR);
  if (fd < 0) return false;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regular;
}

std::optional<DataFile> openDataFileForReading(const QString &path) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = openNoFollow(native, O_RDONLY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return std::nullopt;
    if (const int planted = plantedError(native); planted != 0) throw DataFileError(path, planted);
    throw DataFileError(path, error);
  }
  requireRegularFile(fd, path); // O_NONBLOCK stays, as in openDataFile
  return DataFile(fd, path);
}

std::optional<QByteArray> readDataFileIfPresent(const QString &path, qint64 most) {
  std::optional<DataFile> file = openDataFileForReading(path);
  if (!file) return std::nullopt;
  const qint64 length = file->length();
  if (length > most) throw DataFileError(path, EOVERFLOW);
  return file->read(0, length);
}

std::optional<QByteArray> readRecordFileIfPresent(const QString &path, qint64 size) {
  std::optional<DataFile> file = openDataFileForReading(path);
  if (!file) return std::nullopt;
  QByteArray bytes(std::min(file->length(), size), Qt::Uninitialized);
  bytes.truncate(file->readInto(0, bytes.data(), bytes.size()));
  return bytes;
}

QString dataFileRefusalText(int error) {
  switch (error) {
  case ELOOP: return QCoreApplication::translate("DataFile", "it is a symbolic link");
  case EISDIR: return QCoreApplication::translate("DataFile", "it is a folder");
  case EINVAL: return QCoreApplication::translate("DataFile", "it is not a regular file");
  case EOVERFLOW: return QCoreApplication::translate("DataFile", "it is larger than the program ever makes it");
  default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

DataFile::DataFile(DataFile &&other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

void closeWhenDone(DataFile file) {
  struct stat st {};
  if (file.fd_ < 0 || ::fstat(file.fd_, &st) != 0 || st.st_nlink > 0) return;
  try {
    std::thread([unnamed = std::move(file)] {}).detach();
  } catch (const std::system_error &) {
    // No thread to be had: the file was closed as the attempt unwound.
  }
}

qint64 DataFile::length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw DataFileError(path_, errno);
  return st.st_size;
}

QByteArray DataFile::read(qint64 offset, qint64 size) const {
  QByteArray bytes(size, Qt::Uninitialized);
  const qint64 done = readInto(offset, bytes.data(), size);
  std::memset(bytes.data() + done, 0, size - done); // beyond the end of the file
  return bytes;
}

qint64 DataFile::readInto(qint64 offset, char *to, qint64 size) const {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd_, to + done, size - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataFileError(path_, errno);
    if (n == 0) break;
    done += n;
  }
  return done;
}

FileVersion DataFile::version() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw DataFileError(path_, errno);
  return fileVersionOf(st);
}

void DataFile::write(qint64 offset, const QByteArray &bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.constData() + done, bytes.size() - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataFileError(path_, errno);
    done += n;
  }
}

void DataFile::truncate(qint64 size) {
  while (::ftruncate(fd_, size) != 0) {
    if (errno != EINTR) throw DataFileError(path_, errno);
  }
}

void mendSharedFileModes(const QString &folder) {
  if (sharingOfFolder(folder) != FileSharing::Shared) return;
  const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR *dir = ::fdopendir(folderFd);
  if (!dir) {
    ::close(folderFd);
    return;
  }
  // Looked at where they lie; only a file that lacks rights is opened, so
  // thousands of notes files cost a look each, not an open.
  const uid_t me = ::geteuid();
  while (const dirent *e = ::readdir(dir)) {
    if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
    struct stat st {};
    if (::fstatat(folderFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me)
      continue;
    if ((st.st_mode & (S_IWUSR | S_IRGRP | S_IWGRP)) == (S_IWUSR | S_IRGRP | S_IWGRP)) continue;
    const int fd = ::openat(folderFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    mendMode(fd, FileSharing::Shared); // looked at again on the open file: owned regular files only
    ::close(fd);
  }
  ::closedir(dir); // closes folderFd
}
