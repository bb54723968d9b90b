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
// after a kill, a slot and a card that hold the same contact are paired
// again by their contents instead of being copied twice.

#include "sync/carddav_client.h"
#include "sync/sync_state.h"

#include <QString>
#include <QStringList>

#include <optional>

struct SyncReport {
  int uploaded = 0;
  int downloaded = 0;
  int deletedHere = 0;
  int deletedThere = 0;
  QStringList keptBoth; // contacts changed on both sides: which slot holds which version
  QStringList shownCut; // contacts the record holds only in part
  QStringList noRoom;   // cards no empty slot was left for
  std::optional<SyncError> failure;
};

// Runs one pass (and a second one when the first left copies to upload).
// `client` talks to the address book the state belongs to.
SyncReport runSyncPass(const QString &dataFolder, CardDavClient &client, const QString &addressBook);

// The report in a few lines for the user.
QString syncReportText(const SyncReport &report);
