#include "editor/save_place.h"

#include "editor/contact_merge.h"
#include <QCoreApplication>

#include "store/data_file.h"
#include "store/group_files.h"

namespace {

// Notes that cannot be read count as empty, as they were shown. A file
// whose stamp is still the one read is not read again (large notes).
bool notesAsLoaded(const QString &folder, int group, int slot, const NotesFingerprint &loaded) {
  return notesFileUnchanged(notesFilePath(folder, group, slot), loaded);
}

// The group file as it is, without creating one: nothing when it is missing
// or empty (left so by a read of a removed group). One cut short holds blank
// records where it ends, as the columns show it.
std::optional<QByteArray> wholeGroupFile(const QString &folder, int group) {
  std::optional<QByteArray> bytes = readRecordFileIfPresent(groupFilePath(folder, group), kGroupFileSize);
  if (!bytes || bytes->isEmpty()) return std::nullopt;
  padWithBlankRecords(*bytes);
  return bytes;
}

ContactRecord recordIn(const QByteArray &groupBytes, int slot) {
  return ContactRecord::decode(groupBytes.mid(qsizetype(slot) * ContactRecord::kSize, ContactRecord::kSize));
}

std::optional<int> emptySlotIn(const QByteArray &groupBytes, int after) {
  for (int step = 1; step <= kSlotsPerGroup; ++step) {
    const int candidate = (after + step) % kSlotsPerGroup;
    if (shownContactName(recordIn(groupBytes, candidate)).isEmpty()) return candidate;
  }
  return std::nullopt;
}

} // namespace

std::optional<SavePlace> placeForSave(const QString &folder, int group, int slot, const ContactRecord &loaded,
                                      const NotesFingerprint &loadedNotes) {
  // Notes under a blank record belong to no contact: they are no change.
  const bool named = !shownContactName(loaded).isEmpty();
  if (const std::optional<QByteArray> own = wholeGroupFile(folder, group)) {
    if (recordIn(*own, slot) == loaded && (!named || notesAsLoaded(folder, group, slot, loadedNotes)))
      return SavePlace{SavePlace::Why::AsLoaded, group, slot, {}};
    if (const std::optional<int> free = emptySlotIn(*own, slot))
      return SavePlace{SavePlace::Why::ChangedElsewhere, group, *free, {}};
    return std::nullopt;
  }
  // The group file is gone: a group move takes every contact to the same
  // row of another number, where an unchanged contact is found again.
  std::optional<SavePlace> firstRoom;
  for (int g = 0; g < kGroupCount; ++g) {
    const std::optional<QByteArray> bytes = wholeGroupFile(folder, g);
    if (!bytes) continue;
    if (named && recordIn(*bytes, slot) == loaded && notesAsLoaded(folder, g, slot, loadedNotes))
      return SavePlace{SavePlace::Why::GroupMoved, g, slot, {}};
    if (!firstRoom)
      if (const std::optional<int> free = emptySlotIn(*bytes, kSlotsPerGroup - 1))
        firstRoom = SavePlace{SavePlace::Why::GroupGone, g, *free, {}};
  }
  return firstRoom;
}

std::optional<SavePlace> placeForEdit(const QString &folder, int group, int slot, const ContactRecord &loaded,
                                      const NotesFingerprint &loadedNotes, const ContactRecord &mine,
                                      bool notesTouched) {
  std::optional<SavePlace> place = placeForSave(folder, group, slot, loaded, loadedNotes);
  if (place && place->why != SavePlace::Why::ChangedElsewhere) return place;
  const std::optional<QByteArray> own = wholeGroupFile(folder, group);
  if (!own) return place;
  const ContactRecord onDisk = recordIn(*own, slot);
  const bool named = !shownContactName(loaded).isEmpty();
  // A contact deleted elsewhere is not brought back by a merge, and notes
  // changed on both sides cannot be laid over each other.
  if (named && shownContactName(onDisk).isEmpty()) return place;
  // Under another name the row may hold another contact altogether (the
  // loaded one deleted or moved away and another put there): the user's
  // change is never laid over it.
  if (named && onDisk.main.name != loaded.main.name) return place;
  if (named && notesTouched && !notesAsLoaded(folder, group, slot, loadedNotes)) return place;
  if (const std::optional<ContactRecord> merged = mergeContact(loaded, mine, onDisk)) {
    return SavePlace{SavePlace::Why::Merged, group, slot, *merged};
  }
  return place;
}

std::optional<SavePlace> placeForSave(const QString &folder, int group, int slot, const ContactRecord &loaded,
                                      const QByteArray &loadedNotes) {
  return placeForSave(folder, group, slot, loaded, fingerprintOf(loadedNotes));
}

std::optional<SavePlace> placeInGroup(const QString &folder, int group) {
  if (const std::optional<int> free = firstEmptySlot(folder, group))
    return SavePlace{SavePlace::Why::ChosenGroup, group, *free, {}};
  return std::nullopt;
}

QString describePlace(const QString &folder, const SavePlace &place) {
  const QString name = readGroupName(folder, place.group).name.trimmed();
  const QString group = name.isEmpty()
                            ? QCoreApplication::translate("SavePlace", "the unnamed group %1").arg(place.group + 1)
                            : QCoreApplication::translate("SavePlace", "the group \"%1\"").arg(name);
  return QCoreApplication::translate("SavePlace", "row %1 of %2").arg(place.slot + 1).arg(group);
}
