/*
 * Calls ::write until every byte is out, resuming after short writes and retrying on EINTR; any
 * other error throws DataFileError.
 */
#include "store/write_whole.h"

#include "store/data_file.h"

#include <cerrno>
#include <unistd.h>

void writeWhole(int fd, const QByteArray &bytes, const QString &path) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataFileError(path, errno);
    done += n;
  }
}
