#pragma once
// One pass of two-way sync between a data set and a CardDAV address book.
//
// A pass never loses an edit: what the server changed is written only over
// a slot that still holds what the pass read (checked under the data set's
// lock, so an edit saved meanwhile wins and the next pass takes it up); an
// upload names the ETag it replaces, and a card changed meanwhile is
// fetched and compared, never overwritten; a contact changed on both sides
// keeps both versions. Whatever a pass finished is recorded in the state
// file before it reports a failure, and the next pass picks up the rest:
// the cards it writes into slots are recorded as pending before the first
// write, so that after a kill among them each slot that took its card is
// paired with it again, never taken for an edit made here; a slot and a
// card that hold the same contact without a record are paired again by
// their contents instead of being copied twice.

#include "sync/carddav_client.h"
#include "sync/sync_progress.h"
#include "sync/sync_state.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct SyncReport {
  int uploaded = 0;
  int downloaded = 0;
  int deletedHere = 0;
  int deletedThere = 0;
  QStringList keptBoth; // contacts changed on both sides: which slot holds which version
  QStringList shownCut; // contacts the record holds only in part
  QStringList noRoom;   // cards no empty slot was left for
  // Contacts the address book no longer holds, left in place because they
  // were more than half of the data set: a wiped address book or a client
  // gone wrong. A pass allowed to removes them.
  int massDeleteHeld = 0;
  int contactsHere = 0; // the data set's contacts when the pass began
  std::optional<SyncError> failure;
};

// What a pass tells while it runs, and whether it is asked to stop. A pass
// asked to stop sends no further request; what it finished is kept and
// recorded as after any failure (SyncError::Kind::Stopped), and the writes
// into the data set it had decided on are made whole, so the next pass
// does the rest and nothing twice.
struct PassWatch {
  std::function<void(const SyncProgress &)> progress;
  std::function<bool()> stopAsked;
};

// Every contact a pass removes from a slot or writes over is kept first under
// Deleted/ (one step, "Removed by the address book"), so that it can be put back.
//
// A pass in two halves, for a program that keeps its windows live: `talk`
// reads the data set and does all the talking to the server (in a thread
// of its own, where `client` lives), `apply` writes what came down into
// the data set under its lock, in the thread that writes the data set.
class SyncPass {
public:
  // `allowMassDelete`: remove what the address book no longer holds even
  // when it is more than half of the data set.
  SyncPass(const QString &dataFolder, CardDavClient &client, const QString &addressBook, bool allowMassDelete = false,
           PassWatch watch = {});
  ~SyncPass();
  void talk();
  // Failures to write the data set throw DataFileError.
  SyncReport apply();
  // Versions set aside in other slots wait for the next pass to go up.
  bool madeCopies() const;

private:
  class Work;
  std::unique_ptr<Work> work_;
};

// Runs one pass (and a second one when the first left copies to upload).
// `client` talks to the address book the state belongs to.
SyncReport runSyncPass(const QString &dataFolder, CardDavClient &client, const QString &addressBook,
                       bool allowMassDelete = false, const PassWatch &watch = {});

// The report in a few lines for the user.
QString syncReportText(const SyncReport &report);
