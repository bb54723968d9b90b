/*
 * Tests for the serial-port helpers. A COM number becomes a device path, either from a fixed
 * default table or from a link named after the port in a data folder's "ports" directory. A device
 * path becomes a UUCP-style lock file name, and a lock file's bytes become the owning process id.
 * Lock owners the reader cannot see count as held.
 */
#include "platform/serial/com_ports.h"
#include "platform/serial/uucp_lock.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::comDevicePath;
using platform::defaultComDevice;
using platform::uucpLockName;

// COM1–4 map to ttyS0–3, COM5–8 to ttyACM0–3, COM9–12 to ttyUSB0–3 and COM13–16 to ttyS4–7; for
// example COM10 is expected[9], "/dev/ttyUSB1". Numbers outside 1..16 give an empty string.
TEST(ComPorts, DefaultDevicesFollowTheBlocksOfFour) {
  const char *expected[] = {"/dev/ttyS0",   "/dev/ttyS1",   "/dev/ttyS2",   "/dev/ttyS3",
                            "/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyACM2", "/dev/ttyACM3",
                            "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB3",
                            "/dev/ttyS4",   "/dev/ttyS5",   "/dev/ttyS6",   "/dev/ttyS7"};
  for (int com = 1; com <= 16; ++com) EXPECT_EQ(defaultComDevice(com), expected[com - 1]) << "COM" << com;
  EXPECT_EQ(defaultComDevice(0), QString());
  EXPECT_EQ(defaultComDevice(17), QString());
}

// A link's target wins over the default, and a relative target is resolved from the ports folder:
// "../dev/modem" from data/ports gives data/dev/modem. A plain file or an upper-case name falls
// back to the table, so COM5 and COM6 give ttyACM0 and ttyACM1.
TEST(ComPorts, ALinkInThePortsFolderNamesTheDevice) {
  QTemporaryDir data;
  ASSERT_TRUE(QDir(data.path()).mkdir("ports"));
  const QString ports = data.path() + "/ports/";
  ASSERT_TRUE(QFile::link("/dev/pts/7", ports + "com3"));
  ASSERT_TRUE(QFile::link("../dev/modem", ports + "com4")); // relative to the ports folder
  QFile plain(ports + "com5");                              // not a link: ignored
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ASSERT_TRUE(QFile::link("/dev/pts/9", ports + "COM6")); // only the lower-case name counts

  EXPECT_EQ(comDevicePath(3, data.path()), "/dev/pts/7");
  // A trailing slash on the data folder must give the same cleaned path as without one.
  EXPECT_EQ(comDevicePath(4, data.path() + "/"), QDir::cleanPath(data.path() + "/dev/modem"));
  EXPECT_EQ(comDevicePath(5, data.path()), "/dev/ttyACM0");
  EXPECT_EQ(comDevicePath(6, data.path()), "/dev/ttyACM1");
  EXPECT_EQ(comDevicePath(1, data.path()), "/dev/ttyS0");
  EXPECT_EQ(comDevicePath(17, data.path()), QString());
}

// The leading "/dev/" or "/" is dropped, every remaining slash becomes a dot, and "LCK.." goes in
// front.
TEST(ComPorts, LockNamesFollowTheUucpConvention) {
  EXPECT_EQ(uucpLockName("/dev/ttyS0"), "LCK..ttyS0");
  EXPECT_EQ(uucpLockName("/dev/pts/5"), "LCK..pts.5");
  EXPECT_EQ(uucpLockName("/dev/serial/by-id/x"), "LCK..serial.by-id.x");
  EXPECT_EQ(uucpLockName("/tmp/odd"), "LCK..tmp.odd");
}

// Text ids may have leading blanks and tabs and trailing CR or LF, but no inner space or sign. The
// four-byte cases are not text and are read as a binary id. Anything unreadable or empty gives 0.
TEST(UucpLockFiles, TheIdIsReadAsTextUnlessItsBytesAreNotText) {
  const struct {
    QByteArray content;
    long pid;
  } cases[] = {
      {"301\n", 301},
      {"       301\n", 301},
      {"301", 301},
      {"  \t301\r\n", 301},
      {"1234", 1234},
      {"12\n\n", 12},
      {QByteArray("\x2d\x01\0\0", 4), 301},
      {QByteArray("\0\0\0\0", 4), 0},
      {"", 0},
      {"   \n", 0},
      {"rubbish", 0},
      {"3 01\n", 0},
      {"-301\n", 0},
      {"ab\n", 0},
  };
  // The content goes into the failure message as hex because some cases hold zero bytes.
  for (const auto &c : cases) EXPECT_EQ(platform::parseUucpLockPid(c.content), c.pid) << c.content.toHex().constData();
}

// The chain com2 → by-id/usb-modem → ttyACM0 is followed to its end, so both the path and the lock
// name come from the last file, not from the middle link.
TEST(ComPorts, EveryLinkIsFollowedToTheRealDevice) {
  QTemporaryDir data;
  ASSERT_TRUE(QDir(data.path()).mkpath("ports"));
  ASSERT_TRUE(QDir(data.path()).mkpath("by-id"));
  QFile device(data.path() + "/ttyACM0");
  ASSERT_TRUE(device.open(QIODevice::WriteOnly));
  device.close();
  ASSERT_TRUE(QFile::link(device.fileName(), data.path() + "/by-id/usb-modem"));
  ASSERT_TRUE(QFile::link("../by-id/usb-modem", data.path() + "/ports/com2"));
  EXPECT_EQ(comDevicePath(2, data.path()), device.fileName());
  EXPECT_EQ(uucpLockName(comDevicePath(2, data.path())), "LCK.." + QString(device.fileName()).mid(1).replace('/', '.'));
}

// A lock this user cannot read, or something other than a file under the
// lock's name, may stand for a live process: it is never taken for stale,
// and looking at it never waits.
TEST(UucpLockFiles, ALockThatCannotBeReadCountsAsHeld) {
  QTemporaryDir locks;
  // The folder stays listable by other users, so only the file's own permissions stop the reader.
  ASSERT_TRUE(QFile::setPermissions(locks.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
  const QString refused = locks.path() + "/LCK..ttyS0";
  QFile f(refused);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("         1\n");
  f.close();
  ASSERT_TRUE(QFile::setPermissions(refused, {}));
  // Root reads any file: look as another user.
  const ChildEnd end = runInChild([&] {
    // Exit code 2 marks a failed drop of privileges, so a root run cannot pass by reading the file
    // anyway.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    return platform::uucpLockOwner(refused) == platform::kLockUnreadable ? 0 : 1;
  });
  EXPECT_EQ(end.exitCode, 0);

  const QString fifo = locks.path() + "/LCK..ttyS1";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  EXPECT_EQ(platform::uucpLockOwner(fifo), platform::kLockUnreadable);
  // A missing lock gives 0, which is distinct from kLockUnreadable.
  EXPECT_EQ(platform::uucpLockOwner(locks.path() + "/LCK..ttyS2"), 0) << "no lock at all";
}
