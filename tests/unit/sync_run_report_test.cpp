// The report a child pass hands the running program: everything the program
// tells from it comes back as it was sent, and what is no report (a child
// cut off half-way, another version's report) is refused.

#include "sync/sync_run_report.h"

#include <gtest/gtest.h>

// Every field of the report and its failure is set, with an accented letter, quotes and a line
// break inside a list entry, so the decode must give each back unchanged.
TEST(SyncRunReport, EveryFieldComesBackAsSent) {
  SyncRun sent;
  SyncReport &r = sent.report;
  r.uploaded = 3;
  r.downloaded = 4;
  r.deletedHere = 5;
  r.deletedThere = 6;
  r.keptBoth = QStringList{"Ann (group 1, slot 2)", "Émile \"Bo\"\nsecond line"};
  r.shownCut = QStringList{"Cut"};
  r.noRoom = QStringList{"No room"};
  r.massDeleteHeld = 7;
  r.contactsHere = 9;
  r.failure = SyncError(SyncError::Kind::Certificate, "Untrusted: ü", "ab12");
  // An absent result here would mean the encoded line was refused by its own decoder.
  const std::optional<SyncRun> back = decodeSyncRun(encodeSyncRun(sent));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->refusal.isEmpty());
  EXPECT_EQ(back->report.uploaded, 3);
  EXPECT_EQ(back->report.downloaded, 4);
  EXPECT_EQ(back->report.deletedHere, 5);
  EXPECT_EQ(back->report.deletedThere, 6);
  EXPECT_EQ(back->report.keptBoth, r.keptBoth);
  EXPECT_EQ(back->report.shownCut, r.shownCut);
  EXPECT_EQ(back->report.noRoom, r.noRoom);
  EXPECT_EQ(back->report.massDeleteHeld, 7);
  EXPECT_EQ(back->report.contactsHere, 9);
  ASSERT_TRUE(back->report.failure);
  EXPECT_EQ(back->report.failure->kind, SyncError::Kind::Certificate);
  EXPECT_EQ(back->report.failure->text, "Untrusted: ü");
  EXPECT_EQ(back->report.failure->fingerprint, "ab12");
  // The words built from the decoded report match those from the sent one.
  EXPECT_EQ(syncReportText(back->report), syncReportText(r));
  // Though an entry of keptBoth holds a line break, the encoded report stays a single line.
  EXPECT_FALSE(encodeSyncRun(sent).contains('\n')) << "one line";

  // A run that refused to start carries only its refusal text, and decodes with no failure set.
  SyncRun refused;
  refused.refusal = "No password is kept for the address book.";
  const std::optional<SyncRun> refusedBack = decodeSyncRun(encodeSyncRun(refused));
  ASSERT_TRUE(refusedBack);
  EXPECT_EQ(refusedBack->refusal, refused.refusal);
  EXPECT_FALSE(refusedBack->report.failure);
}

TEST(SyncRunReport, WhatIsNoReportIsRefused) {
  const QByteArray whole = encodeSyncRun(SyncRun{});
  // Empty input, a half-written report, the result in words, a bare JSON array, and the whole
  // report with its version raised to 2.
  const QByteArray cases[] = {
      {},
      whole.left(whole.size() / 2),                               // a child cut off while it wrote
      "Sent: 1, received: 0, deleted here: 0, deleted there: 0.", // the words, not the report
      "[1, 2]",
      QByteArray(whole).replace("\"version\":1", "\"version\":2"), // another version's
  };
  for (const QByteArray &c : cases) EXPECT_FALSE(decodeSyncRun(c)) << c.toStdString();
}

TEST(SyncRunReport, ProgressLinesComeBackAsSentAndAreNeverTakenForTheReport) {
  // Progress at zero, part way and complete; done equal to total is accepted.
  for (const SyncProgress sent :
       {SyncProgress{SyncProgress::Stage::Receiving, 0, 2000}, SyncProgress{SyncProgress::Stage::Sending, 1200, 3000},
        SyncProgress{SyncProgress::Stage::Writing, 2000, 2000}}) {
    const QByteArray line = encodeSyncProgress(sent);
    EXPECT_FALSE(line.contains('\n')) << "one line";
    const std::optional<SyncProgress> back = decodeSyncProgress(line);
    ASSERT_TRUE(back) << line.toStdString();
    EXPECT_EQ(back->stage, sent.stage);
    EXPECT_EQ(back->done, sent.done);
    EXPECT_EQ(back->total, sent.total);
    // A progress line must never decode as a report, so the two kinds of line cannot be mixed up.
    EXPECT_FALSE(decodeSyncRun(line)) << "progress taken for the report";
  }
  // A report line, an unknown stage, done above total, another version, and the progress words
  // must all be refused as progress.
  const QByteArray notProgress[] = {
      encodeSyncRun(SyncRun{}),
      R"({"progress":{"version":1,"stage":7,"done":1,"total":2}})", // no such stage
      R"({"progress":{"version":1,"stage":0,"done":3,"total":2}})", // more done than there is
      R"({"progress":{"version":2,"stage":0,"done":1,"total":2}})", // another version's
      "Receiving cards: 1 of 2",
  };
  for (const QByteArray &line : notProgress) EXPECT_FALSE(decodeSyncProgress(line)) << line.toStdString();
}
