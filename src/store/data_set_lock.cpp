#include "store/data_set_lock.h"

#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// One thread of the program holds a data set's lock at a time: the kernel
// counts the lock as the process's, so a second thread's hold would be
// given back with the first's.
struct Hold {
  pid_t owner = 0; // a child made by fork inherits the table, not the lock
  std::thread::id thread;
  int fd = -1; // -1 while the holding thread is still taking the lock
  LockMode mode = LockMode::Shared;
  int depth = 0;
};

std::map<QString, Hold> &holds() {
  static std::map<QString, Hold> map;
  return map;
}

std::mutex &holdsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::condition_variable &holdEnded() {
  static std::condition_variable ended;
  return ended;
}

std::chrono::milliseconds &patience() {
  static std::chrono::milliseconds value{5000};
  return value;
}

struct FirstWriteOfDay {
  std::function<bool(const QString &)> due;
  std::function<void(const QString &)> take;
};

FirstWriteOfDay &firstWriteOfDay() {
  static FirstWriteOfDay hooks;
  return hooks;
}

QString keyOf(const QString &folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

int openLockFile(const QString &folder) {
  const QString path = dataSetLockPath(folder);
  const QByteArray native = QFile::encodeName(path);
  const FileSharing sharing = sharingOfFolder(folder);
  int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, dataFileMode(sharing));
  if (fd >= 0) {
    // Whoever creates it, every member of the group must be able to lock it.
    (void)::fchmod(fd, dataFileMode(sharing));
    if (sharing == FileSharing::Shared) giveFolderGroup(fd, folder);
    return fd;
  }
  if (errno != EEXIST) throw DataFileError(path, errno);
  fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw DataFileError(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw DataFileError(path, EINVAL);
  }
  return fd;
}

// False when the file system keeps no locks at all (a network folder
// mounted without a lock service): the copies then write as they always did.
bool lockWithPatience(int fd, LockMode mode, const QString &folder) {
  struct flock request {};
  request.l_type = mode == LockMode::Exclusive ? F_WRLCK : F_RDLCK;
  request.l_whence = SEEK_SET;
  request.l_start = 0;
  request.l_len = 0;
  const auto giveUp = std::chrono::steady_clock::now() + patience();
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::fcntl(fd, F_SETLK, &request) == 0) return true;
    const int error = errno;
    if (error == EINTR) continue;
    if (error == ENOLCK || error == ENOSYS || error == EOPNOTSUPP) return false;
    if (error != EAGAIN && error != EACCES) throw DataFileError(dataSetLockPath(folder), error);
    if (std::chrono::steady_clock::now() >= giveUp) throw DataFileError(dataSetLockPath(folder), EWOULDBLOCK);
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

void downgrade(int fd) {
  struct flock request {};
  request.l_type = F_RDLCK;
  request.l_whence = SEEK_SET;
  // Going from exclusive to shared never has to wait.
  (void)::fcntl(fd, F_SETLK, &request);
}

} // namespace

QString dataSetLockPath(const QString &folder) { return QDir(folder).filePath(QStringLiteral(".Data.lock")); }

bool isDataSetBusy(int error, const QString &path) {
  return error == EWOULDBLOCK && QFileInfo(path).fileName() == QLatin1String(".Data.lock");
}

QString dataSetLockHolder(const QString &lockPath) {
  const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct flock asked {};
  asked.l_type = F_WRLCK;
  asked.l_whence = SEEK_SET;
  const bool told = ::fcntl(fd, F_GETLK, &asked) == 0;
  ::close(fd);
  // A holder on another machine, or one that let go meanwhile, has no process here.
  if (!told || asked.l_type == F_UNLCK || asked.l_pid <= 0) return {};
  struct stat process {};
  if (::stat(QByteArray("/proc/" + QByteArray::number(asked.l_pid)).constData(), &process) != 0) return {};
  const struct passwd *user = ::getpwuid(process.st_uid);
  return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(process.st_uid);
}

void DataSetLock::setPatience(std::chrono::milliseconds value) { patience() = value; }

void DataSetLock::setFirstWriteOfDay(std::function<bool(const QString &)> due,
                                     std::function<void(const QString &)> take) {
  const std::lock_guard table(holdsMutex());
  firstWriteOfDay() = {std::move(due), std::move(take)};
}

DataSetLock::DataSetLock(const QString &folder, LockMode mode) : key_(keyOf(folder)) {
  std::unique_lock table(holdsMutex());
  std::map<QString, Hold>::iterator found;
  // Another thread's hold (the day's snapshot being taken) is waited for to
  // its end, however long: that thread's work always ends, and this write
  // must come after it.
  while ((found = holds().find(key_)) != holds().end()) {
    Hold &hold = found->second;
    if (hold.owner != ::getpid()) {
      if (hold.fd >= 0) ::close(hold.fd);
      holds().erase(found);
      continue;
    }
    if (hold.thread == std::this_thread::get_id()) break;
    holdEnded().wait(table);
  }
  if (found != holds().end()) {
    Hold &hold = found->second; // this thread's own: nobody else changes it
    table.unlock();
    if (mode == LockMode::Exclusive && hold.mode == LockMode::Shared) {
      lockWithPatience(hold.fd, LockMode::Exclusive, folder);
      hold.mode = LockMode::Exclusive;
      upgraded_ = true;
    }
    ++hold.depth;
    return;
  }
  Hold &hold = holds()[key_] = Hold{::getpid(), std::this_thread::get_id(), -1, mode, 1};
  const FirstWriteOfDay daily = firstWriteOfDay(); // as set now, whatever is set meanwhile
  table.unlock();
  const QString dataFolder = withTrailingSlash(key_);
  bool dailyDue = false;
  try {
    const int fd = openLockFile(folder);
    try {
      dailyDue = daily.due && daily.take && daily.due(dataFolder);
      lockWithPatience(fd, dailyDue ? LockMode::Exclusive : mode, folder);
    } catch (...) {
      ::close(fd);
      throw;
    }
    hold.fd = fd;
    hold.mode = dailyDue ? LockMode::Exclusive : mode;
  } catch (...) {
    table.lock();
    holds().erase(key_);
    holdEnded().notify_all();
    throw;
  }
  if (dailyDue) {
    daily.take(dataFolder);
    if (mode == LockMode::Shared) {
      downgrade(hold.fd);
      hold.mode = LockMode::Shared;
    }
  }
}

DataSetLock::~DataSetLock() {
  const std::lock_guard table(holdsMutex());
  auto found = holds().find(key_);
  if (found == holds().end() || found->second.owner != ::getpid() || found->second.thread != std::this_thread::get_id())
    return;
  Hold &hold = found->second;
  if (upgraded_) {
    downgrade(hold.fd);
    hold.mode = LockMode::Shared;
  }
  if (--hold.depth > 0) return;
  ::close(hold.fd); // closing gives the lock back
  holds().erase(found);
  holdEnded().notify_all();
}
