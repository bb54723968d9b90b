#include "mainwindow/column_loader.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"

#include <QtEndian>

HeaderView headerViewOf(const GroupNameRecord &record) {
  HeaderView h;
  h.colour = shownHeaderColour(record.colour);
  h.bold = record.bold == 1;
  h.italic = record.italic == 1;
  h.caption = ansi::shownText(record.name).trimmed();
  if (h.caption.isEmpty()) h.caption = QStringLiteral("Untitled Group");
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

// Fills an empty file with its blank records. On a full disk the file is
// left empty again (to be filled when next shown) rather than cut short,
// and the blank records are shown all the same.
void fillEmpty(DataFile &file, const QByteArray &blank, std::optional<DataFileError> &failure) {
  try {
    file.write(0, blank);
  } catch (const DataFileError &e) {
    try {
      file.truncate(0);
    } catch (const DataFileError &) {
    }
    if (!failure) failure = e;
  }
}

} // namespace

std::array<ColumnView, 3> readColumns(const QString &folder, const ColumnGroups &groups,
                                      std::optional<DataFileError> *fillFailure) {
  std::optional<DataFileError> failure;
  std::array<ColumnView, 3> columns;
  {
    DataFile names = OpenDataFile(groupNamesPath(folder));
    if (names.length() == 0) {
      QByteArray blank;
      for (int g = 0; g < kGroupCount; ++g) blank.append(BlankGroupNameRecord().encode());
      fillEmpty(names, blank, failure);
    }
    for (int c = 0; c < 3; ++c)
      columns[c].header = headerViewOf(names.length() == 0
                                           ? BlankGroupNameRecord()
                                           : GroupNameRecord::decode(names.read(
                                                 qint64(groups[c]) * GroupNameRecord::kSize, GroupNameRecord::kSize)));
  }
  for (int c = 0; c < 3; ++c) {
    DataFile file = OpenDataFile(groupFilePath(folder, groups[c]));
    QByteArray blank;
    for (int i = 0; i < kSlotsPerGroup; ++i) blank.append(BlankContactRecord().encode());
    if (file.length() == 0) fillEmpty(file, blank, failure);
    const QByteArray all = file.length() == 0 ? blank : file.read(0, kGroupFileSize);
    for (int i = 0; i < kSlotsPerGroup; ++i)
      columns[c].rows[i] = slotViewOf(all.constData() + i * ContactRecord::kSize);
  }
  if (fillFailure) *fillFailure = failure;
  return columns;
}
