#pragma once
// Where the contact editor's save goes. The editor keeps what the slot held
// when it was loaded; another copy of the program may have changed the
// contact, or moved or cleared its whole group, while the editor was open.
// Nothing another copy saved is written over, and no group file of a size
// other than its 30 records is ever made.

#include "editor/notes_fingerprint.h"
#include "store/records.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct SavePlace {
  enum class Why {
    AsLoaded,         // the slot still holds what was loaded
    Merged,           // changed elsewhere in fields the user left alone: `record` goes in its place
    ChangedElsewhere, // the contact was changed: the next empty slot of its group
    GroupMoved,       // the group now has another number: the contact's slot there
    GroupGone,        // the group was cleared: the first group with room
    ChosenGroup,      // nowhere to go by itself: the first empty slot of a group the user chose
  };
  Why why = Why::AsLoaded;
  int group = 0;
  int slot = 0;
  // What to write, for Merged: the user's changes over the disk's record.
  ContactRecord record;
};

// Decides under the data set's lock, which the caller holds until it has
// written. Nothing when the contact's group (or, for a group gone, every
// group) has no empty slot left.
std::optional<SavePlace> placeForSave(const QString &folder, int group, int slot, const ContactRecord &loaded,
                                      const NotesFingerprint &loadedNotes);
// The same, for a caller that holds the loaded notes themselves.
std::optional<SavePlace> placeForSave(const QString &folder, int group, int slot, const ContactRecord &loaded,
                                      const QByteArray &loadedNotes);

// The editor's save: `mine` is the record it would write, `notesTouched`
// whether the user changed the notes. A contact changed elsewhere only in
// what the user left alone (its name excepted: under another name it may be
// another contact) is saved in its place, with both changes.
std::optional<SavePlace> placeForEdit(const QString &folder, int group, int slot, const ContactRecord &loaded,
                                      const NotesFingerprint &loadedNotes, const ContactRecord &mine,
                                      bool notesTouched);

// A new contact's place in `group`, chosen by the user for an edit that
// found no place of its own: its first empty slot. Nothing when the group
// is full (another copy may have filled it since it was chosen).
std::optional<SavePlace> placeInGroup(const QString &folder, int group);

// Names the place for the user: row and group, with the group's name.
QString describePlace(const QString &folder, const SavePlace &place);
