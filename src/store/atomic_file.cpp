#include "store/atomic_file.h"

#include "store/data_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QRegularExpression &pendingPattern() {
  static const QRegularExpression pattern(QStringLiteral("^.+\\.new-([0-9]+)-[A-Za-z0-9]{6}$"));
  return pattern;
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

// What a source's many small pieces are gathered into before a write.
constexpr qint64 kWriteBuffer = 1 << 20;

void writeWhole(int fd, const char *bytes, qint64 size, const QString &path) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataFileError(path, errno);
    done += n;
  }
}

// Gathers the source's pieces into writes of about kWriteBuffer. With
// `startWriteback`, the disk starts on each write at once instead of when
// the fsync comes: a long file is then mostly on the disk by the time the
// source has given its last piece, and the fsync has little left to wait for.
void writeFrom(int fd, const ByteSource &source, const QString &path, bool startWriteback) {
  QByteArray pending;
  qint64 written = 0;
  const auto put = [&](const char *bytes, qint64 size) {
    writeWhole(fd, bytes, size, path);
    // A failure here is the fsync's to report.
    if (startWriteback && size > 0) (void)::sync_file_range(fd, written, size, SYNC_FILE_RANGE_WRITE);
    written += size;
  };
  source([&](const char *bytes, qint64 size) {
    if (pending.size() + size < kWriteBuffer) {
      pending.append(bytes, size);
      return;
    }
    put(pending.constData(), pending.size());
    pending.clear();
    if (size >= kWriteBuffer) put(bytes, size);
    else pending.append(bytes, size);
  });
  writeWhole(fd, pending.constData(), pending.size(), path);
}

bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

void syncFolder(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return; // the file is replaced already; only its lasting is less sure
  ::fsync(fd);
  ::close(fd);
}

FileSharing sharingOfFolder(const QString &folder) {
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_IWGRP)) return FileSharing::Shared;
  return FileSharing::Private;
}

// A shared file takes the folder's group even where the folder is not
// setgid, as far as the saver is a member of that group.
void giveFolderGroup(int fd, const QString &folder) {
  struct stat folderStat {};
  if (::stat(QFile::encodeName(folder).constData(), &folderStat) != 0) return;
  struct stat fileStat {};
  if (::fstat(fd, &fileStat) != 0 || fileStat.st_gid == folderStat.st_gid) return;
  // A saver outside that group cannot give it; the file then keeps the
  // saver's own group, which its mode still lets the saver use.
  if (::fchown(fd, uid_t(-1), folderStat.st_gid) != 0) return;
}

mode_t dataFileMode(FileSharing sharing) { return sharing == FileSharing::Shared ? 0660 : 0600; }

void replaceFileAtomically(const QString &path, const QByteArray &bytes) {
  replaceFileAtomically(path, bytes, sharingOfFolder(folderOf(path)));
}

void replaceFileAtomically(const QString &path, const QByteArray &bytes, FileSharing sharing,
                           const ReplaceStepHook &beforeStep, FolderSync folderSync, FileSync fileSync) {
  replaceFileAtomically(
      path, [&bytes](const ByteSink &sink) { sink(bytes.constData(), bytes.size()); }, sharing, beforeStep, folderSync,
      fileSync);
}

void replaceFileAtomically(const QString &path, const ByteSource &source, FileSharing sharing,
                           const ReplaceStepHook &beforeStep, FolderSync folderSync, FileSync fileSync) {
  auto step = [&](ReplaceStep s) {
    if (beforeStep) beforeStep(s);
  };
  const QString folder = folderOf(path);
  const QByteArray target = QFile::encodeName(path);

  step(ReplaceStep::CreateTemporary);
  QByteArray temporary = target + ".new-" + QByteArray::number(qint64(::getpid())) + "-XXXXXX";
  // mkostemp opens with O_CREAT|O_EXCL: a name already taken, by another
  // saver or by a planted link, is never written through.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw DataFileError(path, errno);
  const QString temporaryPath = QFile::decodeName(temporary);
  bool open = true;
  try {
    if (::fchmod(fd, dataFileMode(sharing)) != 0) throw DataFileError(temporaryPath, errno);
    if (sharing == FileSharing::Shared) giveFolderGroup(fd, folder);
    step(ReplaceStep::Write);
    writeFrom(fd, source, temporaryPath, fileSync == FileSync::Now);
    step(ReplaceStep::Sync);
    if (fileSync == FileSync::Now && ::fsync(fd) != 0) throw DataFileError(temporaryPath, errno);
    open = false;
    if (::close(fd) != 0) throw DataFileError(temporaryPath, errno);
    step(ReplaceStep::Rename);
    if (::rename(temporary.constData(), target.constData()) != 0) throw DataFileError(path, errno);
  } catch (...) {
    if (open) ::close(fd);
    ::unlink(temporary.constData());
    throw;
  }
  step(ReplaceStep::SyncFolder);
  if (folderSync == FolderSync::Now) syncFolder(folder);
  step(ReplaceStep::Done);
}

bool isPendingFileName(const QString &fileName) { return pendingPattern().match(fileName).hasMatch(); }

int removeStalePendingFiles(const QString &folder) {
  int removed = 0;
  const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &name : names) {
    const QRegularExpressionMatch match = pendingPattern().match(name);
    if (!match.hasMatch()) continue;
    bool ok = false;
    const qint64 pid = match.captured(1).toLongLong(&ok);
    if (!ok || pid <= 0 || processRuns(pid_t(pid))) continue;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    // Another member's leftover is theirs to clear, though the shared
    // folder would let this user remove it.
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (::unlink(path.constData()) == 0) ++removed;
  }
  return removed;
}
