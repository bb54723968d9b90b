/*
 * Opens a COM number's device as a raw 9600 8N1 line that no other program shares, then reads and
 * writes it without blocking. open() resolves the device and takes the UUCP lock. It then opens
 * the device, checks for exclusive mode, takes an flock, and sets exclusive mode and the line
 * settings. Any failure gives back what was taken so far. close() undoes everything and runs
 * before each open and in the destructor.
 */
#include "platform/serial/linux_serial_port.h"

#include "platform/serial/com_ports.h"
#include "platform/serial/uucp_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

bool isCharacterDevice(const QByteArray &path) {
  struct stat st {};
  return ::stat(path.constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool heldExclusively(int fd) {
#ifdef TIOCGEXCL
  int exclusive = 0;
  // Root may open a port in exclusive mode all the same, so ask.
  return ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
#else
  (void)fd;
  return false;
#endif
}

// The line is raw, with eight data bits, no parity, one stop bit and no hardware or software flow
// control. CLOCAL ignores the modem control lines, and CREAD turns the receiver on.
bool setLine9600N81(int fd) {
  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) return false;
  ::cfmakeraw(&tio);
  tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  // With VMIN and VTIME both 0, a read returns at once with whatever is there.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (::cfsetispeed(&tio, B9600) != 0 || ::cfsetospeed(&tio, B9600) != 0) return false;
  return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

LinuxSerialPort::LinuxSerialPort(QString privateDataFolder, QString lockFolder)
    : privateDataFolder_(std::move(privateDataFolder)), lockFolder_(std::move(lockFolder)) {}

LinuxSerialPort::~LinuxSerialPort() { close(); }

SerialOpenResult LinuxSerialPort::open(int comNumber) {
  close();
  const QString device = comDevicePath(comNumber, privateDataFolder_);
  if (device.isEmpty()) return SerialOpenResult::Unusable;
  const QByteArray path = QFile::encodeName(device);
  // A missing device is skipped before any lock file is looked at.
  if (!isCharacterDevice(path)) return SerialOpenResult::Unusable;

  QString lockFile;
  if (takeUucpLock(lockFolder_, device, lockFile) == UucpLock::HeldByOther) return SerialOpenResult::InUse;
  // Each failure after the lock attempt closes the descriptor, if there is one, and gives the UUCP
  // lock back, so a failed open holds nothing.
  auto fail = [&](SerialOpenResult result, int fd) {
    if (fd >= 0) ::close(fd);
    releaseUucpLock(lockFile);
    return result;
  };

  // O_NOCTTY keeps the port from becoming the controlling terminal, and O_NONBLOCK keeps open from
  // waiting for a carrier.
  const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // EBUSY is what opening a port in exclusive mode gives a non-root user, so it counts as in use.
  if (fd < 0) return fail(errno == EBUSY ? SerialOpenResult::InUse : SerialOpenResult::Unusable, -1);
  if (!::isatty(fd)) return fail(SerialOpenResult::Unusable, fd);
  if (heldExclusively(fd)) return fail(SerialOpenResult::InUse, fd);
  // Another program's flock on the same device means the device is in use; any other error makes
  // it unusable.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    return fail(errno == EWOULDBLOCK ? SerialOpenResult::InUse : SerialOpenResult::Unusable, fd);
  if (::ioctl(fd, TIOCEXCL) != 0 || !setLine9600N81(fd)) {
    ::ioctl(fd, TIOCNXCL);
    return fail(SerialOpenResult::Unusable, fd);
  }
  fd_ = fd;
  device_ = device;
  lockFile_ = lockFile;
  return SerialOpenResult::Opened;
}

void LinuxSerialPort::close() {
  if (fd_ >= 0) {
    // A pseudo-terminal keeps its exclusive mode while its master lives, so
    // give it up explicitly rather than rely on the last close.
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
  }
  releaseUucpLock(lockFile_);
  lockFile_.clear();
  device_.clear();
}

bool LinuxSerialPort::discardInput() { return fd_ >= 0 && ::tcflush(fd_, TCIFLUSH) == 0; }

// Returns -1 when the port is closed or the ioctl fails, otherwise the number of bytes ready to
// read.
int LinuxSerialPort::bytesWaiting() {
  if (fd_ < 0) return -1;
  int count = 0;
  if (::ioctl(fd_, FIONREAD, &count) != 0) return -1;
  return count;
}

bool LinuxSerialPort::readWaiting(QByteArray &into, int limit) {
  if (fd_ < 0) return false;
  char buffer[1024];
  // Bounded: a port that never stops sending must not keep us here.
  while (limit > 0) {
    // For example, a limit of 3000 reads at most 1024, 1024 and 952 bytes, then stops even if more
    // is waiting.
    const ssize_t n = ::read(fd_, buffer, size_t(std::min<int>(limit, int(sizeof buffer))));
    if (n > 0) {
      into.append(buffer, int(n));
      limit -= int(n);
      continue;
    }
    // End of data and an empty queue both end the read successfully, and whatever was read stays
    // in `into`.
    if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) return true;
    if (errno == EINTR) continue;
    return false;
  }
  return true;
}

qint64 LinuxSerialPort::writeNow(const QByteArray &bytes) {
  if (fd_ < 0) return -1;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A full output buffer ends the write early. The count returned tells how much went out, which
    // may be less than bytes.size().
    if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) break;
    return -1;
  }
  return done;
}

} // namespace platform
