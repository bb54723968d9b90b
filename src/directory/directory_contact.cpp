#include "directory/directory_contact.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/slot_files.h"

namespace {

// Letters with a stroke, which have no decomposition: the letter alone.
QChar unstroked(QChar c) {
  switch (c.unicode()) {
  case 0x0141: return QLatin1Char('L'); // Ł
  case 0x0142: return QLatin1Char('l');
  case 0x0110: return QLatin1Char('D'); // Đ
  case 0x0111: return QLatin1Char('d');
  case 0x0126: return QLatin1Char('H'); // Ħ
  case 0x0127: return QLatin1Char('h');
  case 0x0131: return QLatin1Char('i'); // ı
  case 0x0166: return QLatin1Char('T'); // Ŧ
  case 0x0167: return QLatin1Char('t');
  default: return c;
  }
}

} // namespace

QString fieldTextOf(const QString &text) {
  QString out;
  for (const QChar original : text) {
    const QChar c = unstroked(original);
    const QString one(c);
    if (ansi::canEncode(one)) {
      out += c;
      continue;
    }
    QString base;
    for (const QChar d : one.normalized(QString::NormalizationForm_KD))
      if (d.category() != QChar::Mark_NonSpacing && ansi::canEncode(QString(d))) base += d;
    out += base.isEmpty() ? QStringLiteral("?") : base;
  }
  return out.left(ansi::kFieldWidth);
}

ContactRecord contactRecordOf(const DirectoryPerson &person) {
  ContactRecord record = blankContactRecord();
  record.main.name = fieldTextOf(person.name);
  if (!person.numbers.isEmpty()) record.main.number = fieldTextOf(person.numbers.front());
  record.main.email = fieldTextOf(person.email);
  int entry = 0;
  for (qsizetype i = 1; i < person.numbers.size() && entry < ContactRecord::kExtraCount; ++i, ++entry) {
    record.extra[entry].name = fieldTextOf(person.name);
    record.extra[entry].number = fieldTextOf(person.numbers[i]);
  }
  QStringList work;
  for (const QString &part : {person.organisation, person.title})
    if (!part.isEmpty()) work << part;
  if (!work.isEmpty() && entry < ContactRecord::kExtraCount) record.extra[entry].name = fieldTextOf(work.join(", "));
  return record;
}

std::optional<int> copyIntoGroup(const QString &folder, int group, const DirectoryPerson &person) {
  // Another copy of the program may fill the group at the same moment: the
  // choice of the slot and the write are one step for the other copies.
  DataSetLock lock(folder, LockMode::Exclusive);
  const std::optional<int> slot = firstEmptySlot(folder, group);
  if (!slot) return slot;
  // Notes or card lines left under an empty slot belong to no contact; the
  // new one starts without them.
  deleteSideFiles(folder, group, *slot);
  writeContact(folder, group, *slot, contactRecordOf(person));
  return slot;
}
