#include "platform/serial/uucp_lock.h"

#include "platform/serial/com_ports.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool processRuns(long pid) {
  if (pid <= 0) return false;
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool heldByOther(long owner) { return owner == kLockUnreadable || (owner != ::getpid() && processRuns(owner)); }

// Writes a lock file under a private name, then links it into place: the
// link either appears whole or fails because another lock exists.
enum class LinkResult { Linked, Exists, Failed };
LinkResult linkLockFile(const QByteArray &lockPath, const QByteArray &folder) {
  const QByteArray temp = folder + "/LTMP." + QByteArray::number(::getpid());
  const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return LinkResult::Failed;
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%10ld\n", long(::getpid()));
  const bool written = ::write(fd, text, size_t(n)) == n;
  ::close(fd);
  if (!written) {
    ::unlink(temp.constData());
    return LinkResult::Failed;
  }
  const int linked = ::link(temp.constData(), lockPath.constData());
  const int linkError = errno;
  ::unlink(temp.constData());
  if (linked == 0) return LinkResult::Linked;
  return linkError == EEXIST ? LinkResult::Exists : LinkResult::Failed;
}

} // namespace

long parseUucpLockPid(const QByteArray &content) {
  bool digits = false;
  bool onlyTextChars = true;
  for (char c : content) {
    if (c >= '0' && c <= '9') digits = true;
    else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') onlyTextChars = false;
  }
  if (onlyTextChars) {
    if (!digits) return 0;
    bool ok = false;
    const long pid = content.trimmed().toLong(&ok);
    return ok && pid > 0 ? pid : 0;
  }
  if (content.size() == 4) {
    std::int32_t pid = 0;
    std::memcpy(&pid, content.constData(), 4);
    return pid > 0 ? pid : 0;
  }
  return 0;
}

long uucpLockOwner(const QString &lockFile) {
  // Not following links and not blocking: whatever stands under the lock's
  // name is only looked at, never written through or waited on.
  const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? 0 : kLockUnreadable;
  struct stat st {};
  char text[64];
  ssize_t n = -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    do n = ::read(fd, text, sizeof text);
    while (n < 0 && errno == EINTR);
  }
  ::close(fd);
  if (n < 0) return kLockUnreadable;
  return parseUucpLockPid(QByteArray(text, int(n)));
}

UucpLock takeUucpLock(const QString &lockFolder, const QString &devicePath, QString &lockFile) {
  const QString path = QDir(lockFolder).filePath(uucpLockName(devicePath));
  const QByteArray lockPath = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(lockFolder);
  for (int turn = 0; turn < 2; ++turn) {
    switch (linkLockFile(lockPath, folder)) {
    case LinkResult::Linked: lockFile = path; return UucpLock::Taken;
    case LinkResult::Failed:
      // We cannot lock here, but another program may have.
      return heldByOther(uucpLockOwner(path)) ? UucpLock::HeldByOther : UucpLock::NotWritable;
    case LinkResult::Exists: break;
    }
    if (heldByOther(uucpLockOwner(path))) return UucpLock::HeldByOther;
    ::unlink(lockPath.constData()); // stale, or ours from an earlier open
  }
  return UucpLock::HeldByOther; // someone keeps re-creating it: treat as taken
}

void releaseUucpLock(const QString &lockFile) {
  if (lockFile.isEmpty()) return;
  if (uucpLockOwner(lockFile) == ::getpid()) QFile::remove(lockFile);
}

} // namespace platform
