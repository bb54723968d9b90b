// The passes of the running program, against a real CardDAV server: one
// follows a save of the data set within seconds, its end shows in the tray
// tip's line, and a failure is told once, not at every retry. Without sync
// settings no timer runs at all.

#include "support/fake_secret_store.h"
#include "support/sync_rig.h"
#include "support/thread_sync_pass.h"

#include "store/ansi_text.h"
#include "store/folders.h"
#include "store/group_files.h"
#include "sync/sync_scheduler.h"
#include "sync/sync_settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using synctest::CardDavServer;

namespace {

// Looks only at QTimer objects among o's children, searched recursively, so a timer not parented
// under o is never counted; with no active timer the result is false.
bool anyTimerRuns(const QObject &o) {
  for (const QTimer *t : o.findChildren<QTimer *>())
    if (t->isActive()) return true;
  return false;
}

// Each test gets its own server, temporary folder and fake store, and SetUp saves settings plus
// the password "secret" before any scheduler exists, so a pass can log in from its first run.
class SyncPasses : public ::testing::Test {
protected:
  CardDavServer server;
  QTemporaryDir data;
  FakeSecretStore secrets;
  Folders folders;

  void SetUp() override {
    folders.privateData = data.path() + "/";
    folders.common = data.path() + "/common/";
    // The false here picks the private set, which is why write() puts contacts in
    // folders.privateData and not in the common subfolder.
    const SyncSettings settings{server.bookUrl(), "alice", false, {}};
    saveSyncSettings(folders.privateData, settings);
    secrets.writePassword(passwordKey(settings), "secret");
  }

  // Writes into group 0 at the given slot; the name is padded with ansi::padded and read back
  // trimmed with ansi::trimRight.
  void write(int slot, const QString &name) {
    ContactRecord r = blankContactRecord();
    r.main.name = ansi::padded(name);
    writeContact(folders.privateData, 0, slot, r);
  }
};

TEST_F(SyncPasses, ASaveIsSyncedWithinSecondsAndTheTipSaysWhen) {
  write(0, "Before start");
  // The pass runs through ThreadSyncPass with the fake store, not as a child program; start() is
  // never called, so only passNow() begins a pass.
  SyncScheduler sync(folders, std::make_unique<ThreadSyncPass>(folders, secrets));
  QSignalSpy ended(&sync, &SyncScheduler::statusChanged);
  // statusChanged fires once as each pass ends, so the spy's count equals the number of finished
  // passes.
  sync.passNow();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
  EXPECT_EQ(server.cardFiles().size(), 1);
  EXPECT_TRUE(syncTipLine(sync.status()).startsWith("Synced at ")) << syncTipLine(sync.status()).toStdString();

  write(1, "Saved while running"); // as the editor (or another copy) saves
  // The wait allows the scheduler's delay after a save plus 30 seconds for the pass itself.
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, SyncScheduler::kAfterSaveDelayMs + 30000);
  EXPECT_EQ(server.cardFiles().size(), 2);
  // The pass's own writes call for no pass of their own.
  QTest::qWait(SyncScheduler::kAfterSaveDelayMs + 1000);
  // After a further delay plus one second the count is still 2, so the pass's own writes to the
  // data set started no extra pass.
  EXPECT_EQ(ended.count(), 2);
}

TEST_F(SyncPasses, AFailureIsToldOnceAndTheTipKeepsSayingIt) {
  write(0, "Someone");
  // With the server stopped before the first pass, all three passes below fail.
  server.stop();
  SyncScheduler sync(folders, std::make_unique<ThreadSyncPass>(folders, secrets));
  QSignalSpy ended(&sync, &SyncScheduler::statusChanged);
  QSignalSpy told(&sync, &SyncScheduler::notice);
  for (int pass = 1; pass <= 3; ++pass) {
    sync.passNow();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), pass, 30000);
  }
  // Three failures in a row give only one notice.
  EXPECT_EQ(told.count(), 1);
  EXPECT_TRUE(syncTipLine(sync.status()).startsWith("Sync failed at ")) << syncTipLine(sync.status()).toStdString();

  // A success in between clears the failure, so the next failure is told again, making two notices
  // in all.
  server.start(); // it works again, then fails again: told again
  sync.passNow();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 4, 30000);
  EXPECT_FALSE(sync.status().failed);
  server.stop();
  sync.passNow();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 5, 30000);
  EXPECT_EQ(told.count(), 2);
}

TEST_F(SyncPasses, ABookThatLostMostContactsAsksOnceAndRemovesThemOnlyWhenAllowed) {
  for (int slot = 0; slot < 3; ++slot) write(slot, QStringLiteral("Pal %1").arg(slot));
  SyncScheduler sync(folders, std::make_unique<ThreadSyncPass>(folders, secrets));
  QSignalSpy ended(&sync, &SyncScheduler::statusChanged);
  QSignalSpy asked(&sync, &SyncScheduler::massDeleteHeld);
  sync.passNow();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
  ASSERT_EQ(server.cardFiles().size(), 3);
  // Dividing the HTTP status by 100 accepts any 2xx reply to the DELETE.
  for (const QString &card : server.cardFiles()) ASSERT_EQ(server.curl("DELETE", card).status / 100, 2);

  for (int pass = 2; pass <= 3; ++pass) {
    sync.passNow();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), pass, 30000);
  }
  ASSERT_EQ(asked.count(), 1) << "asked once, not at every pass";
  // With all three uploaded cards deleted, both counts the signal carries are 3.
  EXPECT_EQ(asked.front().at(0).toInt(), 3);
  EXPECT_EQ(asked.front().at(1).toInt(), 3);
  // Slot 2 still holds its contact, so the held pass removed nothing locally.
  EXPECT_FALSE(isEmptySlot(readContact(folders.privateData, 0, 2)));

  // Only this explicit call lets a pass remove the lost contacts; it empties all three slots and
  // does not ask again.
  sync.passRemovingWhatTheBookLost();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 4, 30000);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(isEmptySlot(readContact(folders.privateData, 0, slot)));
  EXPECT_EQ(asked.count(), 1);
}

// With no settings file, no timer runs, even after a save; settings appearing on disk start the
// passes, and removing them stops every timer and ends following().
TEST(SyncFollow, NoTimerRunsWithoutSettingsAndThePassesFollowTheSettingsComingAndGoing) {
  QTemporaryDir data;
  FakeSecretStore secrets;
  Folders folders;
  folders.privateData = data.path() + "/";
  folders.common = data.path() + "/common/";
  SyncScheduler sync(folders, std::make_unique<ThreadSyncPass>(folders, secrets));
  sync.start();
  EXPECT_FALSE(anyTimerRuns(sync)) << "at start without Sync.conf";

  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded("Saved unsynced");
  writeContact(folders.privateData, 0, 0, r);
  QTest::qWait(200); // time for the file system to tell of the save, were anything listening
  EXPECT_FALSE(anyTimerRuns(sync)) << "after a save without Sync.conf";

  // As --sync-setup in another process leaves it; nothing answers there.
  saveSyncSettings(folders.privateData, {"http://127.0.0.1:9/book/", "alice", false, {}});
  // qWaitFor polls for up to five seconds, since noticing the new file is not immediate.
  EXPECT_TRUE(QTest::qWaitFor([&] { return sync.following() && anyTimerRuns(sync); }, 5000))
      << "the passes did not begin when the settings appeared";

  QFile::remove(syncSettingsPath(folders.privateData));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !anyTimerRuns(sync); }, 5000))
      << "a timer still runs after the settings were removed";
  EXPECT_FALSE(sync.following());
}

} // namespace

TEST_F(SyncPasses, WithoutASecretStoreTheTipSaysWhatToInstall) {
  // Every secret store read now fails with the no-store text, so the pass fails and the tip line
  // ends with that same text after ": ".
  secrets.failure = platform::noSecretStoreText();
  SyncScheduler sync(folders, std::make_unique<ThreadSyncPass>(folders, secrets));
  QSignalSpy ended(&sync, &SyncScheduler::statusChanged);
  sync.passNow();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
  EXPECT_TRUE(sync.status().failed);
  EXPECT_TRUE(syncTipLine(sync.status()).endsWith(": " + platform::noSecretStoreText()))
      << syncTipLine(sync.status()).toStdString();
}
