/*
 * Takes one stat of a path, without following a link, for later comparison; a path that cannot be
 * stat'ed gives a default stamp with exists false.
 */
#include "platform/files/file_stamp.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

FileStamp stampOf(const QString &path) {
  struct stat st {};
  if (::fstatat(AT_FDCWD, QFile::encodeName(path).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
  FileStamp stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  // Seconds and nanoseconds fold into one count: 2 s and 500 ns give 2000000500.
  stamp.changedNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}
