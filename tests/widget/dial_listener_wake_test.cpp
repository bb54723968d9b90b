// The hand-over socket's listener wakes only for what happens to it: no
// timer runs while no connection waits, a waiting one is dropped after its
// few seconds, and a socket removed from under it is made again.

#include "platform/running_copy/dial_channel.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool anyTimerRuns(const QObject &o) {
  for (const QTimer *t : o.findChildren<QTimer *>())
    if (t->isActive()) return true;
  return false;
}

// A connection that says nothing; -1 when it could not be made.
int idleConnection(const QString &path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
  if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

} // namespace

TEST(DialListenerWake, NoTimerRunsWithoutAWaitingConnectionAndARemovedSocketComesBack) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/telvarin-dial.socket";
  platform::DialListener listener(path, [](const QString &) { return platform::DialAnswer::Taken; });
  ASSERT_TRUE(listener.listening());
  EXPECT_FALSE(anyTimerRuns(listener)) << "with nobody connected";

  const int idle = idleConnection(path);
  ASSERT_GE(idle, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return anyTimerRuns(listener); }, 5000)) << "a waiting connection is not swept";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !anyTimerRuns(listener); }, 15000)) << "the sweep went on after the drop";
  char byte;
  EXPECT_EQ(::recv(idle, &byte, 1, 0), 0) << "the idle connection was not dropped";
  ::close(idle);

  QFile::remove(path);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000)) << "the socket was not made again";
  const int again = idleConnection(path);
  EXPECT_GE(again, 0);
  if (again >= 0) ::close(again);
}
