#include "bulk/global_change.h"

#include "platform/running_copy/freed_memory.h"
#include "recovery/keeping.h"

#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/pass_pause.h"
#include "store/records.h"
#include "store/replace_batch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>

namespace {

// The characters strip keeps, as a table over the bytes of a stored field.
constexpr std::array<bool, 256> kStripTable = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view("1234567890,#*")) table[c] = true;
  return table;
}();

bool isStripCharacter(char c) { return kStripTable[static_cast<unsigned char>(c)]; }

// The length of a stored field without its trailing spaces.
int trimmedLength(const char *field) {
  int n = ansi::kFieldWidth;
  while (n > 0 && field[n - 1] == ' ') --n;
  return n;
}

// Spaces only: a tab or other blank typed into a field is text.
QString trimSpaces(const QString &text, bool leading, bool trailing) {
  qsizetype begin = 0, end = text.size();
  if (leading)
    while (begin < end && text.at(begin) == QLatin1Char(' ')) ++begin;
  if (trailing)
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.mid(begin, end - begin);
}

struct PendingFile {
  int group = 0;
  QString path;
  QByteArray old; // as read under the lock
  QByteArray bytes;
  int replaced = 0;
  struct stat stamp {};
};

// The slots whose records the pass changes, each with its new record. A
// record beyond the end of a short file was read as zeros.
std::vector<recovery::SlotToKeep> changedSlots(const std::vector<PendingFile *> &files) {
  std::vector<recovery::SlotToKeep> places;
  for (const PendingFile *file : files) {
    for (int slot = 0; slot < kSlotsPerGroup; ++slot) {
      const qsizetype at = qsizetype(slot) * ContactRecord::kSize;
      const qsizetype had = std::clamp<qsizetype>(file->old.size() - at, 0, ContactRecord::kSize);
      const char *now = file->bytes.constData() + at;
      const bool same = (had == 0 || std::memcmp(now, file->old.constData() + at, size_t(had)) == 0) &&
                        std::all_of(now + had, now + ContactRecord::kSize, [](char c) { return c == 0; });
      if (!same) places.push_back({file->group, slot, file->bytes.mid(at, ContactRecord::kSize)});
    }
  }
  return places;
}

// What tells one version of a file from the next: a write changes the
// modification and change times, a replace the inode. The entry itself
// is looked at: a link put in a file's place is a change too.
struct stat stampOf(const QString &path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st = {};
  return st;
}

// A group file's bytes, read as every data file is read (never through a
// link, never waiting on a FIFO) in as few calls as a plain read, with its
// stamp taken from the open file before its bytes are read. Nothing when
// there is none.
std::optional<QByteArray> readGroupFile(const QString &path, struct stat &stamp) {
  stamp = {};
  const QByteArray native = QFile::encodeName(path);
  int fd;
  do {
    fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw DataFileError(path, errno);
  }
  int error = 0;
  QByteArray bytes;
  if (::fstat(fd, &stamp) != 0) {
    error = errno;
  } else if (!S_ISREG(stamp.st_mode)) {
    error = S_ISDIR(stamp.st_mode) ? EISDIR : EINVAL;
  } else {
    bytes.resize(qsizetype(stamp.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      done += n;
    }
    bytes.truncate(done);
  }
  ::close(fd);
  if (error) throw DataFileError(path, error);
  return bytes;
}

bool sameStamp(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Whether the replace of `path` can go through: a temporary file in its
// folder and a rename over it. A file the user owns and has only made
// read-only counts as writable, as it does for every other save.
int writeRefusal(const QString &path) {
  const QString folder = QFileInfo(path).absolutePath();
  const QByteArray nativeFolder = QFile::encodeName(folder);
  if (::access(nativeFolder.constData(), W_OK | X_OK) != 0) return errno;
  struct stat file {};
  if (::lstat(QFile::encodeName(path).constData(), &file) != 0) return errno;
  struct stat dir {};
  if (::stat(nativeFolder.constData(), &dir) != 0) return errno;
  const uid_t me = ::geteuid();
  if ((dir.st_mode & S_ISVTX) && file.st_uid != me && dir.st_uid != me && me != 0) return EPERM;
  if (S_ISREG(file.st_mode) && file.st_uid != me && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
    return errno;
  return 0;
}

// Room for every new file beside the old ones, which stay until renamed over.
int spaceRefusal(const QString &folder, qint64 bytes) {
  struct statvfs fs {};
  if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return 0; // the writes will tell
  const qint64 free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
  return free < bytes + 65536 ? ENOSPC : 0;
}

} // namespace

QString strip(const QString &text) {
  QString out;
  for (QChar c : text)
    if (c.unicode() < 0x80 && isStripCharacter(char(c.unicode()))) out.append(c);
  return out;
}

bool ChangeRule::matches(const QString &storedField) const {
  return matchesField(ansi::field(storedField).constData());
}

ChangeRule ChangeRule::number(const QString &oldNumber, const QString &newNumber) {
  ChangeRule r;
  r.number_ = true;
  r.key_ = strip(oldNumber);
  r.keyBytes_ = r.key_.toLatin1();
  const QString typed = trimSpaces(newNumber, true, false);
  r.replacement_ = ansi::padded(typed);
  r.replacementField_ = ansi::field(typed);
  return r;
}

ChangeRule ChangeRule::address(const QString &oldAddress, const QString &newAddress) {
  ChangeRule r;
  r.number_ = false;
  r.key_ = trimSpaces(oldAddress, true, true).toLower();
  const QString typed = trimSpaces(newAddress, true, true);
  r.replacement_ = ansi::padded(typed);
  r.replacementField_ = ansi::field(typed);
  return r;
}

// The same rules as numberMatches and addressMatches, on the stored bytes:
// the characters strip keeps are plain ASCII, and an address can only match
// an old address of its own length, so most fields are never decoded.
// Most fields differ at their first dialled character or in their length,
// so those are looked at before the trailing spaces are counted.
bool ChangeRule::matchesField(const char *field) const {
  if (number_) {
    qsizetype k = 0;
    for (int i = 0; i < ansi::kFieldWidth; ++i) {
      if (!isStripCharacter(field[i])) continue;
      if (k >= keyBytes_.size() || keyBytes_[k] != field[i]) return false;
      ++k;
    }
    return k == keyBytes_.size() && trimmedLength(field) > 0;
  }
  const qsizetype length = key_.size();
  if (length == 0 || length > ansi::kFieldWidth || field[length - 1] == ' ') return false;
  for (qsizetype i = length; i < ansi::kFieldWidth; ++i)
    if (field[i] != ' ') return false;
  return ansi::decode(QByteArray(field, length)).toLower() == key_;
}

int ChangeRule::apply(QByteArray &groupBytes) const {
  padWithBlankRecords(groupBytes);
  int count = 0;
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) {
    const qsizetype record = qsizetype(slot) * ContactRecord::kSize;
    for (int entry = 0; entry < contactfield::kEntries; ++entry) {
      const qsizetype field = record + (number_ ? contactfield::number(entry) : contactfield::email(entry));
      // Read through the shared bytes; only a match makes the copy its own.
      if (!matchesField(groupBytes.constData() + field)) continue;
      std::memcpy(groupBytes.data() + field, replacementField_.constData(), ansi::kFieldWidth);
      ++count;
    }
  }
  return count;
}

ChangeOutcome runGlobalChange(const QString &folder, const ChangeRule &rule, const ChangeHooks &hooks) {
  const platform::ReleaseFreedMemoryAtEnd releaseAtEnd;
  ChangeOutcome outcome;
  // The whole pass is one step for the other copies of the program: none
  // of their saves lands between reading a file and replacing it.
  std::optional<DataSetLock> lock;
  try {
    lock.emplace(folder, LockMode::Exclusive);
  } catch (const DataFileError &e) {
    outcome.failedPath = e.path;
    outcome.error = e.error;
    return outcome;
  }
  int count = 0;
  std::vector<PendingFile> pending;
  qint64 pendingBytes = 0;
  for (int group = 0; group < kGroupCount; ++group) {
    const QString path = groupFilePath(folder, group);
    // The stamp is taken before reading, so that any write after it shows
    // as a change. A missing file is passed over (nor is one created).
    struct stat stamp {};
    std::optional<QByteArray> old;
    try {
      old = readGroupFile(path, stamp);
    } catch (const DataFileError &e) {
      outcome.failedPath = path;
      outcome.failedReading = true;
      outcome.error = e.error;
      return outcome;
    }
    if (!old) continue;
    // A file shorter than its 30 records is written whole; bytes beyond
    // them, if any, stay as they were.
    QByteArray changed = *old;
    const int replaced = rule.apply(changed);
    count += replaced;
    if (replaced == 0 || changed == *old) continue;
    pendingBytes += changed.size();
    pending.push_back({group, path, *old, std::move(changed), replaced, stamp});
  }
  pauseInsidePass();
  if (hooks.afterReading) hooks.afterReading();

  for (const PendingFile &file : pending) {
    if (const int error = writeRefusal(file.path)) {
      outcome.failedPath = file.path;
      outcome.error = error;
      return outcome;
    }
  }
  if (!pending.empty()) {
    if (const int error = spaceRefusal(folder, pendingBytes)) {
      outcome.failedPath = pending.front().path;
      outcome.error = error;
      return outcome;
    }
  }

  // A program that writes without taking the lock (an older copy) may
  // still have written meanwhile: a file is never replaced by contents
  // older than its latest write, so a changed one is worked out again.
  std::vector<PendingFile *> toWrite;
  for (PendingFile &file : pending) {
    bool skip = false;
    for (struct stat now = stampOf(file.path); !sameStamp(now, file.stamp); now = stampOf(file.path)) {
      // Read again by the same rule; a file gone meanwhile is not made
      // again from what the pass read before.
      std::optional<QByteArray> fresh;
      int error = ENOENT;
      try {
        fresh = readGroupFile(file.path, now);
      } catch (const DataFileError &e) {
        error = e.error;
      }
      if (!fresh) {
        outcome.failedPath = file.path;
        outcome.failedReading = true;
        outcome.error = error;
        return outcome;
      }
      QByteArray changed = *fresh;
      const int replaced = rule.apply(changed);
      count += replaced - file.replaced;
      file.replaced = replaced;
      file.stamp = now;
      skip = replaced == 0 || changed == *fresh;
      file.old = std::move(*fresh);
      file.bytes = std::move(changed);
    }
    if (!skip) toWrite.push_back(&file);
  }

  // Every new file is written and on its way to the disk while the
  // contacts about to change are kept, as they are now, with what the pass
  // will leave in their slots, so that the change can be undone. Nothing is
  // renamed before both are on the disk.
  std::optional<ReplaceBatch> batch;
  try {
    batch.emplace(folder);
    for (const PendingFile *file : toWrite) batch->stage(QFileInfo(file->path).fileName(), file->bytes);
    if (!toWrite.empty()) {
      std::vector<recovery::GroupFileToKeep> files;
      for (const PendingFile *file : toWrite) files.push_back({file->group, file->old, file->stamp});
      recovery::keepReplacedGroupFiles(folder, recovery::KeptWhy::GlobalChange, changedSlots(toWrite), files);
    }
  } catch (const DataFileError &e) {
    outcome.failedPath = e.path;
    outcome.error = e.error;
    return outcome;
  }
  try {
    batch->commit();
  } catch (const DataFileError &e) {
    // Checked beforehand, so only a change from outside gets here: the
    // files renamed so far stay replaced, each whole.
    for (const PendingFile *file : toWrite)
      if (stampOf(file->path).st_ino != file->stamp.st_ino) ++outcome.filesWritten;
    syncFolder(folder);
    outcome.failedPath = e.path;
    outcome.error = e.error;
    return outcome;
  }
  outcome.filesWritten = int(toWrite.size());
  outcome.count = count;
  return outcome;
}

QString changeReport(const ChangeOutcome &outcome) {
  if (outcome.completed())
    return QCoreApplication::translate("GlobalChange", " %n changes made.", nullptr, outcome.count);
  const QString reason = dataFileRefusalText(outcome.error);
  QString text =
      (outcome.failedReading
           ? QCoreApplication::translate("GlobalChange", "Error - The data file %1 cannot be read (%2) !   \r\n\r\n")
           : QCoreApplication::translate("GlobalChange",
                                         "Error - The data file %1 cannot be written (%2) !   \r\n\r\n"))
          .arg(QDir::toNativeSeparators(outcome.failedPath), reason);
  if (outcome.filesWritten == 0) text += QCoreApplication::translate("GlobalChange", "Nothing was changed.");
  else
    text += QCoreApplication::translate("GlobalChange",
                                        "Only the first %n changed group files were saved; the others are unchanged.",
                                        nullptr, outcome.filesWritten);
  return text;
}
