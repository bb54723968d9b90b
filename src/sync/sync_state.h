#pragma once
// What the last passes agreed with the address book: for each slot that is
// paired with a card, the card's UID and href, the ETag it had, and a hash
// of the record and notes both sides held then. A slot whose hash differs
// was edited here since; a card whose ETag differs was edited there.
//
// Kept beside the data set (".Sync.state") and replaced whole through the
// atomic replace, under the data set's lock, so a kill leaves the last
// complete state. A state made for another address book is not used.

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <utility>

using SlotPlace = std::pair<int, int>; // group, slot

struct SyncedCard {
  QString uid;
  QString href; // the path on the server
  QString etag;
  QByteArray hash;  // of the record and notes when both sides last agreed
  bool cut = false; // the card holds more than the record could: never uploaded unedited
  bool operator==(const SyncedCard &) const = default;
};

// A card a pass is writing into a slot, recorded before the slot is
// written: the next pass tells by the slot's hash whether the write landed,
// so that a pass killed among its writes never takes its own writes for
// edits made here.
struct PendingWrite {
  SyncedCard pairAfter; // the pair once the slot holds the card
  // What the slot holds when a kill fell between the card's notes and its
  // record: the new notes beside the old record.
  QByteArray tornHash;
  bool operator==(const PendingWrite &) const = default;
};

struct SyncState {
  QString addressBook; // the URL the pairs belong to
  QString syncToken;   // where the server's change list stood, when it keeps one
  std::map<SlotPlace, SyncedCard> cards;
  std::map<SlotPlace, PendingWrite> pending;
  bool operator==(const SyncState &) const = default;

  QByteArray encode() const;
  // Nothing when the bytes are not a state this program wrote.
  static std::optional<SyncState> decode(const QByteArray &bytes);
};

QString syncStatePath(const QString &dataFolder);

// The state for `addressBook`: an empty one when there is none, it cannot be
// read, or it belongs to another address book.
SyncState loadSyncState(const QString &dataFolder, const QString &addressBook);
// Replaces the state file whole. Failures throw DataFileError.
void saveSyncState(const QString &dataFolder, const SyncState &state);
