/*
 * Takes an exclusive flock on the lock file, retrying every 50 ms until the patience runs out. The
 * descriptor stays open for as long as the lock is held, and release or the destructor closes it.
 */
#include "platform/running_copy/start_lock.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

StartLock::StartLock(const QString &path, std::chrono::milliseconds patience) {
  // Because of O_NOFOLLOW, a symbolic link at the path is not opened, and the start then goes on
  // without the lock.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const auto end = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return;
    }
    if (errno != EWOULDBLOCK) break; // a file system without locks: go on without
    // With a patience of 2 s, about 40 tries are made before giving up.
    if (std::chrono::steady_clock::now() >= end) {
      heldElsewhere_ = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::close(fd);
}

StartLock::~StartLock() { release(); }

void StartLock::release() {
  if (fd_ < 0) return;
  ::close(fd_); // closing the only descriptor drops the lock
  fd_ = -1;
}

} // namespace platform
