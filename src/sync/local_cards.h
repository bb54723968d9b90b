#pragma once
// The data set as a pass sees it: every filled slot with its record, its
// notes and its group's name, and a hash that tells whether a slot changed.

#include "store/records.h"
#include "sync/sync_state.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <map>
#include <optional>

struct LocalCard {
  QByteArray bytes; // the record as stored; decoded only when it goes up
  ContactRecord record() const { return ContactRecord::decode(bytes); }
  std::optional<QByteArray> notes;     // nothing when the slot has no notes file
  std::optional<QByteArray> leftOvers; // nothing when the contact has no left-over card lines
  QByteArray hash;
};

struct LocalDataSet {
  std::map<SlotPlace, LocalCard> cards;
  std::array<QString, kGroupCount> groupNames; // without padding
};

// A group's name as the headers show it: up to a character 0, without padding.
QString shownGroupName(const GroupNameRecord &record);

// What a slot holds, as one hash over the record's bytes, the notes' and
// the left-over card lines' (a slot without them hashes as it always did).
QByteArray cardHash(const QByteArray &recordBytes, const std::optional<QByteArray> &notes,
                    const std::optional<QByteArray> &leftOvers);
inline QByteArray cardHash(const ContactRecord &record, const std::optional<QByteArray> &notes,
                           const std::optional<QByteArray> &leftOvers) {
  return cardHash(record.encode(), notes, leftOvers);
}

// Reads the group files, the group names and the notes of filled slots.
// Failures to read throw DataFileError.
LocalDataSet readLocalDataSet(const QString &folder);

// The hash of what a slot holds on disk now; empty for an empty slot.
QByteArray slotHashOnDisk(const QString &folder, SlotPlace place);

// Puts `record`, `notes` and `leftOvers` into the slot (the side files
// first, so a kill never leaves a record beside another contact's), or
// empties it.
void writeSlot(const QString &folder, SlotPlace place, const ContactRecord &record,
               const std::optional<QByteArray> &notes, const std::optional<QByteArray> &leftOvers);
void clearSlot(const QString &folder, SlotPlace place);
