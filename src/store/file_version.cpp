/*
 * Turns stat data into a FileVersion, with the modification time counted in nanoseconds: 2 s and 5
 * ns give 2000000005.
 */
#include "store/file_version.h"

#include <QFile>

#include <sys/stat.h>

FileVersion fileVersionOf(const struct stat &st) {
  return FileVersion{st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_ino),
                     quint64(st.st_dev)};
}

FileVersion fileVersionAt(const QString &path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return fileVersionOf(st);
}
