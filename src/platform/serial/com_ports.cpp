#include "platform/serial/com_ports.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString defaultComDevice(int comNumber) {
  if (comNumber < kFirstComPort || comNumber > kLastComPort) return {};
  const int block = (comNumber - 1) / 4;
  const int index = (comNumber - 1) % 4;
  switch (block) {
  case 0: return QStringLiteral("/dev/ttyS%1").arg(index);
  case 1: return QStringLiteral("/dev/ttyACM%1").arg(index);
  case 2: return QStringLiteral("/dev/ttyUSB%1").arg(index);
  default: return QStringLiteral("/dev/ttyS%1").arg(index + 4);
  }
}

namespace {

// The path named before any link is followed: the ports folder's link, or
// the fixed device.
QString namedComDevice(int comNumber, const QString &privateDataFolder) {
  if (!privateDataFolder.isEmpty()) {
    const QString portsFolder = QDir(privateDataFolder).filePath(QStringLiteral("ports"));
    const QFileInfo link(QDir(portsFolder).filePath(QStringLiteral("com%1").arg(comNumber)));
    if (link.isSymLink()) {
      // symLinkTarget resolves a relative target against the link's folder
      // and keeps a dangling one, which then simply fails to open.
      const QString target = link.symLinkTarget();
      if (!target.isEmpty()) return target;
    }
  }
  return defaultComDevice(comNumber);
}

} // namespace

QString comDevicePath(int comNumber, const QString &privateDataFolder) {
  if (comNumber < kFirstComPort || comNumber > kLastComPort) return {};
  const QString named = namedComDevice(comNumber, privateDataFolder);
  // Other serial programs lock the device itself: a port reached through
  // /dev/serial/by-id or a chain of links must carry the real device's name,
  // or their lock files would not be seen.
  const QString real = QFileInfo(named).canonicalFilePath();
  return real.isEmpty() ? named : real;
}

QString uucpLockName(const QString &devicePath) {
  QString name = QDir::cleanPath(devicePath);
  if (name.startsWith(QLatin1String("/dev/"))) name = name.mid(5);
  else if (name.startsWith(QLatin1Char('/'))) name = name.mid(1);
  name.replace(QLatin1Char('/'), QLatin1Char('.'));
  return QStringLiteral("LCK..") + name;
}

} // namespace platform
