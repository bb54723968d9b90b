#include "store/data_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY ||
         error == EBUSY;
}

} // namespace

DataFileError::DataFileError(const QString &p, int e)
    : std::runtime_error(QStringLiteral("%1: %2").arg(p, QString::fromLocal8Bit(std::strerror(e))).toStdString()),
      path(p), error(e) {}

QString dataFileAccessMessage() {
  return QStringLiteral("Error - One of the program's data files cannot be opened !   \r\n\r\n"
                        "Either another application has opened it or there is a fault in the "
                        "Windows file locking system.    \r\n\r\n"
                        "Please restart your computer.    ");
}

void setAccessErrorHandler(AccessErrorHandler handler) { accessHandler() = std::move(handler); }

DataFile OpenDataFile(const QString &path) {
  const QByteArray native = QFile::encodeName(path);
  struct stat st{};
  if (::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
    ::chmod(native.constData(), st.st_mode | S_IWUSR); // a failure shows up in the open below

  const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) return DataFile(fd, path);
  const int error = errno;
  if (isAccessRefused(error)) {
    accessHandler()(path);
    ::_exit(1); // the handler must not return; make sure nothing runs on
  }
  throw DataFileError(path, error);
}

DataFile::DataFile(DataFile &&other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

qint64 DataFile::length() const {
  struct stat st{};
  if (::fstat(fd_, &st) != 0) throw DataFileError(path_, errno);
  return st.st_size;
}

QByteArray DataFile::read(qint64 offset, qint64 size) const {
  QByteArray bytes(size, Qt::Uninitialized);
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd_, bytes.data() + done, size - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataFileError(path_, errno);
    if (n == 0) break;
    done += n;
  }
  std::memset(bytes.data() + done, 0, size - done); // beyond the end of the file
  return bytes;
}

QByteArray DataFile::readAll() const { return read(0, length()); }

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
