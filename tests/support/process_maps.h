#pragma once
// Which shared libraries a running process has mapped, read from its
// /proc/<pid>/maps: what a program loads at start and what it loads later.

#include <QFile>
#include <QString>

namespace e2e {

// Whether `pid` has a library mapped whose file name starts with `name`
// ("libcups.so" for /usr/lib/x86_64-linux-gnu/libcups.so.2).
inline bool mapsLibrary(qint64 pid, const QString &name) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray needle = "/" + name.toLocal8Bit();
  for (const QByteArray &line : maps.readAll().split('\n'))
    if (line.contains(needle)) return true;
  return false;
}

} // namespace e2e
