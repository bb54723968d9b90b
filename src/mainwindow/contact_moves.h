#pragma once
// What moving, copying and deleting a contact does to the files of a data
// set. The notes belong to the slot: they go wherever the record goes.

#include "store/records.h"

#include <QString>

struct SlotAddress {
  int group;
  int slot;
};

// Writes the source's whole record over the target's and gives the target
// the source's notes (the target's own notes file, stale or not, is removed
// first; a source without notes leaves the target without a notes file).
void copyContact(const QString &folder, SlotAddress from, SlotAddress to);

// Blanks the slot's record and deletes its notes file.
void deleteContact(const QString &folder, SlotAddress at);

// The main entry of a slot as stored (space padded), for the entry clipboard.
ContactEntry mainEntryOf(const QString &folder, SlotAddress at);
