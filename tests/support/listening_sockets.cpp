#include "support/listening_sockets.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

#include <unistd.h>

namespace e2e {
namespace {

// The inodes of the sockets bound to 127.0.0.1:port, from the kernel's
// table ("sl local_address rem_address st ... uid timeout inode").
QSet<QByteArray> socketInodes(int port, Protocol protocol) {
  QFile table(protocol == Protocol::Tcp ? "/proc/net/tcp" : "/proc/net/udp");
  QSet<QByteArray> inodes;
  if (!table.open(QIODevice::ReadOnly)) return inodes;
  const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
  for (const QByteArray &line : table.readAll().split('\n')) {
    const QList<QByteArray> f = line.simplified().split(' ');
    if (f.size() < 10 || f[1] != local) continue;
    if (protocol == Protocol::Tcp && f[3] != "0A") continue; // a connection, not the listener
    inodes.insert(f[9]);
  }
  return inodes;
}

long processGroupOf(const QString &pid) {
  QFile stat("/proc/" + pid + "/stat");
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  // "pid (comm) state ppid pgrp ...": the name may hold spaces and brackets.
  const QByteArray s = stat.readAll();
  const QList<QByteArray> rest = s.mid(s.lastIndexOf(')') + 2).split(' ');
  return rest.size() > 2 ? rest[2].toLong() : -1;
}

} // namespace

bool groupHoldsPort(long group, int port, Protocol protocol) {
  const QSet<QByteArray> inodes = socketInodes(port, protocol);
  if (inodes.isEmpty()) return false;
  for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (pid.toLong() <= 0 || processGroupOf(pid) != group) continue;
    const QString fds = "/proc/" + pid + "/fd/";
    for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
      char target[64] = {};
      const ssize_t n = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof target - 1);
      const QByteArray link(target, n > 0 ? n : 0); // "socket:[inode]"
      if (link.startsWith("socket:[") && inodes.contains(link.mid(8).chopped(1))) return true;
    }
  }
  return false;
}

bool foundPortTaken(const QByteArray &output) { return output.contains("Address already in use"); }

} // namespace e2e
