// The call log over a real SQLite file in a temporary folder.

#include "calls/call_log.h"
#include "calls/call_recorder.h"
#include "calls/sqlite_call_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Every origin field is set except entry, so the round trip shows each field surviving and entry
// staying -1. The offset of an hour and the 250 ms check that the time keeps both.
CallRecord call(const QString &number, CallOutcome outcome = CallOutcome::Dialled) {
  CallRecord r;
  r.started = QDateTime(QDate(2026, 12, 13), QTime(10, 15, 30, 250), Qt::OffsetFromUTC, 3600);
  r.number = number;
  r.origin.source = kSourceMainWindow;
  r.origin.dataSet = QStringLiteral("private");
  r.origin.group = 4;
  r.origin.slot = 17;
  r.origin.name = QStringLiteral("Plumber");
  r.com = 3;
  r.device = QStringLiteral("/dev/ttyS2");
  r.outcome = outcome;
  r.durationMs = 15000;
  return r;
}

// A second connection to the same file, as another copy of the program has.
class OtherCopy {
public:
  // Each connection gets a unique name because Qt keeps connections by name. That lets several
  // copies coexist with each other and with the log's own connection.
  explicit OtherCopy(const QString &path)
      : name_(QStringLiteral("other-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.open();
  }
  // The connection is fetched without reopening it and closed before its name is removed.
  ~OtherCopy() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
  bool exec(const QString &sql) {
    QSqlQuery q(db());
    return q.exec(sql);
  }

private:
  QString name_;
};

// folder() ends in a slash because the log takes a folder prefix and path() is that prefix joined
// to the file name.
class CallLogTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  QString path() const { return folder() + kCallLogFileName; }
};

// The second call comes from a link, with no data set and -1 for group, slot and entry, so it does
// not count as from a contact. Ids grow with each append.
TEST_F(CallLogTest, WritesEveryFieldAndReadsItBackNewestFirst) {
  CallLog log(folder());
  CallRecord first = call("2342342345");
  first.closedByUser = true;
  CallRecord second = call("9,555#", CallOutcome::ModemEngaged);
  second.origin = {kSourceLink, {}, -1, -1, -1, QStringLiteral("tel:+1-555")};
  second.durationMs = 0;
  ASSERT_EQ(log.append(first), CallLogProblem::None);
  ASSERT_EQ(log.append(second), CallLogProblem::None);

  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, "9,555#");
  EXPECT_EQ(rows[0].outcome, CallOutcome::ModemEngaged);
  EXPECT_EQ(rows[0].origin.source, kSourceLink);
  EXPECT_EQ(rows[0].origin.name, "tel:+1-555");
  EXPECT_FALSE(rows[0].fromContact());
  const CallRecord &back = rows[1];
  EXPECT_EQ(back.started, first.started);
  EXPECT_EQ(back.started.offsetFromUtc(), 3600);
  EXPECT_EQ(back.number, "2342342345");
  EXPECT_EQ(back.origin.dataSet, "private");
  EXPECT_EQ(back.origin.group, 4);
  EXPECT_EQ(back.origin.slot, 17);
  EXPECT_EQ(back.origin.entry, -1);
  EXPECT_EQ(back.origin.name, "Plumber");
  EXPECT_EQ(back.com, 3);
  EXPECT_EQ(back.device, "/dev/ttyS2");
  EXPECT_EQ(back.durationMs, 15000);
  EXPECT_TRUE(back.closedByUser);
  EXPECT_GT(rows[0].id, back.id);
}

// The store is used directly to reach its database. The inner scope closes it before reopening, to
// show that opening again adds no second version row.
TEST_F(CallLogTest, SchemaHasAVersionTableWalJournalAndAPrivateFile) {
  {
    SqliteCallStore log(folder());
    ASSERT_EQ(log.append(call("1")), CallLogProblem::None);
    QSqlQuery q(log.database());
    ASSERT_TRUE(q.exec("SELECT version FROM schema_version"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kCallLogSchemaVersion);
    EXPECT_FALSE(q.next()) << "one version row";
    ASSERT_TRUE(q.exec("PRAGMA journal_mode"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "wal");
    for (const QString &file : {path(), path() + "-wal"}) {
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0) << file.toStdString();
      EXPECT_EQ(st.st_mode & 0777, 0600u) << file.toStdString();
    }
  }
  // Opened again, the log keeps its rows and its one version row.
  SqliteCallStore again(folder());
  EXPECT_EQ(again.all().size(), 1u);
  QSqlQuery q(again.database());
  ASSERT_TRUE(q.exec("SELECT count(*) FROM schema_version"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
}

// A log of the first schema, as the first version of the program left it,
// is brought up to this one's: its rows are kept and show the number they
// have, and new rows keep the number as stored beside the one dialled.
TEST_F(CallLogTest, AFirstVersionLogIsUpgradedWithItsRows) {
  {
    // This builds the first schema by hand; its calls table has no column for the stored number.
    OtherCopy first(path());
    ASSERT_TRUE(first.exec("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
    ASSERT_TRUE(first.exec("INSERT INTO schema_version VALUES (1)"));
    ASSERT_TRUE(first.exec("CREATE TABLE calls (id INTEGER PRIMARY KEY AUTOINCREMENT, started TEXT NOT NULL,"
                           " number TEXT NOT NULL, source TEXT NOT NULL, data_set TEXT NOT NULL DEFAULT '',"
                           " group_no INTEGER NOT NULL DEFAULT -1, slot INTEGER NOT NULL DEFAULT -1,"
                           " entry INTEGER NOT NULL DEFAULT -1, name TEXT NOT NULL DEFAULT '',"
                           " com INTEGER NOT NULL DEFAULT 0, device TEXT NOT NULL DEFAULT '', outcome TEXT NOT NULL,"
                           " duration_ms INTEGER NOT NULL DEFAULT 0, closed_by_user INTEGER NOT NULL DEFAULT 0)"));
    ASSERT_TRUE(first.exec("INSERT INTO calls (started, number, source, name, outcome) VALUES"
                           " ('2026-12-01T09:00:00.000+01:00', '00442079460018', 'main window', 'Ann', 'dialled')"));
  }
  SqliteCallStore log(folder());
  CallRecord now = call("00442079460019");
  now.storedNumber = "+44 20 7946 0019";
  ASSERT_EQ(log.append(now), CallLogProblem::None);
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 2u);
  // shownNumber prefers the stored number when there is one; the old row has none and falls back
  // to the dialled number.
  EXPECT_EQ(rows[0].shownNumber(), "+44 20 7946 0019");
  EXPECT_EQ(rows[0].number, "00442079460019");
  EXPECT_EQ(rows[1].origin.name, "Ann");
  EXPECT_EQ(rows[1].shownNumber(), "00442079460018") << "an old row shows the number it has";
  QSqlQuery q(log.database());
  ASSERT_TRUE(q.exec("SELECT version FROM schema_version"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), kCallLogSchemaVersion);
  EXPECT_FALSE(q.next());
}

// A dial the program's end cut short is settled when the log is next
// opened; the dial under way in this run is not, however often the log is
// read meanwhile, and gets its own outcome.
TEST_F(CallLogTest, AnEarlierRunsUnfinishedDialIsSettledAndThisRunsIsNot) {
  {
    // The earlier run's dial started 60 s ago and this run's starts 1 s ahead, so the two rows are
    // told apart and ordered.
    SqliteCallStore earlier(folder());
    CallRecord cut = call("300", CallOutcome::PhoneUnfinished);
    cut.started = QDateTime::currentDateTime().addSecs(-60);
    ASSERT_EQ(earlier.append(cut), CallLogProblem::None);
  }
  SqliteCallStore log(folder());
  CallRecord mine = call("301", CallOutcome::PhoneUnfinished);
  mine.started = QDateTime::currentDateTime().addSecs(1);
  ASSERT_EQ(log.append(mine), CallLogProblem::None);
  // Two reads in a row show that reading changes neither row after opening.
  for (int reads = 0; reads < 2; ++reads) {
    const std::vector<CallRecord> rows = log.all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].outcome, CallOutcome::PhoneUnfinished);
    EXPECT_EQ(rows[1].outcome, CallOutcome::PhoneCutOff);
  }
  mine.outcome = CallOutcome::PhoneDialled;
  // The settle fills in this run's row instead of adding one, so the log still holds two rows.
  ASSERT_EQ(log.settle(mine), CallLogProblem::None);
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].outcome, CallOutcome::PhoneDialled);
  EXPECT_EQ(rows[1].outcome, CallOutcome::PhoneCutOff);
  EXPECT_EQ(outcomeText(CallOutcome::PhoneCutOff), "Ended when the program stopped");
}

// An empty file made beforehand with mode 0666 is narrowed to 0600 once the log writes to it.
TEST_F(CallLogTest, AnOpenModeIsNarrowedToTheUsersOwn) {
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ::chmod(QFile::encodeName(path()).constData(), 0666);
  CallLog log(folder());
  ASSERT_EQ(log.append(call("1")), CallLogProblem::None);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CallLogTest, KeepsOnlyTheNewestAttempts) {
  // With a limit of 5, eight appends leave numbers 8 down to 4; the oldest three are dropped.
  CallLog log(folder(), 5);
  for (int i = 1; i <= 8; ++i) ASSERT_EQ(log.append(call(QString::number(i))), CallLogProblem::None);
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.front().number, "8");
  EXPECT_EQ(rows.back().number, "4");
}

TEST_F(CallLogTest, OutcomesKeepTheirMeaning) {
  CallLog log(folder());
  const CallOutcome all[] = {CallOutcome::Dialled, CallOutcome::NoModem, CallOutcome::ModemEngaged,
                             CallOutcome::ModemLost};
  for (CallOutcome o : all) ASSERT_EQ(log.append(call("1", o)), CallLogProblem::None);
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 4u);
  // rows[3 - i] undoes the newest-first order so each row lines up with the order of appends.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[3 - i].outcome, all[i]);
  EXPECT_EQ(outcomeText(CallOutcome::NoModem), "Can't find a modem!");
  EXPECT_EQ(outcomeText(CallOutcome::ModemEngaged), "The modem is engaged!");
  // A word a later version may write still reads as something.
  EXPECT_EQ(outcomeFromCode("answered-by-fax"), CallOutcome::ModemLost);
}

// A dial through the phone system is written as it starts and its outcome
// filled in as it ends; a program ended in between leaves the first line.
TEST_F(CallLogTest, AnUnfinishedPhoneDialTakesItsOutcomeOrStaysUnfinished) {
  CallLog log(folder());
  auto unfinished = [](const QString &number, int second) {
    CallRecord r = call(number, CallOutcome::PhoneUnfinished);
    r.started = r.started.addSecs(second);
    r.com = 0;
    r.device = QStringLiteral("sip:201@pbx");
    r.durationMs = 0;
    return r;
  };
  auto settled = [](CallRecord r, CallOutcome outcome, const QString &device) {
    r.outcome = outcome;
    r.device = device;
    r.durationMs = 4200;
    r.closedByUser = true;
    return r;
  };
  // Two unfinished dials share a number. Settling the later one must leave the earlier one
  // unfinished, so settle picks its row by more than the number.
  const CallRecord killed = unfinished("300", 0);          // never settled
  const CallRecord sameNumberLater = unfinished("300", 5); // settled
  const CallRecord otherNumber = unfinished("301", 5);     // settled
  for (const CallRecord &r : {killed, sameNumberLater, otherNumber}) ASSERT_EQ(log.append(r), CallLogProblem::None);
  ASSERT_EQ(log.settle(settled(sameNumberLater, CallOutcome::PhoneDialled, "sip:201@pbx (rang)")),
            CallLogProblem::None);
  ASSERT_EQ(log.settle(settled(otherNumber, CallOutcome::PhoneFailed, "sip:201@pbx (486)")), CallLogProblem::None);
  // Never written as unfinished: the outcome is a row of its own.
  const CallRecord neverWritten = settled(unfinished("302", 9), CallOutcome::PhoneFailed, "sip:201@pbx (lost)");
  ASSERT_EQ(log.settle(neverWritten), CallLogProblem::None);

  std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].number, "300");
  EXPECT_EQ(rows[3].outcome, CallOutcome::PhoneUnfinished);
  EXPECT_EQ(rows[3].durationMs, 0);
  EXPECT_EQ(rows[2].number, "300");
  EXPECT_EQ(rows[2].outcome, CallOutcome::PhoneDialled);
  EXPECT_EQ(rows[2].device, "sip:201@pbx (rang)");
  EXPECT_EQ(rows[2].durationMs, 4200);
  EXPECT_TRUE(rows[2].closedByUser);
  EXPECT_EQ(rows[2].origin.name, "Plumber");
  EXPECT_EQ(rows[1].number, "301");
  EXPECT_EQ(rows[1].outcome, CallOutcome::PhoneFailed);
  EXPECT_EQ(rows[0].number, "302");
  EXPECT_EQ(rows[0].outcome, CallOutcome::PhoneFailed);
  EXPECT_EQ(outcomeFromCode(outcomeCode(CallOutcome::PhoneUnfinished)), CallOutcome::PhoneUnfinished);

  // Written while another copy holds the file: both wait in memory and the
  // call is written once, with its outcome.
  const CallRecord locked = unfinished("303", 20);
  {
    OtherCopy other(path());
    // BEGIN IMMEDIATE takes the write lock, so every write the log tries meanwhile reports Locked.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    EXPECT_EQ(log.append(locked), CallLogProblem::Locked);
    EXPECT_EQ(log.settle(settled(locked, CallOutcome::PhoneDialled, "sip:201@pbx (rang)")), CallLogProblem::Locked);
    // The append and its settle are held as a single pending call rather than two.
    EXPECT_EQ(log.pendingCount(), 1u);
    other.exec("ROLLBACK");
  }
  // The next write that succeeds first writes the pending call, so 303 lands just before 304.
  ASSERT_EQ(log.append(call("304")), CallLogProblem::None);
  rows = log.all();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].number, "303");
  EXPECT_EQ(rows[1].outcome, CallOutcome::PhoneDialled);

  // The outcome of a line written before a lock is kept until it can be
  // filled in.
  const CallRecord later = unfinished("305", 30);
  // Here the unfinished row is written before the lock. Only the settle is held, and it is applied
  // by the next successful write.
  ASSERT_EQ(log.append(later), CallLogProblem::None);
  {
    OtherCopy other(path());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    EXPECT_EQ(log.settle(settled(later, CallOutcome::PhoneFailed, "sip:201@pbx (busy)")), CallLogProblem::Locked);
    other.exec("ROLLBACK");
  }
  ASSERT_EQ(log.append(call("306")), CallLogProblem::None);
  rows = log.all();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[1].number, "305");
  EXPECT_EQ(rows[1].outcome, CallOutcome::PhoneFailed);
  EXPECT_EQ(rows[1].device, "sip:201@pbx (busy)");
}

TEST_F(CallLogTest, RemovesOneCallOrAll) {
  CallLog log(folder());
  for (const char *n : {"1", "2", "3"}) ASSERT_EQ(log.append(call(n)), CallLogProblem::None);
  std::vector<CallRecord> rows = log.all();
  // rows[1] is the middle call, since rows are newest first.
  ASSERT_EQ(log.remove(rows[1].id), CallLogProblem::None);
  rows = log.all();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, "3");
  EXPECT_EQ(rows[1].number, "1");
  ASSERT_EQ(log.clear(), CallLogProblem::None);
  EXPECT_TRUE(log.all().empty());
}

// A name full of quotes and SQL words round-trips unchanged and the table is still there to read
// it back.
TEST_F(CallLogTest, TextThatLooksLikeSqlIsStoredAsText) {
  CallLog log(folder());
  CallRecord r = call("1");
  r.origin.name = QStringLiteral("O'Brien'); DROP TABLE calls; --");
  ASSERT_EQ(log.append(r), CallLogProblem::None);
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].origin.name, r.origin.name);
}

// The file is 6400 bytes of text. The append reports Damaged, yet it still records the call in a
// new log after moving the old file to a "damaged-" name.
TEST_F(CallLogTest, ADamagedFileIsSetAsideAndANewLogStarted) {
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("this is no database at all, just text that fills the first page ").repeated(100));
  file.close();

  CallLog log(folder());
  EXPECT_EQ(log.append(call("555")), CallLogProblem::Damaged);
  ASSERT_FALSE(log.setAsidePath().isEmpty());
  EXPECT_TRUE(QFileInfo(log.setAsidePath()).fileName().startsWith("Calls.sqlite.damaged-"));
  QFile aside(log.setAsidePath());
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_TRUE(aside.readAll().startsWith("this is no database")) << "the damaged file is kept as it was";
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, "555");
}

TEST_F(CallLogTest, ADamagedPageIsFoundAndTheFileSetAside) {
  {
    SqliteCallStore log(folder());
    // 300 rows make the file several pages long. The TRUNCATE checkpoint moves everything out of
    // the WAL into the main file, so the scribble below hits data that is actually read.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(log.append(call(QString::number(i))), CallLogProblem::None);
    QSqlQuery q(log.database());
    ASSERT_TRUE(q.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
  }
  // Scribble over a page in the middle, past the header and the schema.
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The page size is taken as 4096. The third page is overwritten, well past the header on the
  // first.
  ASSERT_GT(file.size(), 3 * 4096);
  file.seek(2 * 4096);
  file.write(QByteArray(4096, '\xA5'));
  file.close();

  CallLog log(folder());
  EXPECT_EQ(log.append(call("after")), CallLogProblem::Damaged);
  EXPECT_TRUE(QFile::exists(log.setAsidePath()));
  // The new log holds only the call written after the damage was found.
  ASSERT_EQ(log.all().size(), 1u);
}

TEST_F(CallLogTest, ALockHeldByAnotherCopyKeepsTheCallUntilTheNextWrite) {
  CallLog log(folder());
  ASSERT_EQ(log.append(call("1")), CallLogProblem::None);
  {
    OtherCopy other(path());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    // A Locked append keeps the call in memory. The next append that succeeds writes it first,
    // giving the order 3, 2, 1.
    EXPECT_EQ(log.append(call("2")), CallLogProblem::Locked);
    EXPECT_EQ(log.pendingCount(), 1u);
    other.exec("ROLLBACK");
  }
  ASSERT_EQ(log.append(call("3")), CallLogProblem::None);
  EXPECT_EQ(log.pendingCount(), 0u);
  const std::vector<CallRecord> rows = log.all();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].number, "3");
  EXPECT_EQ(rows[1].number, "2");
}

TEST_F(CallLogTest, AFullDiskKeepsTheCallUntilThereIsRoom) {
  SqliteCallStore log(folder());
  ASSERT_EQ(log.append(call("1")), CallLogProblem::None);
  QSqlQuery q(log.database());
  ASSERT_TRUE(q.exec("PRAGMA page_count"));
  ASSERT_TRUE(q.next());
  const int pages = q.value(0).toInt();
  // The file may not grow: as good as a full disk to SQLite.
  ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
  CallRecord big = call("2");
  big.origin.name = QString(20000, QLatin1Char('x'));
  EXPECT_EQ(log.append(big), CallLogProblem::DiskFull);
  EXPECT_EQ(log.pendingCount(), 1u);
  ASSERT_TRUE(q.exec("PRAGMA max_page_count = 1000000"));
  ASSERT_EQ(log.append(call("3")), CallLogProblem::None);
  EXPECT_EQ(log.all().size(), 3u);
}

TEST_F(CallLogTest, WhatCannotBeALogIsLeftAlone) {
  struct Case {
    const char *what;
    std::function<void(const QString &path)> make;
  };
  // A link, a FIFO or a folder in the file's place makes the log Unavailable. The link case also
  // checks that nothing is created at the link's target.
  const Case cases[] = {
      {"a link", [](const QString &p) { QFile::link(p + ".target", p); }},
      {"a FIFO", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
      {"a folder", [](const QString &p) { QDir().mkpath(p); }},
  };
  for (const Case &c : cases) {
    QTemporaryDir here;
    const QString folder = here.path() + "/";
    c.make(folder + kCallLogFileName);
    CallLog log(folder);
    EXPECT_EQ(log.append(call("1")), CallLogProblem::Unavailable) << c.what;
    EXPECT_FALSE(QFile::exists(folder + kCallLogFileName + ".target")) << c.what << ": nothing made through it";
  }
  CallLog missing(folder() + "no/such/folder/");
  EXPECT_EQ(missing.append(call("1")), CallLogProblem::Unavailable);
}

// A schema version newer than this one makes the log Unavailable, and it adds no calls table to
// the file.
TEST_F(CallLogTest, ALogOfALaterSchemaIsNotWritten) {
  {
    OtherCopy later(path());
    ASSERT_TRUE(later.exec("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
    ASSERT_TRUE(later.exec("INSERT INTO schema_version VALUES (99)"));
  }
  CallLog log(folder());
  EXPECT_EQ(log.append(call("1")), CallLogProblem::Unavailable);
  OtherCopy look(path());
  QSqlQuery q(look.db());
  EXPECT_FALSE(q.exec("SELECT * FROM calls")) << "no table of ours was added";
}

TEST_F(CallLogTest, EachKindOfTroubleIsToldOncePerRun) {
  // Resetting first keeps earlier tests' notices from counting. Two failing records must give one
  // notice that names the path. The notice is cleared and the state reset at the end, so the
  // callback holding the local list is not called after this test.
  resetCallLogs();
  std::vector<QString> told;
  setCallLogNotice([&](const QString &text) { told.push_back(text); });
  QDir().mkpath(path()); // a folder where the file should be
  recordCall(folder(), call("1"));
  recordCall(folder(), call("2"));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains("cannot be opened")) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains(path())) << told[0].toStdString();
  setCallLogNotice({});
  resetCallLogs();
}

} // namespace
