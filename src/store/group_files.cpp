/*
 * Builds the paths of a data folder's files and reads or writes single records at their offset,
 * record k at k × size. Reads past the end of a short group file are filled from an all-blank
 * group, so a cut-short file shows blank slots. writeContact writes in place under the data set's
 * shared lock, and takes the exclusive lock only when the file must first be made whole and
 * replaced atomically. Slot searches and notes reads open the same data files.
 */
#include "store/group_files.h"

#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString groupNamesPath(const QString &folder) { return folder + QStringLiteral("Groupnames.dat"); }

// The folder carries its own "/": folder "Data/" and group 7 give "Data/Group7.dat".
QString groupFilePath(const QString &folder, int group) { return folder + QStringLiteral("Group%1.dat").arg(group); }

// Group 7, slot 12 gives "Data/Group7.12".
QString notesFilePath(const QString &folder, int group, int slot) {
  return folder + QStringLiteral("Group%1.%2").arg(group).arg(slot);
}

bool matchesGroupPattern(const QString &fileName, int group) {
  return fileName.startsWith(QStringLiteral("Group%1.").arg(group));
}

QStringList groupFileNames(const QString &folder, int group) {
  QStringList names;
  // Hidden and System are included so that dot-names and special files named like group files are
  // listed as well.
  const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &name : all)
    if (matchesGroupPattern(name, group)) names.append(name);
  return names;
}

namespace {

const QByteArray &blankGroupBytes() {
  // Built once, on first use: 30 blank records, kGroupFileSize bytes in all, shared by padding and
  // by short reads.
  static const QByteArray blank = [] {
    QByteArray b;
    for (int i = 0; i < kSlotsPerGroup; ++i) b.append(blankContactRecord().encode());
    return b;
  }();
  return blank;
}

} // namespace

void padWithBlankRecords(QByteArray &groupBytes) {
  // Only the blank group's tail from the current size is appended, so a record cut in two is
  // finished with a blank record's remaining bytes: a 5000-byte file gets blank bytes from offset
  // 5000 on, which completes record 1 from byte 216 of a blank record.
  if (groupBytes.size() < kGroupFileSize) groupBytes.append(blankGroupBytes().mid(groupBytes.size()));
}

ContactRecord readContact(const QString &folder, int group, int slot) {
  DataFile file = openDataFile(groupFilePath(folder, group));
  // Slot 2 starts at byte 9568.
  const qint64 at = qint64(slot) * ContactRecord::kSize;
  QByteArray bytes(ContactRecord::kSize, Qt::Uninitialized);
  // At the end of the file readInto returns fewer bytes than asked; `read` is how many landed.
  const qint64 read = file.readInto(at, bytes.data(), ContactRecord::kSize);
  // Past the end of a short file: what the same place of a whole blank group holds.
  if (read < ContactRecord::kSize)
    std::memcpy(bytes.data() + read, blankGroupBytes().constData() + at + read, size_t(ContactRecord::kSize - read));
  return ContactRecord::decode(bytes);
}

void writeContact(const QString &folder, int group, int slot, const ContactRecord &record) {
  const QString path = groupFilePath(folder, group);
  {
    // First try under the shared lock: a whole file takes the record in place, and this lock ends
    // with the block before the exclusive one is taken.
    DataSetLock lock(folder, LockMode::Shared);
    DataFile file = openDataFile(path);
    if (file.length() >= kGroupFileSize) {
      file.write(qint64(slot) * ContactRecord::kSize, record.encode());
      return;
    }
  }
  // A record written into a new or short file would leave a file of the
  // wrong size, with zeros for the records before it: the file is made
  // whole, with its 30 records, in one step that no kill can cut short.
  DataSetLock lock(folder, LockMode::Exclusive);
  DataFile file = openDataFile(path);
  // Checked again under the exclusive lock, as another copy may have made the file whole between
  // the two locks; the record then goes in place as above.
  if (file.length() >= kGroupFileSize) {
    file.write(qint64(slot) * ContactRecord::kSize, record.encode());
    return;
  }
  // The short file is read whole and padded, so the records already there are kept and only the
  // missing ones become blank.
  QByteArray whole = file.read(0, file.length());
  padWithBlankRecords(whole);
  whole.replace(qsizetype(slot) * ContactRecord::kSize, ContactRecord::kSize, record.encode());
  replaceFileAtomically(path, whole);
}

GroupNameRecord readGroupName(const QString &folder, int group) {
  DataFile file = openDataFile(groupNamesPath(folder));
  // Group 3's name starts at byte 204.
  return GroupNameRecord::decode(file.read(qint64(group) * GroupNameRecord::kSize, GroupNameRecord::kSize));
}

void writeGroupName(const QString &folder, int group, const GroupNameRecord &record) {
  DataSetLock lock(folder, LockMode::Shared);
  DataFile file = openDataFile(groupNamesPath(folder));
  file.write(qint64(group) * GroupNameRecord::kSize, record.encode());
}

std::optional<int> nextEmptySlot(const QString &folder, int group, int slot) {
  DataFile file = openDataFile(groupFilePath(folder, group));
  // Steps run from 1 to 29, so `slot` itself is never a candidate: from slot 28 the order is 29,
  // 0, 1, … 27.
  for (int step = 1; step < kSlotsPerGroup; ++step) {
    const int candidate = (slot + step) % kSlotsPerGroup;
    const ContactRecord r =
        ContactRecord::decode(file.read(qint64(candidate) * ContactRecord::kSize, ContactRecord::kSize));
    // Emptiness here is the shown name, cut at a character 0, not isEmptySlot.
    if (shownContactName(r).isEmpty()) return candidate;
  }
  return std::nullopt;
}

std::optional<int> firstEmptySlot(const QString &folder, int group) {
  // At most kGroupFileSize bytes are read; a missing file is an empty group, whose first empty
  // slot is 0.
  std::optional<QByteArray> bytes = readRecordFileIfPresent(groupFilePath(folder, group), kGroupFileSize);
  if (!bytes) return 0;
  padWithBlankRecords(*bytes);
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) {
    const ContactRecord r =
        ContactRecord::decode(bytes->mid(qsizetype(slot) * ContactRecord::kSize, ContactRecord::kSize));
    if (shownContactName(r).isEmpty()) return slot;
  }
  return std::nullopt;
}

QString readNotes(const QString &path) {
  DataFile file = openDataFile(path);
  const qint64 length = file.length();
  // The size is checked before any byte is read.
  if (length > kLargestDataFile) throw DataFileError(path, EOVERFLOW);
  return ansi::decode(file.read(0, length));
}

void deleteDataFile(const QString &path) {
  // unlink removes a link itself, never what it points to.
  if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) throw DataFileError(path, errno);
}
