/*
 * Saves notes files through the atomic replace under the data set's shared lock, with the modes
 * and group the folder's sharing calls for. For the editor, a notes file is read when present, or
 * created empty with those modes when absent.
 */
#include "store/notes_file.h"

#include "store/data_file.h"
#include "store/data_set_lock.h"

#include <QFile>

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void writeNotesAtomically(const QString &notesPath, const QByteArray &bytes, const ReplaceStepHook &beforeStep) {
  // The bytes go to the sink in one piece, so both forms take the same path.
  writeNotesAtomically(
      notesPath, [&bytes](const ByteSink &sink) { sink(bytes.constData(), bytes.size()); }, beforeStep);
}

void writeNotesAtomically(const QString &notesPath, const ByteSource &source, const ReplaceStepHook &beforeStep) {
  const QString folder = QFileInfo(notesPath).absolutePath();
  DataSetLock lock(folder, LockMode::Shared);
  replaceFileAtomically(notesPath, source, sharingOfFolder(folder), beforeStep);
}

QByteArray openNotesForEditing(const QString &notesPath) {
  if (std::optional<QByteArray> bytes = readDataFileIfPresent(notesPath)) return *bytes;
  const QString folder = QFileInfo(notesPath).absolutePath();
  const FileSharing sharing = sharingOfFolder(folder);
  // O_EXCL with O_NOFOLLOW: a name that appeared meanwhile, or a link, is not opened; a failed
  // create is left alone, as the save makes the file.
  const int fd = ::open(QFile::encodeName(notesPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        dataFileMode(sharing));
  if (fd >= 0) {
    (void)::fchmod(fd, dataFileMode(sharing));
    if (sharing == FileSharing::Shared) giveFolderGroup(fd, folder);
    ::close(fd);
  }
  return {}; // not there: the save makes it, as it makes every notes file
}
