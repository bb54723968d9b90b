// A pass's result and progress in words, as the Sync window and the tray's
// tip show them: every count named, nothing left to read from numbers in
// a row, the user's number format, and a pass stopped by the user saying so.

#include "sync/sync_progress.h"
#include "sync/sync_result_text.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class SyncWords : public ::testing::Test {
protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

SyncReport report(int downloaded, int uploaded, int deletedHere, int deletedThere) {
  SyncReport r;
  r.downloaded = downloaded;
  r.uploaded = uploaded;
  r.deletedHere = deletedHere;
  r.deletedThere = deletedThere;
  return r;
}

TEST_F(SyncWords, TheResultNamesWhatArrivedWentUpAndWasDeleted) {
  const struct {
    SyncReport report;
    const char *says;
  } cases[] = {
      {report(2000, 3, 0, 0), "2,000 contacts arrived, 3 changed here went up, nothing deleted."},
      {report(0, 0, 0, 0), "Nothing arrived, nothing went up, nothing deleted."},
      {report(1, 1, 0, 0), "1 contact arrived, 1 changed here went up, nothing deleted."},
      {report(0, 3000, 0, 0), "Nothing arrived, 3,000 changed here went up, nothing deleted."},
      {report(0, 0, 2, 1), "Nothing arrived, nothing went up, 2 deleted here, 1 deleted on the server."},
      {report(5, 0, 1, 0), "5 contacts arrived, nothing went up, 1 deleted here."},
  };
  for (const auto &c : cases) EXPECT_EQ(syncResultText(c.report).toStdString(), c.says);
}

TEST_F(SyncWords, APassThatEndedEarlySaysWhatItDidAndWhyItEnded) {
  SyncReport stopped = report(0, 800, 0, 0);
  stopped.failure = SyncError(SyncError::Kind::Stopped, "The pass was stopped.");
  EXPECT_EQ(syncResultText(stopped).toStdString(), "Nothing arrived, 800 changed here went up, nothing deleted.");
  // The user's stop is no failure to report; any other failure is told.
  EXPECT_FALSE(syncReportText(stopped).contains("did not finish"));
  SyncReport failed = report(0, 800, 0, 0);
  failed.failure = SyncError(SyncError::Kind::Unreachable, "The server cannot be reached: gone");
  EXPECT_TRUE(syncReportText(failed).contains("The pass did not finish: The server cannot be reached: gone"));
}

TEST_F(SyncWords, ProgressCountsCardsOfHowMany) {
  EXPECT_EQ(syncProgressText({SyncProgress::Stage::Receiving, 800, 2000}), "Receiving cards: 800 of 2,000");
  EXPECT_EQ(syncProgressText({SyncProgress::Stage::Sending, 1, 3000}), "Sending cards: 1 of 3,000");
  EXPECT_EQ(syncProgressText({SyncProgress::Stage::Writing, 0, 2000}), "Writing contacts here: 0 of 2,000");
}

} // namespace
