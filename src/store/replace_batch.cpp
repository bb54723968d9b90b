#include "store/replace_batch.h"

#include "store/data_file.h"
#include "store/write_whole.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

ReplaceBatch::ReplaceBatch(const QString &folder) : folder_(folder) {
  folderFd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) throw DataFileError(folder, errno);
  struct stat st {};
  if (::fstat(folderFd_, &st) != 0) {
    const int error = errno;
    ::close(folderFd_);
    throw DataFileError(folder, error);
  }
  sharing_ = (st.st_mode & S_IWGRP) ? FileSharing::Shared : FileSharing::Private;
  group_ = st.st_gid;
}

ReplaceBatch::~ReplaceBatch() {
  for (const Staged &s : staged_) (void)::unlinkat(folderFd_, s.temporary.constData(), 0);
  ::close(folderFd_);
}

void ReplaceBatch::stage(const QString &name, const QByteArray &bytes) {
  const QByteArray target = QFile::encodeName(name);
  // The name a single replace gives its temporary file, so that what a kill
  // leaves is cleared away as theirs is; O_EXCL never writes through a link
  // planted under it.
  int fd = -1;
  QByteArray temporary;
  for (int attempt = 0; fd < 0; ++attempt) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    temporary = target + ".new-" + QByteArray::number(qint64(::getpid())) + '-';
    for (int i = 0; i < 6; ++i) temporary += letters[QRandomGenerator::global()->bounded(62)];
    fd = ::openat(folderFd_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  dataFileMode(sharing_));
    if (fd < 0 && (errno != EEXIST || attempt > 100)) throw DataFileError(folder_ + name, errno);
  }
  const QString path = folder_ + QFile::decodeName(temporary);
  try {
    // The data set's modes whatever the umask, and a shared set's group as
    // far as the saver is a member of it: a group it cannot give is no fault.
    if (::fchmod(fd, dataFileMode(sharing_)) != 0) throw DataFileError(path, errno);
    if (sharing_ == FileSharing::Shared && ::fchown(fd, uid_t(-1), group_) != 0) errno = 0;
    writeWhole(fd, bytes, path);
    // Forced side by side with the files staged after it; closed there.
    const int written = std::exchange(fd, -1);
    forcing_.add(written, path);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    (void)::unlinkat(folderFd_, temporary.constData(), 0);
    throw;
  }
  staged_.push_back({temporary, target});
}

void ReplaceBatch::commit() {
  if (staged_.empty()) return;
  // No temporary file takes its name before every one is on the disk.
  forcing_.finish();
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    const Staged &s = staged_[i];
    if (::renameat(folderFd_, s.temporary.constData(), folderFd_, s.target.constData()) != 0) {
      const DataFileError error(folder_ + QFile::decodeName(s.target), errno);
      staged_.erase(staged_.begin(), staged_.begin() + qsizetype(i));
      throw error;
    }
  }
  staged_.clear();
  ::fsync(folderFd_);
}
