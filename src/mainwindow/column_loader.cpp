#include "mainwindow/column_loader.h"

#include "store/atomic_file.h"
#include "store/data_set_lock.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"

#include <QCoreApplication>
#include <QtEndian>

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
    if (OpenDataFile(path).length() != 0) return;
    DataSetLock lock(folder, LockMode::Exclusive);
    if (OpenDataFile(path).length() != 0) return;
    replaceFileAtomically(path, blank);
  } catch (const DataFileError &e) {
    if (!failure) failure = e;
  }
}

QByteArray blankGroupNames() {
  QByteArray blank;
  for (int g = 0; g < kGroupCount; ++g) blank.append(BlankGroupNameRecord().encode());
  return blank;
}

QByteArray blankGroup() {
  QByteArray blank;
  for (int i = 0; i < kSlotsPerGroup; ++i) blank.append(BlankContactRecord().encode());
  return blank;
}

// Nothing when the file is missing and left so. A file that cannot be read
// is opened as for a write, which tells the user what is wrong as ever.
std::optional<DataFile> openForShowing(const QString &path, ColumnFill fill) {
  if (fill == ColumnFill::Now) return OpenDataFile(path);
  try {
    return openDataFileForReading(path);
  } catch (const DataFileError &) {
    return OpenDataFile(path);
  }
}

} // namespace

std::optional<DataFileError> fillColumnFiles(const QString &folder, const ColumnGroups &groups) {
  std::optional<DataFileError> failure;
  fillIfEmpty(folder, groupNamesPath(folder), blankGroupNames(), failure);
  const QByteArray blank = blankGroup();
  for (int c = 0; c < 3; ++c) fillIfEmpty(folder, groupFilePath(folder, groups[c]), blank, failure);
  return failure;
}

std::array<ColumnView, 3> readColumns(const QString &folder, const ColumnGroups &groups,
                                      std::optional<DataFileError> *fillFailure, ColumnFill fill, bool *toFill) {
  std::optional<DataFileError> failure;
  std::array<ColumnView, 3> columns;
  bool leftEmpty = false;
  {
    if (fill == ColumnFill::Now) fillIfEmpty(folder, groupNamesPath(folder), blankGroupNames(), failure);
    const std::optional<DataFile> names = openForShowing(groupNamesPath(folder), fill);
    const bool empty = !names || names->length() == 0;
    leftEmpty |= empty;
    for (int c = 0; c < 3; ++c)
      columns[c].header = headerViewOf(empty ? BlankGroupNameRecord()
                                             : GroupNameRecord::decode(names->read(
                                                   qint64(groups[c]) * GroupNameRecord::kSize, GroupNameRecord::kSize)));
  }
  const QByteArray blank = blankGroup();
  for (int c = 0; c < 3; ++c) {
    const QString path = groupFilePath(folder, groups[c]);
    if (fill == ColumnFill::Now) fillIfEmpty(folder, path, blank, failure);
    const std::optional<DataFile> file = openForShowing(path, fill);
    const bool empty = !file || file->length() == 0;
    leftEmpty |= empty;
    const QByteArray all = empty ? blank : file->read(0, kGroupFileSize);
    for (int i = 0; i < kSlotsPerGroup; ++i)
      columns[c].rows[i] = slotViewOf(all.constData() + i * ContactRecord::kSize);
  }
  if (fillFailure) *fillFailure = failure;
  if (toFill) *toFill = fill == ColumnFill::Later && leftEmpty;
  return columns;
}
