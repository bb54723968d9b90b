/*
 * Converts the paths to native bytes on the caller's thread, then opens and fsyncs each one on a
 * detached thread that nothing waits for.
 */
#include "recovery/background_sync.h"

#include <QFile>

#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace recovery {

void syncInBackground(const QStringList &paths) {
  std::vector<std::string> native;
  for (const QString &path : paths) native.push_back(QFile::encodeName(path).toStdString());
  std::thread([native = std::move(native)] {
    for (const std::string &path : native) {
      // O_NONBLOCK keeps a FIFO from hanging the open; O_NOFOLLOW makes a symbolic link fail, so
      // it is skipped.
      const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      ::fsync(fd);
      ::close(fd);
    }
  }).detach();
}

} // namespace recovery
