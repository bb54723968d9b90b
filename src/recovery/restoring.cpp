#include "recovery/restoring.h"

#include "recovery/background_sync.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/file_version.h"
#include "store/group_files.h"
#include "store/records.h"
#include "store/slot_files.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace recovery {
namespace {

// A group's name as its header shows it, empty for a group without one.
QString shownGroupName(const GroupNameRecord &record) { return ansi::shownText(record.name).trimmed(); }

void step(const KeepSteps &between) {
  if (between) between();
}

QByteArray slotOnDisk(const QString &dataFolder, int group, int slot) {
  const std::optional<QByteArray> file = readRecordFileIfPresent(groupFilePath(dataFolder, group), kGroupFileSize);
  QByteArray bytes = file ? file->mid(qsizetype(slot) * ContactRecord::kSize, ContactRecord::kSize) : QByteArray();
  if (bytes.size() < ContactRecord::kSize) bytes.append(QByteArray(ContactRecord::kSize - bytes.size(), '\0'));
  return bytes;
}

bool leftNamed(const KeptContact &c) { return !shownContactName(ContactRecord::decode(c.left)).isEmpty(); }

// A step that changed a contact in place (a global change) left its notes
// as they were kept: notes edited since are a later change too.
bool notesAsLeft(const QString &dataFolder, const QString &id, KeptWhy why, const KeptContact &c) {
  if (why != KeptWhy::GlobalChange) return true;
  if (c.notesLeft) return fileVersionAt(notesFilePath(dataFolder, c.group, c.slot)) == *c.notesLeft;
  const std::optional<QByteArray> kept =
      c.hasNotes ? readDataFileIfPresent(keptNotesPath(dataFolder, id, c.number)) : std::nullopt;
  const std::optional<QByteArray> now = readDataFileIfPresent(notesFilePath(dataFolder, c.group, c.slot));
  return kept.value_or(QByteArray()) == now.value_or(QByteArray());
}

bool stillAsLeft(const QByteArray &onDisk, const QByteArray &left) {
  const ContactRecord leftRecord = ContactRecord::decode(left);
  if (shownContactName(leftRecord).isEmpty()) return shownContactName(ContactRecord::decode(onDisk)).isEmpty();
  return onDisk == left;
}

// A contact a global change left in its slot and someone changed since is
// not put back anywhere (a copy beside it would be the same contact twice):
// the later change stays, and the kept one stays kept.
std::optional<int> placeFor(const QString &dataFolder, const QString &id, KeptWhy why, const KeptContact &c,
                            bool &changedSince) {
  changedSince = false;
  if (stillAsLeft(slotOnDisk(dataFolder, c.group, c.slot), c.left) &&
      (!leftNamed(c) || notesAsLeft(dataFolder, id, why, c)))
    return c.slot;
  if (leftNamed(c) && why == KeptWhy::GlobalChange) {
    changedSince = true;
    return std::nullopt;
  }
  return nextEmptySlot(dataFolder, c.group, c.slot);
}

void putBack(const QString &dataFolder, const QString &id, const KeptContact &c, int slot, const KeepSteps &between) {
  if (c.notesLeft && slot == c.slot) {
    // The step left the side files in place, and the notes are as it left them.
  } else {
    // Side files left under an empty slot are not this contact's: each one
    // the step did not keep is removed.
    SideFiles files;
    for (const SideFile which : kSideFiles) files[which] = readKeptSideFile(dataFolder, id, c.number, which);
    if (c.hasNotes && !files.notes) files.notes = QByteArray();
    if (!c.hasNotes) files.notes.reset();
    writeSideFiles(dataFolder, c.group, slot, files, [&](ReplaceStep) { step(between); });
  }
  step(between);
  writeContact(dataFolder, c.group, slot, ContactRecord::decode(c.record));
  step(between);
  // A names file that is missing or ends before the group's record is
  // filled by the columns, never by one record written into it here.
  const std::optional<QByteArray> names = readRecordFileIfPresent(groupNamesPath(dataFolder), kGroupNamesFileSize);
  if (!names || names->size() < qsizetype(c.group + 1) * GroupNameRecord::kSize) return;
  const GroupNameRecord name =
      GroupNameRecord::decode(names->mid(qsizetype(c.group) * GroupNameRecord::kSize, GroupNameRecord::kSize));
  const GroupNameRecord keptName = GroupNameRecord::decode(c.groupName);
  if (shownGroupName(name).isEmpty() && !shownGroupName(keptName).isEmpty())
    writeGroupName(dataFolder, c.group, keptName);
}

// The step without contact `number`: its index rewritten, its notes let go.
void letGo(const QString &dataFolder, KeptAction &action, int number) {
  const auto it = std::find_if(action.contacts.begin(), action.contacts.end(),
                               [&](const KeptContact &c) { return c.number == number; });
  if (it == action.contacts.end()) return;
  action.contacts.erase(it);
  if (action.contacts.empty()) {
    removeKept(dataFolder, action.id);
    return;
  }
  // Not waited for on the disk: a power cut right after could at worst list
  // the contact once more, never lose it.
  rewriteKept(dataFolder, action);
  removeKeptNotes(dataFolder, action.id, number);
}

} // namespace

std::vector<RestoredContact> restoreKept(const QString &dataFolder, const QString &id, const std::vector<int> &numbers,
                                         const KeepSteps &between) {
  std::vector<RestoredContact> restored;
  DataSetLock lock(dataFolder, LockMode::Exclusive);
  // Read under the lock: another copy may have restored some since the list was shown.
  std::optional<KeptAction> action = readKept(dataFolder, id);
  if (!action) return restored;
  std::vector<KeptContact> wanted;
  for (const KeptContact &c : action->contacts)
    if (numbers.empty() || std::find(numbers.begin(), numbers.end(), c.number) != numbers.end()) wanted.push_back(c);
  for (const KeptContact &c : wanted) {
    RestoredContact r;
    r.name = shownContactName(ContactRecord::decode(c.record));
    r.group = c.group;
    r.fromSlot = c.slot;
    r.toSlot = placeFor(dataFolder, id, action->why, c, r.changedSince);
    if (r.toSlot) {
      putBack(dataFolder, id, c, *r.toSlot, between);
      letGo(dataFolder, *action, c.number);
      step(between);
    }
    restored.push_back(r);
  }
  return restored;
}

bool allInPlace(const std::vector<RestoredContact> &restored) {
  return std::all_of(restored.begin(), restored.end(),
                     [](const RestoredContact &r) { return r.toSlot && *r.toSlot == r.fromSlot; });
}

QString restoredText(const QString &dataFolder, const std::vector<RestoredContact> &restored) {
  QStringList lines;
  for (const RestoredContact &r : restored) {
    // Read without creating anything: this only tells.
    QString name;
    try {
      if (std::optional<DataFile> names = openDataFileForReading(groupNamesPath(dataFolder)))
        name = shownGroupName(
            GroupNameRecord::decode(names->read(qint64(r.group) * GroupNameRecord::kSize, GroupNameRecord::kSize)));
    } catch (const DataFileError &) {
    }
    const QString group = name.isEmpty()
                              ? QCoreApplication::translate("Restoring", "the unnamed group %1").arg(r.group + 1)
                              : QCoreApplication::translate("Restoring", "the group \"%1\"").arg(name);
    if (r.changedSince)
      lines << QCoreApplication::translate(
                   "Restoring", "\"%1\" was not undone: it was changed since, in row %2 of %3, and that change is "
                                "kept. The earlier version stays in \"Recently deleted…\".")
                   .arg(r.name)
                   .arg(r.fromSlot + 1)
                   .arg(group);
    else if (!r.toSlot)
      lines << QCoreApplication::translate(
                   "Restoring", "\"%1\" was not restored: %2 has no empty row. It stays in \"Recently deleted…\".")
                   .arg(r.name, group);
    else if (*r.toSlot == r.fromSlot)
      lines << QCoreApplication::translate("Restoring", "\"%1\" is back in row %2 of %3.")
                   .arg(r.name)
                   .arg(r.fromSlot + 1)
                   .arg(group);
    else
      lines << QCoreApplication::translate("Restoring", "\"%1\" went to row %2 of %3: its own row %4 is taken.")
                   .arg(r.name)
                   .arg(*r.toSlot + 1)
                   .arg(group)
                   .arg(r.fromSlot + 1);
  }
  if (lines.isEmpty())
    return QCoreApplication::translate("Restoring",
                                       "Nothing was restored: another copy of the program restored it already.");
  return lines.join('\n');
}

} // namespace recovery
