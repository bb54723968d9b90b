/*
 * Opens the hand-over path once and judges the open descriptor itself, so the type check, owner
 * check and read all concern one file; every failure gives empty bytes with a readable refusal.
 */
#include "hand_over_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

HandOver readHandOverFile(const QString &path) {
  // O_NOFOLLOW makes a symbolic link fail with ELOOP; O_NONBLOCK keeps the open of a FIFO from
  // hanging, so fstat can refuse it.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {{}, QStringLiteral("no link to open")};
    if (errno == ELOOP) return {{}, QStringLiteral("%1 is a symbolic link").arg(path)};
    return {{}, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
  }
  HandOver result;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.refusal = QStringLiteral("%1 is not a regular file").arg(path);
  } else if (st.st_uid != ::geteuid()) {
    result.refusal = QStringLiteral("%1 belongs to another user").arg(path);
  } else {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        result.bytes.append(buffer, qsizetype(n));
        continue;
      }
      // Interrupted reads retry; end of file (0) ends the loop.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) result.refusal = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
      break;
    }
  }
  ::close(fd);
  return result;
}
