#include "store/column_loader.h"

#include "store/atomic_file.h"
#include "store/data_set_lock.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>

HeaderView headerViewOf(const GroupNameRecord &record) {
  HeaderView h;
  h.colour = shownHeaderColour(record.colour);
  h.bold = record.bold == 1;
  h.italic = record.italic == 1;
  h.caption = ansi::shownText(record.name).trimmed();
  if (h.caption.isEmpty()) h.caption = QCoreApplication::translate("ColumnLoader", "Untitled Group");
  return h;
}

SlotView slotViewOf(const char *storedRecord) {
  const char *name = storedRecord + ContactRecord::kMainNameAt;
  const char *number = storedRecord + ContactRecord::kMainNumberAt;
  const char *email = storedRecord + ContactRecord::kMainEmailAt;
  SlotView s;
  s.colour = shownContactColour(qFromLittleEndian<Colour>(storedRecord + ContactRecord::kMainColourAt));
  s.caption = ansi::decode(name, ansi::shownSize(name));
  const qsizetype numberSize = ansi::shownSize(number);
  const qsizetype emailSize = ansi::shownSize(email);
  s.details = QString(numberSize + 1 + emailSize, Qt::Uninitialized);
  char16_t *to = reinterpret_cast<char16_t *>(s.details.data());
  ansi::decodeInto(to, number, numberSize);
  to[numberSize] = u'\0';
  ansi::decodeInto(to + numberSize + 1, email, emailSize);
  return s;
}

SlotView slotViewOf(const ContactRecord &record) { return slotViewOf(record.encode().constData()); }

namespace {

// Fills an empty file with its blank records in one step that no kill cuts
// short, under the data set's lock so that a record another copy writes
// into the new file meanwhile is not replaced. On a full disk the file is
// left empty (to be filled when next shown) and the blank records are shown
// all the same.
void fillIfEmpty(const QString &folder, const QString &path, const QByteArray &blank,
                 std::optional<DataFileError> &failure) {
  try {
    if (openDataFile(path).length() != 0) return;
    DataSetLock lock(folder, LockMode::Exclusive);
    if (openDataFile(path).length() != 0) return;
    replaceFileAtomically(path, blank);
  } catch (const DataFileError &e) {
    if (!failure) failure = e;
  }
}

// The blank records of a file, made once: most loads never need them.
const QByteArray &blankGroupNames() {
  static const QByteArray blank = [] {
    QByteArray b;
    for (int g = 0; g < kGroupCount; ++g) b.append(blankGroupNameRecord().encode());
    return b;
  }();
  return blank;
}

const QByteArray &blankGroup() {
  static const QByteArray blank = [] {
    QByteArray b;
    for (int i = 0; i < kSlotsPerGroup; ++i) b.append(blankContactRecord().encode());
    return b;
  }();
  return blank;
}

// What an empty or missing group shows in every slot, made once: a new data
// set is shown before its files are made.
const SlotView &blankSlot() {
  static const SlotView blank = slotViewOf(blankContactRecord());
  return blank;
}

// Nothing when the file is missing and left so. A file that cannot be read
// is opened as for a write, which tells the user what is wrong as ever.
std::optional<DataFile> openForShowing(const QString &path, ColumnFill fill, FileSharing sharing) {
  if (fill == ColumnFill::Now) return openDataFile(path, sharing);
  try {
    return openDataFileForReading(path);
  } catch (const DataFileError &) {
    return openDataFile(path, sharing);
  }
}

// Reads up to `size` bytes of the file to show into `to`, opening it once:
// how many it held, 0 for a missing or empty file. A missing or empty one is
// first made whole with `blank` when it is filled now.
qint64 readFilled(const QString &folder, const QString &path, const QByteArray &blank, ColumnFill fill,
                  FileSharing sharing, char *to, qint64 size, std::optional<DataFileError> &failure) {
  std::optional<DataFile> file = openForShowing(path, fill, sharing);
  const qint64 read = file ? file->readInto(0, to, size) : 0;
  if (fill == ColumnFill::Later || read != 0) return read;
  file.reset();
  fillIfEmpty(folder, path, blank, failure);
  return openDataFile(path, sharing).readInto(0, to, size);
}

} // namespace

std::optional<DataFileError> fillColumnFiles(const QString &folder, const ColumnGroups &groups) {
  std::optional<DataFileError> failure;
  fillIfEmpty(folder, groupNamesPath(folder), blankGroupNames(), failure);
  for (int c = 0; c < 3; ++c) fillIfEmpty(folder, groupFilePath(folder, groups[c]), blankGroup(), failure);
  return failure;
}

std::array<ColumnView, 3> readColumns(const QString &folder, const ColumnGroups &groups,
                                      std::optional<DataFileError> *fillFailure, ColumnFill fill, bool *toFill) {
  std::optional<DataFileError> failure;
  std::array<ColumnView, 3> columns;
  // The four files share one folder: how it is shared is looked at once.
  const FileSharing sharing = sharingOfFolder(folder);
  // What lies beyond the end of a file cut short reads as zero, as ever; an
  // empty or missing one shows blank.
  bool leftEmpty = false;
  {
    QByteArray names(kGroupNamesFileSize, Qt::Uninitialized);
    const qint64 read = readFilled(folder, groupNamesPath(folder), blankGroupNames(), fill, sharing, names.data(),
                                   names.size(), failure);
    leftEmpty |= read == 0;
    std::memset(names.data() + read, 0, size_t(names.size() - read));
    // A group past the names file's hundred reads as zero bytes, as it would
    // past the end of the file.
    const auto stored = [&names](int group) {
      if (group < 0 || group >= kGroupCount) return QByteArray(GroupNameRecord::kSize, '\0');
      return QByteArray::fromRawData(names.constData() + qint64(group) * GroupNameRecord::kSize,
                                     GroupNameRecord::kSize);
    };
    for (int c = 0; c < 3; ++c)
      columns[c].header = headerViewOf(read == 0 ? blankGroupNameRecord() : GroupNameRecord::decode(stored(groups[c])));
  }
  QByteArray all(kGroupFileSize, Qt::Uninitialized);
  for (int c = 0; c < 3; ++c) {
    const qint64 read = readFilled(folder, groupFilePath(folder, groups[c]), blankGroup(), fill, sharing, all.data(),
                                   kGroupFileSize, failure);
    leftEmpty |= read == 0;
    if (read == 0) {
      columns[c].rows.fill(blankSlot());
      continue;
    }
    // A file cut short shows its missing records as the empty slots they stand for.
    std::memcpy(all.data() + read, blankGroup().constData() + read, size_t(kGroupFileSize - read));
    for (int i = 0; i < kSlotsPerGroup; ++i)
      columns[c].rows[i] = slotViewOf(all.constData() + i * ContactRecord::kSize);
  }
  if (fillFailure) *fillFailure = failure;
  if (toFill) *toFill = fill == ColumnFill::Later && leftEmpty;
  return columns;
}
