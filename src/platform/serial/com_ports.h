#pragma once
// Which device stands behind a COM number. A folder "ports" in the private
// data folder may point any COM number elsewhere with a symbolic link
// "comN", the way a Windows compatibility prefix maps its dosdevices.

#include <QString>

namespace platform {

constexpr int kFirstComPort = 1;
constexpr int kLastComPort = 16;

// The device a COM number names without any link: COM1-4 /dev/ttyS0-3,
// COM5-8 /dev/ttyACM0-3, COM9-12 /dev/ttyUSB0-3, COM13-16 /dev/ttyS4-7.
// Empty outside COM1-COM16.
QString defaultComDevice(int comNumber);

// The device for COMn: the target of <privateDataFolder>/ports/comN when that
// is a symbolic link (a relative target is taken from the ports folder),
// otherwise defaultComDevice; in both cases with every further link resolved
// (a missing device stays as named).
QString comDevicePath(int comNumber, const QString &privateDataFolder);

// The UUCP lock file name for a device: "LCK.." and the path below /dev with
// every "/" turned into "." (/dev/ttyS0 -> LCK..ttyS0, /dev/pts/5 -> LCK..pts.5).
QString uucpLockName(const QString &devicePath);

} // namespace platform
