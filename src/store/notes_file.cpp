#include "store/notes_file.h"

#include "store/data_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

void writeWhole(int fd, const QByteArray &bytes, const QString &path) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataFileError(path, errno);
    done += n;
  }
}

// The rename is only lasting once the folder's entry is on the disk too.
void syncFolder(const QString &notesPath) {
  const QByteArray folder = QFile::encodeName(QFileInfo(notesPath).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return; // the notes are replaced already; only their lasting is less sure
  ::fsync(fd);
  ::close(fd);
}

} // namespace

QString pendingNotesPath(const QString &notesPath) { return notesPath + QStringLiteral(".new"); }

void writeNotesAtomically(const QString &notesPath, const QByteArray &bytes,
                          const std::function<void()> &beforeReplace) {
  // Opening the old file first gives the usual report and end of the program
  // when a data file is refused, and makes a read-only one writable again.
  { DataFile existing = OpenDataFile(notesPath); }

  const QString pending = pendingNotesPath(notesPath);
  const QByteArray pendingName = QFile::encodeName(pending);
  // A pending file left by a crash is simply written over; O_NOFOLLOW keeps a
  // link planted under that name from redirecting the write.
  const int fd = ::open(pendingName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw DataFileError(pending, errno);
  bool fdOpen = true;
  try {
    writeWhole(fd, bytes, pending);
    if (::fsync(fd) != 0) throw DataFileError(pending, errno);
    fdOpen = false;
    if (::close(fd) != 0) throw DataFileError(pending, errno);
  } catch (...) {
    if (fdOpen) ::close(fd);
    ::unlink(pendingName.constData());
    throw;
  }

  if (beforeReplace) {
    try {
      beforeReplace();
    } catch (...) {
      ::unlink(pendingName.constData());
      throw;
    }
  }
  if (::rename(pendingName.constData(), QFile::encodeName(notesPath).constData()) != 0) {
    const int error = errno;
    ::unlink(pendingName.constData());
    throw DataFileError(notesPath, error);
  }
  syncFolder(notesPath);
}
