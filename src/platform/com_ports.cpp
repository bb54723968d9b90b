/*
 * Maps COM port numbers to serial device paths. A symlink named com<N> in the private data
 * folder's ports folder wins; otherwise a fixed table gives four ports per block. The file also
 * derives UUCP lock file names.
 */
#include "platform/com_ports.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString defaultComDevice(int comNumber) {
  if (comNumber < kFirstComPort || comNumber > kLastComPort) return {};
  // For example, COM6 is block 1, index 1, so /dev/ttyACM1; COM13 falls in block 3 and gives
  // /dev/ttyS4.
  const int block = (comNumber - 1) / 4;
  const int index = (comNumber - 1) % 4;
  switch (block) {
  case 0: return QStringLiteral("/dev/ttyS%1").arg(index);
  case 1: return QStringLiteral("/dev/ttyACM%1").arg(index);
  case 2: return QStringLiteral("/dev/ttyUSB%1").arg(index);
  default: return QStringLiteral("/dev/ttyS%1").arg(index + 4);
  }
}

QString comDevicePath(int comNumber, const QString &privateDataFolder) {
  if (comNumber < kFirstComPort || comNumber > kLastComPort) return {};
  if (!privateDataFolder.isEmpty()) {
    const QString portsFolder = QDir(privateDataFolder).filePath(QStringLiteral("ports"));
    const QFileInfo link(QDir(portsFolder).filePath(QStringLiteral("com%1").arg(comNumber)));
    // Only a symlink counts; a regular file of that name falls through to the default device.
    if (link.isSymLink()) {
      // symLinkTarget resolves a relative target against the link's folder
      // and keeps a dangling one, which then simply fails to open.
      const QString target = link.symLinkTarget();
      if (!target.isEmpty()) return target;
    }
  }
  return defaultComDevice(comNumber);
}

// For example, /dev/ttyUSB0 gives LCK..ttyUSB0, and /dev/serial/by-id/x gives LCK..serial.by-id.x.
QString uucpLockName(const QString &devicePath) {
  QString name = QDir::cleanPath(devicePath);
  if (name.startsWith(QLatin1String("/dev/"))) name = name.mid(5);
  else if (name.startsWith(QLatin1Char('/'))) name = name.mid(1);
  name.replace(QLatin1Char('/'), QLatin1Char('.'));
  return QStringLiteral("LCK..") + name;
}

} // namespace platform
