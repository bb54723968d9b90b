/*
 * Copies, moves and deletes contacts slot by slot, calling the optional hook between file steps.
 * The plain routines take no lock. The Shown variants take the data set's exclusive lock and act
 * only while the slot on disk still matches what was shown; otherwise they return ChangedOnDisk
 * and change nothing.
 */
#include "mainwindow/contact_moves.h"

#include "recovery/keeping.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/slot_files.h"

namespace {

void step(const BetweenSteps &between) {
  if (between) between();
}

} // namespace

void copyContact(const QString &folder, SlotAddress from, SlotAddress to, const BetweenSteps &between) {
  if (from == to) return;
  const ContactRecord record = readContact(folder, from.group, from.slot);
  const SideFiles files = readSideFiles(folder, from.group, from.slot);
  step(between);
  // The side files are written before the record, and the hook also runs at each replace step
  // inside writeSideFiles.
  writeSideFiles(folder, to.group, to.slot, files, [&](ReplaceStep) { step(between); });
  step(between);
  writeContact(folder, to.group, to.slot, record);
  step(between);
}

void moveContact(const QString &folder, SlotAddress from, SlotAddress to, const BetweenSteps &between) {
  // Needed: with the same slot, the copy would do nothing and the delete would then blank the
  // contact.
  if (from == to) return;
  copyContact(folder, from, to, between);
  deleteContact(folder, from, between);
}

void deleteContact(const QString &folder, SlotAddress at, const BetweenSteps &between) {
  writeContact(folder, at.group, at.slot, blankContactRecord());
  step(between);
  deleteSideFiles(folder, at.group, at.slot);
  step(between);
}

ShownStep deleteShownContact(const QString &folder, SlotAddress at, const SlotView &shown,
                             const BetweenSteps &between) {
  DataSetLock lock(folder, LockMode::Exclusive);
  if (slotViewOf(readContact(folder, at.group, at.slot)) != shown) return ShownStep::ChangedOnDisk;
  // The contact is kept in the trash before it is deleted, so the delete can be undone.
  recovery::keepContacts(folder, recovery::KeptWhy::Trash, {{at.group, at.slot, std::nullopt}}, between);
  deleteContact(folder, at, between);
  return ShownStep::Done;
}

ShownStep moveShownContact(const QString &folder, SlotAddress from, SlotAddress to, const SlotView &shown, bool copy,
                           const BetweenSteps &between) {
  DataSetLock lock(folder, LockMode::Exclusive);
  if (slotViewOf(readContact(folder, from.group, from.slot)) != shown) return ShownStep::ChangedOnDisk;
  // The target must still show no name, so a contact that another copy has written there since is
  // never overwritten.
  if (!shownContactName(readContact(folder, to.group, to.slot)).isEmpty()) return ShownStep::ChangedOnDisk;
  if (copy) copyContact(folder, from, to, between);
  else moveContact(folder, from, to, between);
  return ShownStep::Done;
}

ContactEntry mainEntryOf(const QString &folder, SlotAddress at) { return readContact(folder, at.group, at.slot).main; }
