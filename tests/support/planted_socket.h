#pragma once

// A socket bound at a path, as a hostile member plants one where the
// program expects a record file or a notes file; the socket is closed at
// once, leaving only its name in the folder.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

inline bool makeSocket(const QString &path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  bool made = false;
  if (size_t(native.size()) < sizeof address.sun_path) {
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    made = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
  }
  ::close(fd);
  return made;
}
