#pragma once
// What moving, copying and deleting a contact does to the files of a data
// set. The notes and the left-over card lines belong to the slot: they go
// wherever the record goes (store/slot_files.h).
//
// The steps are ordered so that a kill at any instant leaves the contact
// whole in the source or in the target (at worst whole in both): the
// target's notes are replaced whole first, then the target record is
// written, and only then is the source blanked and its notes removed.

#include "store/column_loader.h"
#include "store/records.h"

#include <QString>

#include <functional>

struct SlotAddress {
  int group;
  int slot;
  bool operator==(const SlotAddress &) const = default;
};

// Runs between every two steps of a move, copy or delete; tests kill a
// child process or throw there.
using BetweenSteps = std::function<void()>;

// Writes the source's whole record over the target's and gives the target
// the source's side files (one the source lacks, the target lacks too). Failures throw DataFileError with the source
// untouched.
void copyContact(const QString &folder, SlotAddress from, SlotAddress to, const BetweenSteps &between = {});

// A copy followed by the delete of the source. A move onto its own slot
// changes nothing.
void moveContact(const QString &folder, SlotAddress from, SlotAddress to, const BetweenSteps &between = {});

// Blanks the slot's record and deletes its side files.
void deleteContact(const QString &folder, SlotAddress at, const BetweenSteps &between = {});

// What a window that may be stale asks for: the step is taken only while
// the disk still holds what the window shows, checked and done under the
// data set's exclusive lock so that no other copy writes in between.
enum class ShownStep { Done, ChangedOnDisk };

// Deletes the contact at `at` only when the slot on disk shows `shown`,
// keeping it first among the recently deleted.
ShownStep deleteShownContact(const QString &folder, SlotAddress at, const SlotView &shown,
                             const BetweenSteps &between = {});

// Moves or copies the contact at `from` only when the source on disk shows
// `shown` and the target slot is still empty.
ShownStep moveShownContact(const QString &folder, SlotAddress from, SlotAddress to, const SlotView &shown, bool copy,
                           const BetweenSteps &between = {});

// The main entry of a slot as stored (space padded), for the entry clipboard.
ContactEntry mainEntryOf(const QString &folder, SlotAddress at);
