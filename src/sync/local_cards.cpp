/*
 * Builds a pass's view of the data set from the group files, the group names and each slot's side
 * files, and writes single slots back. readLocalDataSet walks every group file record by record,
 * skips slots whose shown main name is empty, and keeps each filled slot's raw bytes, notes and
 * left-over lines with a cardHash over all three. slotHashOnDisk recomputes that same hash for one
 * slot as the disk holds it now, so it can be set against a hash taken earlier. writeSlot puts the
 * side files down before the record, and clearSlot blanks the record before it deletes the side
 * files.
 */
#include "sync/local_cards.h"

#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/slot_files.h"

#include <QCryptographicHash>

namespace {

// The name as the columns show it.
QString shownName(const QString &stored) { return ansi::trimRight(ansi::shownText(stored)); }

} // namespace

// Uses the same rule as the slots' names: the text as shown, with trailing padding trimmed.
QString shownGroupName(const GroupNameRecord &record) { return shownName(record.name); }

QByteArray cardHash(const QByteArray &recordBytes, const std::optional<QByteArray> &notes,
                    const std::optional<QByteArray> &leftOvers) {
  // It tells a change, it guards nothing: the quickest hash that does.
  QCryptographicHash hash(QCryptographicHash::Md5);
  hash.addData(recordBytes);
  // A missing notes file and an empty one are different slots.
  hash.addData(notes ? QByteArrayView("N") : QByteArrayView("-"));
  // The notes bytes follow their marker, so empty notes hash as "N" alone and missing notes as
  // "-".
  if (notes) hash.addData(*notes);
  // Missing left-overs add no bytes at all, unlike notes, so such a card hashes as its record and
  // notes alone; present but empty left-overs still add the "L".
  if (leftOvers) {
    hash.addData(QByteArrayView("L"));
    hash.addData(*leftOvers);
  }
  // A 16-byte MD5 digest, compared only for equality.
  return hash.result();
}

LocalDataSet readLocalDataSet(const QString &folder) {
  LocalDataSet set;
  // A missing names file reads as no bytes, so every group name stays empty; a short file names
  // only the groups it wholly covers.
  const QByteArray names = readRecordFileIfPresent(groupNamesPath(folder), kGroupNamesFileSize).value_or(QByteArray());
  for (int g = 0; g < kGroupCount; ++g) {
    // Group g's name runs from g*kSize to (g+1)*kSize; it is decoded only when that whole range
    // was read, so group 2 needs at least 3*kSize bytes.
    if (qsizetype(g + 1) * GroupNameRecord::kSize <= names.size())
      set.groupNames[g] = shownGroupName(
          GroupNameRecord::decode(names.mid(qsizetype(g) * GroupNameRecord::kSize, GroupNameRecord::kSize)));
    const std::optional<QByteArray> file = readRecordFileIfPresent(groupFilePath(folder, g), kGroupFileSize);
    // A group without a file has no filled slots, but its name was still set above.
    if (!file) continue;
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const qsizetype at = qsizetype(s) * ContactRecord::kSize;
      // A short group file ends the walk at its last whole record; the slots past it count as
      // empty.
      if (at + ContactRecord::kSize > file->size()) break;
      // Only the name is decoded to tell an empty slot: a pass with nothing
      // to do looks at every record.
      if (shownName(mainNameAt(*file, at)).isEmpty()) continue; // offered as empty in the columns
      LocalCard card;
      // Kept as the stored bytes; LocalCard::record() decodes them when needed.
      card.bytes = file->mid(at, ContactRecord::kSize);
      card.notes = readSideFile(folder, g, s, SideFile::Notes);
      card.leftOvers = readSideFile(folder, g, s, SideFile::LeftOvers);
      card.hash = cardHash(card.bytes, card.notes, card.leftOvers);
      // Keyed by (group, slot) in a std::map, so the cards come in group order, then slot order.
      set.cards.emplace(SlotPlace{g, s}, std::move(card));
    }
  }
  return set;
}

QByteArray slotHashOnDisk(const QString &folder, SlotPlace place) {
  // Reads the one record at slot*kSize in the group's file.
  const QByteArray bytes = openDataFile(groupFilePath(folder, place.first))
                               .read(qint64(place.second) * ContactRecord::kSize, ContactRecord::kSize);
  // The same emptiness test as readLocalDataSet, so an empty slot gives an empty hash, never a
  // hash of blank bytes.
  if (shownName(mainNameAt(bytes, 0)).isEmpty()) return {};
  return cardHash(bytes, readSideFile(folder, place.first, place.second, SideFile::Notes),
                  readSideFile(folder, place.first, place.second, SideFile::LeftOvers));
}

void writeSlot(const QString &folder, SlotPlace place, const ContactRecord &record,
               const std::optional<QByteArray> &notes, const std::optional<QByteArray> &leftOvers) {
  writeSideFiles(folder, place.first, place.second, {notes, leftOvers});
  writeContact(folder, place.first, place.second, record);
}

void clearSlot(const QString &folder, SlotPlace place) {
  // Blanked before the side files go: if the process stops between the two steps, the slot reads
  // as empty, and readLocalDataSet never reads side files for an empty slot.
  writeContact(folder, place.first, place.second, blankContactRecord());
  deleteSideFiles(folder, place.first, place.second);
}
