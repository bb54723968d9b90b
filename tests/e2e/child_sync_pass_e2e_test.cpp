// The running program's passes, each in a child started as `telvarin
// --sync-now --report`, against a real CardDAV server and a real secret
// service: the child's report reaches the program whole, a failure comes
// with the words a pass in the program gave, and a child killed half-way
// is a failed pass after which the next one finishes the work.

#include "support/sync_rig.h"

#include "store/ansi_text.h"
#include "store/group_files.h"
#include "sync/child_sync_pass.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <vector>

using namespace synctest;

namespace {

// Starts from blankContactRecord() and sets only the name, padded by ansi::padded, so every other
// field keeps its blank value.
ContactRecord contact(const QString &name) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  return r;
}

// The passes this test started that still run (the server and the secret
// service are its children too).
QList<qint64> passChildren() {
  // An empty list means either no pass is running or the children file could not be opened; the
  // tests cannot tell these apart.
  QList<qint64> pids;
  // Lists the direct children of this process's main thread. Only children whose command line
  // contains "--sync-now" are kept, so the CardDAV server and the secret service are left out.
  QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(QCoreApplication::applicationPid()));
  if (!list.open(QIODevice::ReadOnly)) return pids;
  for (const QByteArray &pid : list.readAll().split(' ')) {
    // Splitting on spaces leaves a trailing piece that is empty or only a newline; trimming and
    // skipping it keeps it from being read as a pid.
    if (pid.trimmed().isEmpty()) continue;
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(pid.trimmed())));
    if (command.open(QIODevice::ReadOnly) && command.readAll().contains("--sync-now"))
      pids << pid.trimmed().toLongLong();
  }
  return pids;
}

// Members are built in the order they are declared. The copy `a` must exist before `secrets`,
// which takes its home. `savedHome` is captured at construction so that TearDown can put HOME
// back.
class ChildPass : public ::testing::Test {
protected:
  CardDavServer server;
  Copy a;
  SecretService secrets{a.home()};
  QByteArray savedHome = qgetenv("HOME");

  void SetUp() override {
    a.usePrivateDataSet();
    // The setup run must exit with 0 before HOME is changed; on failure its standard error is
    // printed.
    const auto setup = a.setUp(server.bookUrl(), "alice", "secret");
    ASSERT_EQ(setup.exitCode, 0) << setup.err.toStdString();
    // The child inherits the program's surroundings: here the copy's home.
    qputenv("HOME", a.home().toLocal8Bit());
  }
  // Restores HOME, because the qputenv in SetUp changes it for the whole test process, not just
  // this test.
  void TearDown() override { qputenv("HOME", savedHome); }

  // Starts one pass; `whileRunning` runs once right after the start.
  std::optional<SyncRun> pass(ChildSyncPass &passes, const std::function<void()> &whileRunning = {}) {
    // Stays empty if the pass does not end within 120 s, which lets callers tell a hang from a
    // failed pass. The event loop is pumped in 50 ms slices so that the child's end can be
    // delivered.
    std::optional<SyncRun> ended;
    passes.start(false, [&ended](const SyncRun &run) { ended = run; }, {});
    // Runs before any event is processed, so `ended` cannot yet have been set by the child.
    if (whileRunning) whileRunning();
    QElapsedTimer since;
    since.start();
    while (!ended && since.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return ended;
  }
};

TEST_F(ChildPass, TheReportComesBackWholeAndThePassWroteTheDataSet) {
  writeContact(a.privateDataFolder(), 0, 0, contact("Sent up"));
  // Dividing the status by 100 accepts any 2xx answer: for example, 201 / 100 = 2 and 204 / 100 =
  // 2.
  ASSERT_EQ(
      server.curl("PUT", "came-down.vcf",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:came-down\r\nFN:Came down\r\nN:down;Came;;;\r\nEND:VCARD\r\n",
                  {"Content-Type: text/vcard"})
              .status /
          100,
      2);
  ChildSyncPass passes(a.programFolder() + "telvarin");
  const std::optional<SyncRun> run = pass(passes);
  ASSERT_TRUE(run) << "the pass never ended";
  EXPECT_TRUE(run->refusal.isEmpty()) << run->refusal.toStdString();
  EXPECT_FALSE(run->report.failure);
  EXPECT_EQ(run->report.uploaded, 1);
  EXPECT_EQ(run->report.downloaded, 1);
  EXPECT_EQ(run->report.contactsHere, 1);
  EXPECT_EQ(server.cardFiles().size(), 2);
  bool cameDown = false; // into whichever group the pass gave it
  // A group whose file does not exist is skipped through the inner loop's condition, so
  // readContact is never called on it.
  for (int group = 0; group < kGroupCount; ++group)
    for (int slot = 0; QFile::exists(groupFilePath(a.privateDataFolder(), group)) && slot < kSlotsPerGroup; ++slot)
      cameDown |= ansi::trimRight(readContact(a.privateDataFolder(), group, slot).main.name.toString()) == "Came down";
  EXPECT_TRUE(cameDown);
  // Checked after the report arrives: once the pass is over, no `--sync-now` child may still be
  // alive.
  EXPECT_TRUE(passChildren().isEmpty()) << "the child outlived its pass";
}

TEST_F(ChildPass, AFailureComesWithTheWordsOfThePass) {
  writeContact(a.privateDataFolder(), 0, 0, contact("Someone"));
  // With the server stopped, the pass can only fail as Unreachable. Its text is then compared with
  // what a `--sync-now` run from the command line prints for the same case.
  server.stop();
  ChildSyncPass passes(a.programFolder() + "telvarin");
  const std::optional<SyncRun> run = pass(passes);
  ASSERT_TRUE(run) << "the pass never ended";
  ASSERT_TRUE(run->report.failure) << run->refusal.toStdString();
  EXPECT_EQ(run->report.failure->kind, SyncError::Kind::Unreachable);
  const auto fromTheCommandLine = a.syncNow();
  EXPECT_TRUE(fromTheCommandLine.out.contains(run->report.failure->text))
      << run->report.failure->text.toStdString() << " / " << fromTheCommandLine.out.toStdString();
}

TEST_F(ChildPass, AChildKilledHalfWayIsAFailedPassAndTheNextOneFinishes) {
  for (int slot = 0; slot < 5; ++slot)
    writeContact(a.privateDataFolder(), 0, slot, contact(QStringLiteral("Pal %1").arg(slot)));
  ChildSyncPass passes(a.programFolder() + "telvarin");
  // Polls every 5 ms for up to 10 s until exactly one pass child is seen, then kills it with
  // SIGKILL, so it has no chance to send a report.
  const std::optional<SyncRun> killed = pass(passes, [] {
    QList<qint64> running;
    QElapsedTimer since;
    since.start();
    while ((running = passChildren()).isEmpty() && since.elapsed() < 10000) QThread::msleep(5);
    ASSERT_EQ(running.size(), 1);
    for (const qint64 pid : running) ::kill(pid_t(pid), SIGKILL);
  });
  ASSERT_TRUE(killed) << "a killed child was never heard of";
  EXPECT_EQ(killed->refusal, "The pass ended before it was finished.");

  // The same ChildSyncPass object is reused, which shows that a killed child leaves it able to
  // start another pass; this pass must put up all 5 cards.
  const std::optional<SyncRun> next = pass(passes);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->refusal.isEmpty()) << next->refusal.toStdString();
  EXPECT_FALSE(next->report.failure);
  EXPECT_EQ(server.cardFiles().size(), 5);
}

// Stopped while its cards go up, a pass ends at once with what went up
// recorded: the next pass sends the rest and none of them twice.
TEST_F(ChildPass, APassStoppedWhileItSendsKeepsWhatWentUpAndTheNextSendsTheRest) {
  constexpr int kContacts = 300;
  // Contact n goes to group n / kSlotsPerGroup and slot n % kSlotsPerGroup, so the 300 contacts
  // fill the groups in order.
  for (int n = 0; n < kContacts; ++n)
    writeContact(a.privateDataFolder(), n / kSlotsPerGroup, n % kSlotsPerGroup,
                 contact(QStringLiteral("Sender %1").arg(n)));
  ChildSyncPass passes(a.programFolder() + "telvarin");
  std::optional<SyncRun> stopped;
  std::vector<SyncProgress> told;
  passes.start(
      false, [&stopped](const SyncRun &run) { stopped = run; },
      [&](const SyncProgress &progress) {
        told.push_back(progress);
        // The stop is asked for from inside the progress callback, once the Sending stage reports
        // at least 20 done.
        if (progress.stage == SyncProgress::Stage::Sending && progress.done >= 20) passes.stop();
      });
  QElapsedTimer since;
  since.start();
  while (!stopped && since.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(stopped) << "the pass never ended";
  ASSERT_FALSE(told.empty()) << "the pass told no progress";
  EXPECT_EQ(told.back().stage, SyncProgress::Stage::Sending);
  EXPECT_EQ(told.back().total, kContacts);
  ASSERT_TRUE(stopped->report.failure) << stopped->refusal.toStdString();
  EXPECT_EQ(stopped->report.failure->kind, SyncError::Kind::Stopped);
  EXPECT_GE(stopped->report.uploaded, 20);
  EXPECT_LT(stopped->report.uploaded, kContacts) << "the stop came after the last card";
  // The server holds exactly as many cards as the report says went up, so every card sent before
  // the stop was recorded.
  EXPECT_EQ(server.cardFiles().size(), stopped->report.uploaded);

  const std::optional<SyncRun> next = pass(passes);
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->report.failure);
  // The next pass uploads exactly the remainder: for example, 37 up before the stop means 263 now.
  // Any card sent twice would make this count larger.
  EXPECT_EQ(next->report.uploaded, kContacts - stopped->report.uploaded) << "a card went up twice";
  EXPECT_EQ(server.cardFiles().size(), kContacts);
}

TEST(ChildPassStart, AProgramThatCannotBeStartedIsAFailedPass) {
  // Handles any events still pending before the start, so the 10 s wait that follows covers only
  // this pass.
  QCoreApplication::processEvents();
  ChildSyncPass passes(QDir::tempPath() + "/no-such-telvarin");
  std::optional<SyncRun> ended;
  passes.start(false, [&ended](const SyncRun &run) { ended = run; }, {});
  QElapsedTimer since;
  since.start();
  while (!ended && since.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(ended);
  // A program path that does not exist must end as a refusal with this prefix, reported through
  // the same callback, rather than as no answer at all.
  EXPECT_TRUE(ended->refusal.startsWith("No pass could be started: ")) << ended->refusal.toStdString();
}

} // namespace
