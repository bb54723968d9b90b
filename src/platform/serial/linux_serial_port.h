#pragma once
// SerialPort on a Linux tty through termios.
//
// Opening never blocks on modem-control lines (O_NONBLOCK, O_NOCTTY, CLOCAL).
// A port counts as held by another program when a UUCP lock file in the lock
// folder names a live process other than ours, when it is in exclusive mode
// (TIOCEXCL), or when another open file holds a flock on it. While open, the
// port is held the same three ways; the lock file is written only when the
// lock folder is writable and is removed on close.

#include "platform/serial/serial_port.h"

#include <QString>

namespace platform {

inline const QString kUucpLockFolder = QStringLiteral("/var/lock");

class LinuxSerialPort : public SerialPort {
public:
  // COM numbers are mapped to devices through `privateDataFolder`
  // (com_ports.h); lock files live in `lockFolder`.
  explicit LinuxSerialPort(QString privateDataFolder, QString lockFolder = kUucpLockFolder);
  ~LinuxSerialPort() override;
  LinuxSerialPort(const LinuxSerialPort &) = delete;
  LinuxSerialPort &operator=(const LinuxSerialPort &) = delete;

  SerialOpenResult open(int comNumber) override;
  void close() override;
  bool isOpen() const override { return fd_ >= 0; }
  bool discardInput() override;
  int bytesWaiting() override;
  bool readWaiting(QByteArray &into, int limit) override;
  qint64 writeNow(const QByteArray &bytes) override;

  // The device the open port stands on (empty when closed).
  QString devicePath() const { return device_; }

private:
  QString privateDataFolder_;
  QString lockFolder_;
  QString device_;
  QString lockFile_; // our UUCP lock file while we hold one
  int fd_ = -1;
};

} // namespace platform
