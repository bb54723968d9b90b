#include "store/notes_preview.h"

#include "store/ansi_text.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Up to `limit` bytes from the start of a regular file; empty on any failure.
QByteArray readPrefix(const QString &path, qsizetype limit, bool &more) {
  more = false;
  // O_NONBLOCK: a FIFO planted under the name must not hang the window.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  QByteArray bytes;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    bytes.resize(std::min<qsizetype>(limit, st.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += n;
    }
    bytes.truncate(done);
    more = st.st_size > done;
  }
  ::close(fd);
  return bytes;
}

} // namespace

QString notesPreview(const QString &path, qsizetype limit) {
  bool more = false;
  QByteArray bytes = readPrefix(path, limit, more);
  // A prefix that ends between the CR and the LF of a line break ends before
  // the break, as a prefix that ends just before the CR would.
  if (more && bytes.endsWith('\r')) bytes.chop(1);
  return ansi::decode(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
