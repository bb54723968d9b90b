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
  for (qsizetype i = 1; i < person.numbers.size() && i <= ContactRecord::kExtraCount; ++i) {
    record.extra[i - 1].name = fieldTextOf(person.name);
    record.extra[i - 1].number = fieldTextOf(person.numbers[i]);
  }
  return record;
}

leftovers::LeftOvers leftOversOf(const DirectoryPerson &person) {
  leftovers::LeftOvers kept;
  const auto line = [](const char *name, const QString &value) {
    return QByteArray(name) + ':' + vcard::escapeText(value).toUtf8();
  };
  if (!person.organisation.isEmpty()) kept.free << line("ORG", person.organisation);
  if (!person.title.isEmpty()) kept.free << line("TITLE", person.title);
  for (qsizetype i = 1 + ContactRecord::kExtraCount; i < person.numbers.size(); ++i)
    kept.free << line("TEL", person.numbers[i]);
  return kept;
}

std::optional<int> copyIntoGroup(const QString &folder, int group, const DirectoryPerson &person) {
  // Another copy of the program may fill the group at the same moment: the
  // choice of the slot and the write are one step for the other copies.
  DataSetLock lock(folder, LockMode::Exclusive);
  const std::optional<int> slot = firstEmptySlot(folder, group);
  if (!slot) return slot;
  // Notes or card lines left under an empty slot belong to no contact: the
  // new one has its own lines or none, set before its record.
  writeSideFiles(folder, group, *slot, SideFiles{std::nullopt, leftovers::encode(leftOversOf(person))});
  writeContact(folder, group, *slot, contactRecordOf(person));
  return slot;
}
