// The Linux serial port on pseudo-terminals: line settings, holding the
// port against other programs, and letting it go.

#include "modem_rig.h"
#include "platform/serial/com_ports.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using platform::SerialOpenResult;

namespace {

class LinuxPort : public ModemRig {
protected:
  QString lockFileFor(int com) const {
    return lockFolder() + "/" + platform::uucpLockName(platform::comDevicePath(com, privateData()));
  }
  // Whether another program could flock the device right now.
  bool othersCanFlock(int com) const {
    return QProcess::execute("flock",
                             {"--nonblock", "--exclusive", platform::comDevicePath(com, privateData()), "true"}) == 0;
  }
};

TEST_F(LinuxPort, OpensRawAt9600EightBitsNoParityOneStop) {
  startModem(1, "OK");
  auto port = makePort();
  ASSERT_EQ(port.open(1), SerialOpenResult::Opened);
  // The pseudo-terminal passes line ends untouched both ways only in raw mode.
  ASSERT_EQ(port.writeNow("AT\n\r"), 4);
  EXPECT_EQ(received(1, "\r"), "AT\n\r");
  QByteArray reply;
  for (int i = 0; i < 200 && !reply.contains("OK\r\n"); ++i) {
    usleep(5000);
    ASSERT_TRUE(port.readWaiting(reply, 100));
  }
  EXPECT_EQ(reply, "\r\nOK\r\n");

  const int fd = ::open(QFile::encodeName(port.devicePath()).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) GTEST_SKIP() << "only root may look at a port held exclusively";
  termios tio{};
  ASSERT_EQ(tcgetattr(fd, &tio), 0);
  int exclusive = 0;
  EXPECT_EQ(ioctl(fd, TIOCGEXCL, &exclusive), 0);
  ::close(fd);
  EXPECT_EQ(cfgetospeed(&tio), speed_t(B9600));
  EXPECT_EQ(cfgetispeed(&tio), speed_t(B9600));
  EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
  EXPECT_FALSE(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS));
  EXPECT_TRUE(tio.c_cflag & CLOCAL);
  EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_FALSE(tio.c_oflag & OPOST);
  EXPECT_TRUE(exclusive);
}

TEST_F(LinuxPort, HoldsThePortAgainstOtherProgramsUntilClosed) {
  startModem(2, "OK");
  auto port = makePort();
  ASSERT_EQ(port.open(2), SerialOpenResult::Opened);
  QFile lock(lockFileFor(2));
  ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
  EXPECT_EQ(lock.readAll(), QByteArray::number(qint64(getpid())).rightJustified(10, ' ') + "\n");
  lock.close();
  EXPECT_FALSE(othersCanFlock(2));
  auto second = makePort();
  EXPECT_EQ(second.open(2), SerialOpenResult::InUse);

  port.close();
  EXPECT_FALSE(lock.exists());
  EXPECT_TRUE(othersCanFlock(2));
  EXPECT_EQ(second.open(2), SerialOpenResult::Opened);
}

TEST_F(LinuxPort, LockFilesDecideByTheProcessTheyName) {
  startModem(3, "OK");
  auto writeLock = [&](const QByteArray &content) {
    QFile f(lockFileFor(3));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  };
  auto port = makePort();

  // Process 1 always runs. Programs pad the ASCII id as they like, with or
  // without a line end; old ones write it as 4 binary bytes. A text of four
  // bytes is still text.
  const QByteArray liveForms[] = {
      "         1\n", "  1\n", "   1", "1", "1\n", "\t1 \n", QByteArray("\x01\0\0\0", 4),
  };
  for (const QByteArray &live : liveForms) {
    for (bool unreadable : {false, true}) {
      SCOPED_TRACE(live.toStdString() + (unreadable ? " unreadable" : ""));
      writeLock(live);
      // Root reads it all the same; anyone else cannot tell whose it is.
      if (unreadable) QFile::setPermissions(lockFileFor(3), {});
      EXPECT_EQ(port.open(3), SerialOpenResult::InUse);
      QFile::setPermissions(lockFileFor(3), QFile::ReadOwner | QFile::WriteOwner);
      QFile lock(lockFileFor(3));
      ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
      EXPECT_EQ(lock.readAll(), live) << "another program's lock is left alone";
    }
  }

  // A process that has ended leaves a stale lock, which is taken over.
  const pid_t ended = endedProcessId();
  ASSERT_GT(ended, 0);
  writeLock(QByteArray::number(qint64(ended)).rightJustified(10, ' ') + "\n");
  EXPECT_EQ(port.open(3), SerialOpenResult::Opened);
  port.close();
  EXPECT_FALSE(QFile::exists(lockFileFor(3)));

  writeLock("rubbish");
  EXPECT_EQ(port.open(3), SerialOpenResult::Opened);
  port.close();
  EXPECT_FALSE(QFile::exists(lockFileFor(3)));
}

TEST_F(LinuxPort, APortBehindAChainOfLinksIsLockedUnderItsRealName) {
  // COM2 -> by-id/usb-modem -> the pseudo-terminal, as /dev/serial/by-id
  // names a USB modem; another program has locked the real device.
  holdPort(2, "uucp");
  const QString com2 = privateData() + "/ports/com2";
  const QString real = QFileInfo(com2).symLinkTarget();
  ASSERT_TRUE(QDir(privateData()).mkdir("by-id"));
  ASSERT_TRUE(QFile::link(real, privateData() + "/by-id/usb-modem"));
  ASSERT_TRUE(QFile::remove(com2));
  ASSERT_TRUE(QFile::link(privateData() + "/by-id/usb-modem", com2));

  auto port = makePort();
  EXPECT_EQ(port.open(2), SerialOpenResult::InUse);

  // Once it lets go, our own lock carries the real name too.
  resetPorts();
  startModem(2, "OK");
  const QString pty = QFileInfo(com2).symLinkTarget();
  ASSERT_TRUE(QFile::remove(privateData() + "/by-id/usb-modem"));
  ASSERT_TRUE(QFile::link(pty, privateData() + "/by-id/usb-modem"));
  ASSERT_TRUE(QFile::remove(com2));
  ASSERT_TRUE(QFile::link(privateData() + "/by-id/usb-modem", com2));
  ASSERT_EQ(port.open(2), SerialOpenResult::Opened);
  EXPECT_EQ(port.devicePath(), pty);
  EXPECT_EQ(QDir(lockFolder()).entryList(QDir::Files), QStringList{platform::uucpLockName(pty)});
}

TEST_F(LinuxPort, WorksWithoutALockFolder) {
  startModem(4, "OK");
  platform::LinuxSerialPort port(privateData(), privateData() + "/no-such-folder");
  EXPECT_EQ(port.open(4), SerialOpenResult::Opened);
  EXPECT_FALSE(othersCanFlock(4));
}

TEST_F(LinuxPort, MissingDevicesAreUnusable) {
  auto port = makePort();
  EXPECT_EQ(port.open(5), SerialOpenResult::Unusable); // a dangling link
  EXPECT_EQ(port.open(0), SerialOpenResult::Unusable);
  EXPECT_EQ(port.open(17), SerialOpenResult::Unusable);
  QFile::remove(privateData() + "/ports/com6");
  QFile regular(privateData() + "/plain");
  ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
  regular.close();
  ASSERT_TRUE(QFile::link(regular.fileName(), privateData() + "/ports/com6"));
  EXPECT_EQ(port.open(6), SerialOpenResult::Unusable); // not a terminal
  EXPECT_FALSE(port.isOpen());
}

TEST_F(LinuxPort, AFloodIsReadOnlyUpToTheLimit) {
  startModem(7, "garbage");
  auto port = makePort();
  ASSERT_EQ(port.open(7), SerialOpenResult::Opened);
  ASSERT_EQ(port.writeNow("AT\r"), 3);
  while (port.bytesWaiting() < 100) usleep(1000);
  QByteArray got;
  ASSERT_TRUE(port.readWaiting(got, 64));
  EXPECT_EQ(got.size(), 64);
}

TEST_F(LinuxPort, AVanishedModemFailsReadsAndWrites) {
  startModem(8, "OK", {"vanish-on-dial"});
  auto port = makePort();
  ASSERT_EQ(port.open(8), SerialOpenResult::Opened);
  ASSERT_EQ(port.writeNow("ATDT1;\r\n"), 8);
  process(8).waitForFinished(3000);
  EXPECT_EQ(port.writeNow("ATH\r"), -1);
  port.close();
  EXPECT_FALSE(port.isOpen());
}

} // namespace
