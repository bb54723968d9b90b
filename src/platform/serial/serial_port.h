#pragma once
// The one serial port the dialer drives: opened for a dial attempt, written,
// read and closed again. The Linux implementation (linux_serial_port.h) uses
// termios; unit tests may stand a fake in its place.

#include <QByteArray>

namespace platform {

enum class SerialOpenResult {
  Opened,
  InUse,    // another program holds the port (lock file, exclusive open, flock)
  Unusable, // no such device, or it cannot be opened or set up
};

class SerialPort {
public:
  virtual ~SerialPort() = default;

  // Opens COMn at 9600 baud, no parity, 8 data bits, 1 stop bit, raw, and
  // holds it against other programs until close. Closes a port left open
  // first.
  virtual SerialOpenResult open(int comNumber) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  // Drops whatever the port has received and not yet read.
  virtual bool discardInput() = 0;
  // How many received bytes wait to be read, or -1 when the port failed.
  virtual int bytesWaiting() = 0;
  // Reads what waits now, at most `limit` bytes, without waiting for more.
  // False when the port failed.
  virtual bool readWaiting(QByteArray &into, int limit) = 0;
  // Writes as much of `bytes` as the port takes at once, without waiting:
  // how many bytes it took (0 while its output is full), or -1 when the port
  // failed. The caller decides how long a full port may keep it.
  virtual qint64 writeNow(const QByteArray &bytes) = 0;
};

} // namespace platform
