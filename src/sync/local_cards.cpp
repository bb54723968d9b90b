#include "sync/local_cards.h"

#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_file.h"

#include <QCryptographicHash>

QString shownGroupName(const GroupNameRecord &record) {
  const qsizetype end = record.name.indexOf(QChar(0));
  return ansi::trimRight(end < 0 ? record.name : record.name.left(end));
}

QByteArray cardHash(const ContactRecord &record, const std::optional<QByteArray> &notes) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(record.encode());
  // A missing notes file and an empty one are different slots.
  hash.addData(notes ? QByteArrayView("N") : QByteArrayView("-"));
  if (notes) hash.addData(*notes);
  return hash.result();
}

LocalDataSet readLocalDataSet(const QString &folder) {
  LocalDataSet set;
  const QByteArray names = readDataFileIfPresent(groupNamesPath(folder)).value_or(QByteArray());
  for (int g = 0; g < kGroupCount; ++g) {
    if (qsizetype(g + 1) * GroupNameRecord::kSize <= names.size())
      set.groupNames[g] =
          shownGroupName(GroupNameRecord::decode(names.mid(qsizetype(g) * GroupNameRecord::kSize, GroupNameRecord::kSize)));
    const std::optional<QByteArray> file = readDataFileIfPresent(groupFilePath(folder, g));
    if (!file) continue;
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const qsizetype at = qsizetype(s) * ContactRecord::kSize;
      if (at + ContactRecord::kSize > file->size()) break;
      ContactRecord record = ContactRecord::decode(file->mid(at, ContactRecord::kSize));
      if (shownContactName(record).isEmpty()) continue; // offered as empty in the columns
      LocalCard card;
      card.notes = readDataFileIfPresent(notesFilePath(folder, g, s));
      card.hash = cardHash(record, card.notes);
      card.record = std::move(record);
      set.cards.emplace(SlotPlace{g, s}, std::move(card));
    }
  }
  return set;
}

QByteArray slotHashOnDisk(const QString &folder, SlotPlace place) {
  const ContactRecord record = readContact(folder, place.first, place.second);
  if (shownContactName(record).isEmpty()) return {};
  return cardHash(record, readDataFileIfPresent(notesFilePath(folder, place.first, place.second)));
}

void writeSlot(const QString &folder, SlotPlace place, const ContactRecord &record,
               const std::optional<QByteArray> &notes) {
  const QString notesPath = notesFilePath(folder, place.first, place.second);
  if (notes) writeNotesAtomically(notesPath, *notes);
  else deleteDataFile(notesPath);
  writeContact(folder, place.first, place.second, record);
}

void clearSlot(const QString &folder, SlotPlace place) {
  writeContact(folder, place.first, place.second, BlankContactRecord());
  deleteDataFile(notesFilePath(folder, place.first, place.second));
}
