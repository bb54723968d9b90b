/*
 * Keeps the call log in a SQLite file through Qt SQL, with each store on a connection of its own
 * name. Every use first calls open(). The first time, open() fixes the file's mode, checks every
 * page, refuses a newer schema, switches to WAL, creates or upgrades the tables and settles rows
 * left by earlier runs; a damaged file is renamed aside and a new one made. append and settle
 * queue records in pending_, and flush writes the queue and prunes the log in one transaction.
 * Readers map rows back through recordFromQuery.
 */
#include "calls/sqlite_call_store.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SQLite's primary result codes that the log reacts to.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;

// The file is made (or kept) a plain file of the user's alone before SQLite
// opens it: SQLite gives its -wal and -shm files the same mode. A link, a
// FIFO or a device in its place is not opened at all.
bool preparePrivateFile(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  // O_NOFOLLOW fails on a symbolic link as the path's last part, and O_NONBLOCK keeps the open
  // from waiting on a FIFO or device before fstat turns it down. The mode 0600 applies only when
  // the file is created.
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // Only the permission bits are compared: an existing file at 0644 is narrowed to 0600, and one
  // that cannot be changed is refused.
  if (ok && (st.st_mode & 0777) != 0600) ok = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return ok;
}

bool exec(QSqlQuery &query, const QString &sql) { return query.exec(sql); }

// A null QString binds as NULL, which the text columns do not take.
QString text(const QString &s) { return s.isNull() ? QString(QLatin1String("")) : s; }

} // namespace

// recordFromQuery reads these fifteen columns by position 0 to 14, so a column added here must be
// added there at the same place.
const QString SqliteCallStore::kCallColumns = QStringLiteral(
    "id, started, number, source, data_set, group_no, slot, entry, name, com, device, outcome, duration_ms, "
    "closed_by_user, stored_number");

// path_ is built from folder_, which the class declares first, so it is already set. Qt keys
// connections by name across the process, so the fresh UUID keeps two stores from sharing one.
SqliteCallStore::SqliteCallStore(QString folder, int kept)
    : folder_(std::move(folder)), path_(folder_ + kCallLogFileName),
      connection_(QStringLiteral("calls-") + QUuid::createUuid().toString(QUuid::WithoutBraces)), kept_(kept) {}

SqliteCallStore::~SqliteCallStore() { close(); }

// The prepared page queries hold the connection, so they are emptied first, and the inner block's
// handle is gone before removeDatabase, which otherwise warns that the connection is in use.
void SqliteCallStore::close() {
  for (QSqlQuery &q : pageQueries_) q = QSqlQuery();
  if (!QSqlDatabase::contains(connection_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

bool SqliteCallStore::isOpen() const {
  return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

QSqlDatabase SqliteCallStore::database() const {
  return QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false) : QSqlDatabase();
}

// nativeErrorCode carries SQLite's extended result code as text, and its low byte is the primary
// code: SQLITE_BUSY_SNAPSHOT (517) masks to 5 and counts as Locked. An empty or other code gives
// Unavailable, never None.
CallLogProblem SqliteCallStore::problemOf(const QSqlError &error) {
  switch (error.nativeErrorCode().toInt() & 0xff) {
  case kSqliteBusy:
  case kSqliteLocked: return CallLogProblem::Locked;
  case kSqliteCorrupt:
  case kSqliteNotADatabase: return CallLogProblem::Damaged;
  case kSqliteFull: return CallLogProblem::DiskFull;
  default: return CallLogProblem::Unavailable;
  }
}

// Damaged from the first try sets the file aside, and then means a new, empty log is open. flush
// writes on to it, while every other caller stops for this one call.
CallLogProblem SqliteCallStore::open() {
  if (isOpen()) return CallLogProblem::None;
  const CallLogProblem problem = openOnce();
  if (problem == CallLogProblem::Damaged) return setAsideAndRestart();
  return problem;
}

CallLogProblem SqliteCallStore::openOnce() {
  close();
  if (!preparePrivateFile(path_)) return CallLogProblem::Unavailable;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path_);
  // A lock held by another connection is waited on for kCallLogBusyMs before SQLITE_BUSY comes
  // back as Locked.
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kCallLogBusyMs));
  if (!db.open()) {
    const CallLogProblem problem = problemOf(db.lastError());
    db = QSqlDatabase();
    close();
    return problem == CallLogProblem::None ? CallLogProblem::Unavailable : problem;
  }
  QSqlQuery q(db);
  // The query and the handle are let go before the connection is removed.
  auto giveUp = [&](CallLogProblem problem) {
    q = QSqlQuery();
    db = QSqlDatabase();
    close();
    return problem;
  };
  auto failed = [&] { return giveUp(problemOf(q.lastError())); };
  // The check reads every page once: a damaged file is found now, not
  // half-way through a later write.
  if (!exec(q, QStringLiteral("PRAGMA quick_check"))) return failed();
  // quick_check gives one row "ok" on a sound file and rows naming the problems otherwise.
  // Anything else counts as Damaged, which open() answers by setting the file aside.
  if (!q.next() || q.value(0).toString() != QLatin1String("ok")) return giveUp(CallLogProblem::Damaged);
  // A log written by a later version of the program is left exactly as it
  // is: its version is read before anything is changed.
  if (!exec(q, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'")))
    return failed();
  const bool versioned = q.next() && q.value(0).toInt() > 0;
  QVariant version;
  if (versioned) {
    if (!exec(q, QStringLiteral("SELECT max(version) FROM schema_version"))) return failed();
    version = q.next() ? q.value(0) : QVariant();
    // A newer version gives Unavailable rather than Damaged, so the file is neither changed nor
    // set aside. An empty table gives a null max, taken below as a fresh log.
    if (!version.isNull() && version.toInt() > kCallLogSchemaVersion) return giveUp(CallLogProblem::Unavailable);
  }
  if (!exec(q, QStringLiteral("PRAGMA journal_mode=WAL"))) return failed();
  // In WAL mode NORMAL keeps the database whole after a kill or a power
  // cut; at worst the last attempts are missing.
  if (!exec(q, QStringLiteral("PRAGMA synchronous=NORMAL"))) return failed();
  if (!exec(q, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) return failed();
  if (!exec(q, QStringLiteral("CREATE TABLE IF NOT EXISTS calls ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " started TEXT NOT NULL,"
                              " number TEXT NOT NULL,"
                              " source TEXT NOT NULL,"
                              " data_set TEXT NOT NULL DEFAULT '',"
                              " group_no INTEGER NOT NULL DEFAULT -1,"
                              " slot INTEGER NOT NULL DEFAULT -1,"
                              " entry INTEGER NOT NULL DEFAULT -1,"
                              " name TEXT NOT NULL DEFAULT '',"
                              " com INTEGER NOT NULL DEFAULT 0,"
                              " device TEXT NOT NULL DEFAULT '',"
                              " outcome TEXT NOT NULL,"
                              " duration_ms INTEGER NOT NULL DEFAULT 0,"
                              " closed_by_user INTEGER NOT NULL DEFAULT 0,"
                              " stored_number TEXT NOT NULL DEFAULT '')")))
    return failed();
  // A null version, from a fresh file or an empty schema_version table, stamps the current version
  // without any upgrade step.
  if (version.isNull()) {
    q.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    q.addBindValue(kCallLogSchemaVersion);
    if (!q.exec()) return failed();
  } else if (version.toInt() < kCallLogSchemaVersion && !upgrade(q, version.toInt())) {
    return failed();
  }
  if (!earlierRunsSettled_ && !settleEarlierRuns(q)) return failed();
  return CallLogProblem::None;
}

bool SqliteCallStore::upgrade(QSqlQuery &q, int version) {
  // Each step in one transaction with its version, so that a log is never
  // left between two.
  if (version < 2) {
    // BEGIN IMMEDIATE takes the write lock at once, so no other copy writes between the ALTER and
    // the version's update.
    if (!exec(q, QStringLiteral("BEGIN IMMEDIATE"))) return false;
    const bool done = exec(q, QStringLiteral("ALTER TABLE calls ADD COLUMN stored_number TEXT NOT NULL DEFAULT ''")) &&
                      exec(q, QStringLiteral("UPDATE schema_version SET version = 2"));
    if (!exec(q, done ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) || !done) return false;
  }
  return true;
}

bool SqliteCallStore::settleEarlierRuns(QSqlQuery &q) {
  // Times are compared through julianday rather than as text. A row still PhoneUnfinished that
  // started before madeAt_ becomes PhoneCutOff; this run's dials, started later, are left alone.
  q.prepare(QStringLiteral("UPDATE calls SET outcome = ? WHERE outcome = ? AND julianday(started) < julianday(?)"));
  q.addBindValue(outcomeCode(CallOutcome::PhoneCutOff));
  q.addBindValue(outcomeCode(CallOutcome::PhoneUnfinished));
  q.addBindValue(storedTime(madeAt_));
  if (!q.exec()) return false;
  earlierRunsSettled_ = true;
  return true;
}

CallLogProblem SqliteCallStore::setAsideAndRestart() {
  close();
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString aside = path_ + QStringLiteral(".damaged-") + stamp;
  // A name already taken by a set-aside in the same second gets -2, then -3 and so on, so no
  // earlier damaged file is overwritten.
  for (int n = 2; QFile::exists(aside); ++n) aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  if (!QFile::rename(path_, aside)) return CallLogProblem::Unavailable;
  // The journal belongs to the damaged file: it goes aside with it, so the
  // new log does not take it up.
  QFile::rename(path_ + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
  QFile::remove(path_ + QStringLiteral("-shm"));
  setAside_ = aside;
  const CallLogProblem problem = openOnce();
  // Damaged on success tells the caller that a new log is open and the old one lies at
  // setAsidePath().
  return problem == CallLogProblem::None ? CallLogProblem::Damaged : problem;
}

// Runs inside flush's transaction. Every text goes through text(), so a null string never meets a
// NOT NULL column.
CallLogProblem SqliteCallStore::insert(const CallRecord &r) {
  QSqlDatabase db = database();
  QSqlQuery q(db);
  q.prepare(QStringLiteral("INSERT INTO calls (started, number, source, data_set, group_no, slot, entry, name,"
                           " com, device, outcome, duration_ms, closed_by_user, stored_number)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  q.addBindValue(storedTime(r.started));
  q.addBindValue(text(r.number));
  q.addBindValue(text(r.origin.source));
  q.addBindValue(text(r.origin.dataSet));
  q.addBindValue(r.origin.group);
  q.addBindValue(r.origin.slot);
  q.addBindValue(r.origin.entry);
  q.addBindValue(text(r.origin.name));
  q.addBindValue(r.com);
  q.addBindValue(text(r.device));
  q.addBindValue(outcomeCode(r.outcome));
  q.addBindValue(r.durationMs);
  q.addBindValue(r.closedByUser ? 1 : 0);
  q.addBindValue(text(r.storedNumber));
  if (!q.exec()) return problemOf(q.lastError());
  return CallLogProblem::None;
}

CallLogProblem SqliteCallStore::write(const Waiting &waiting) {
  if (!waiting.settles) return insert(waiting.record);
  const CallRecord &r = waiting.record;
  QSqlQuery q(database());
  // Only the newest matching PhoneUnfinished row, by id, gets the outcome when two share a start
  // and number.
  q.prepare(QStringLiteral("UPDATE calls SET device = ?, outcome = ?, duration_ms = ?, closed_by_user = ?"
                           " WHERE id = (SELECT id FROM calls WHERE started = ? AND number = ? AND outcome = ?"
                           " ORDER BY id DESC LIMIT 1)"));
  q.addBindValue(text(r.device));
  q.addBindValue(outcomeCode(r.outcome));
  q.addBindValue(r.durationMs);
  q.addBindValue(r.closedByUser ? 1 : 0);
  q.addBindValue(storedTime(r.started));
  q.addBindValue(text(r.number));
  q.addBindValue(outcomeCode(CallOutcome::PhoneUnfinished));
  if (!q.exec()) return problemOf(q.lastError());
  // The unfinished row was never written, or was dropped as the oldest.
  if (q.numRowsAffected() == 0) return insert(r);
  return CallLogProblem::None;
}

CallLogProblem SqliteCallStore::append(const CallRecord &record) { return keep({record, false}); }

CallLogProblem SqliteCallStore::settle(const CallRecord &record) {
  // Still waiting in memory: the row is written once, with its outcome.
  for (Waiting &w : pending_)
    if (!w.settles && w.record.outcome == CallOutcome::PhoneUnfinished && w.record.started == record.started &&
        w.record.number == record.number) {
      w.record = record;
      return flush();
    }
  return keep({record, true});
}

CallLogProblem SqliteCallStore::keep(Waiting waiting) {
  pending_.push_back(std::move(waiting));
  // Past kPendingCallsKept the oldest waiting record is dropped, so a log that stays unwritable
  // keeps the queue bounded.
  if (pending_.size() > kPendingCallsKept) pending_.erase(pending_.begin());
  return flush();
}

CallLogProblem SqliteCallStore::flush() {
  CallLogProblem opened = open();
  // A Damaged open has already set the old file aside and opened a new one, so the queue is
  // written to that.
  if (opened != CallLogProblem::None && opened != CallLogProblem::Damaged) return opened;

  // A failed write, prune or commit rolls back the whole transaction, and pending_ stays as it was
  // for the next flush.
  auto writeAll = [this]() -> CallLogProblem {
    QSqlDatabase db = database();
    if (!db.transaction()) return problemOf(db.lastError());
    for (const Waiting &w : pending_) {
      const CallLogProblem problem = write(w);
      if (problem != CallLogProblem::None) {
        db.rollback();
        return problem;
      }
    }
    QSqlQuery prune(db);
    // OFFSET kept_ finds the id of the (kept_+1)th newest row, and every id up to it goes. With
    // kept_ 3 and ids 1 to 5, the subquery gives 2, leaving 3, 4 and 5. With kept_ or fewer rows
    // the subquery is null and nothing is deleted.
    prune.prepare(
        QStringLiteral("DELETE FROM calls WHERE id <= (SELECT id FROM calls ORDER BY id DESC LIMIT 1 OFFSET ?)"));
    prune.addBindValue(kept_);
    if (!prune.exec()) {
      const CallLogProblem problem = problemOf(prune.lastError());
      db.rollback();
      return problem;
    }
    if (!db.commit()) {
      const CallLogProblem problem = problemOf(db.lastError());
      db.rollback();
      return problem;
    }
    return CallLogProblem::None;
  };

  CallLogProblem problem = writeAll();
  // Damage found mid-write also sets the file aside, and the same queue is then written once more
  // to the new file.
  if (problem == CallLogProblem::Damaged) {
    opened = setAsideAndRestart();
    if (opened != CallLogProblem::Damaged) return opened;
    problem = writeAll();
  }
  // The queue is kept on any failure, to be written with the next record.
  if (problem == CallLogProblem::None) pending_.clear();
  // After a full write the open's result still comes back, so a caller learns of a set-aside even
  // though its record was stored.
  return problem == CallLogProblem::None ? opened : problem;
}

CallLogProblem SqliteCallStore::remove(std::int64_t id) {
  if (const CallLogProblem problem = open(); problem != CallLogProblem::None) return problem;
  QSqlQuery q(database());
  q.prepare(QStringLiteral("DELETE FROM calls WHERE id = ?"));
  q.addBindValue(qlonglong(id));
  return q.exec() ? CallLogProblem::None : problemOf(q.lastError());
}

CallLogProblem SqliteCallStore::clear() {
  if (const CallLogProblem problem = open(); problem != CallLogProblem::None) return problem;
  QSqlQuery q(database());
  // Rows go, but AUTOINCREMENT keeps the highest id used, so new ids stay above every earlier one,
  // as paging by id needs.
  return q.exec(QStringLiteral("DELETE FROM calls")) ? CallLogProblem::None : problemOf(q.lastError());
}

CallRecord SqliteCallStore::recordFromQuery(const QSqlQuery &q) {
  CallRecord r;
  r.id = q.value(0).toLongLong();
  r.started = timeFromStored(q.value(1).toString());
  r.number = q.value(2).toString();
  r.origin.source = q.value(3).toString();
  r.origin.dataSet = q.value(4).toString();
  r.origin.group = q.value(5).toInt();
  r.origin.slot = q.value(6).toInt();
  r.origin.entry = q.value(7).toInt();
  r.origin.name = q.value(8).toString();
  r.com = q.value(9).toInt();
  r.device = q.value(10).toString();
  r.outcome = outcomeFromCode(q.value(11).toString());
  r.durationMs = q.value(12).toInt();
  r.closedByUser = q.value(13).toInt() != 0;
  r.storedNumber = q.value(14).toString();
  return r;
}

std::vector<CallRecord> SqliteCallStore::all() {
  std::vector<CallRecord> rows;
  // Any open problem, Damaged included, or a failed query gives an empty list, the same as an
  // empty log.
  if (open() != CallLogProblem::None) return rows;
  QSqlQuery q(database());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT ") + kCallColumns + QStringLiteral(" FROM calls ORDER BY id DESC"))) return rows;
  while (q.next()) rows.push_back(recordFromQuery(q));
  return rows;
}

std::optional<CallRecord> SqliteCallStore::find(std::int64_t id) {
  if (open() != CallLogProblem::None) return std::nullopt;
  QSqlQuery q(database());
  q.prepare(QStringLiteral("SELECT ") + kCallColumns + QStringLiteral(" FROM calls WHERE id = ?"));
  q.addBindValue(qlonglong(id));
  if (!q.exec() || !q.next()) return std::nullopt;
  return recordFromQuery(q);
}

// Backslash is the escape the SQL names: 5%_a becomes %5\%\_a%.
QString containsPattern(const QString &text) {
  QString escaped;
  escaped.reserve(text.size() + 2);
  for (QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) escaped += QLatin1Char('\\');
    escaped += c;
  }
  return QLatin1Char('%') + escaped + QLatin1Char('%');
}

namespace {

QString filteredCallsSql(const QString &columns, bool olderThanACall, bool searching) {
  QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM calls");
  QStringList conditions;
  if (olderThanACall) conditions << QStringLiteral("id < ?");
  // The number is tried only when the search has digits. With none, containsPattern gives "%%",
  // which would match every number.
  if (searching) conditions << QStringLiteral("(name LIKE ? ESCAPE '\\' OR (? <> '' AND number LIKE ? ESCAPE '\\'))");
  if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  // Newest first by the key itself: a page starts where the last one ended
  // without counting the rows before it.
  sql += QStringLiteral(" ORDER BY id DESC LIMIT ?");
  return sql;
}

// Binds what filteredCallsSql asks for, in its order.
void bindFilteredCalls(QSqlQuery &query, const CallFilter &filter, std::int64_t olderThan, int limit) {
  // Placeholders are bound by position. A later page of a search binds the id at 0, the pattern at
  // 1, the digits at 2 and 3 and the limit at 4. A limit of -1 is no limit in SQLite.
  int at = 0;
  if (olderThan > 0) query.bindValue(at++, qlonglong(olderThan));
  if (!filter.text.isEmpty()) {
    query.bindValue(at++, containsPattern(filter.text));
    query.bindValue(at++, filter.digits);
    query.bindValue(at++, containsPattern(filter.digits));
  }
  query.bindValue(at, limit);
}

} // namespace

QSqlQuery filteredCalls(const QSqlDatabase &database, const QString &columns, const CallFilter &filter,
                        std::int64_t olderThan, int limit, bool forwardOnly) {
  QSqlQuery query(database);
  query.setForwardOnly(forwardOnly);
  query.prepare(filteredCallsSql(columns, olderThan > 0, !filter.text.isEmpty()));
  bindFilteredCalls(query, filter, olderThan, limit);
  query.exec();
  return query;
}

std::vector<CallRecord> SqliteCallStore::matching(const CallFilter &filter, std::int64_t olderThan, int count) {
  std::vector<CallRecord> rows;
  if (count <= 0 || open() != CallLogProblem::None) return rows;
  // Each of the four forms of the page's query is prepared once per
  // connection: a keystroke in the search runs one already made.
  const bool olderThanACall = olderThan > 0;
  const bool searching = !filter.text.isEmpty();
  // The index holds one bit per choice: a later page of a search takes 3, and a first page without
  // one takes 0.
  QSqlQuery &q = pageQueries_[(olderThanACall ? 1 : 0) + (searching ? 2 : 0)];
  // An empty lastQuery means the slot was never prepared on this connection; close() empties the
  // slots, so a reopened connection prepares its own.
  if (q.lastQuery().isEmpty()) {
    q = QSqlQuery(database());
    q.setForwardOnly(true);
    if (!q.prepare(filteredCallsSql(kCallColumns, olderThanACall, searching))) {
      q = QSqlQuery();
      return rows;
    }
  }
  bindFilteredCalls(q, filter, olderThan, count);
  if (q.exec())
    while (q.next()) rows.push_back(recordFromQuery(q));
  // Let go of the statement's read of the file, so that it holds back no
  // other copy's write nor the journal's checkpoint.
  q.finish();
  return rows;
}

std::unique_ptr<CallStore> newCallStore(const QString &folder, int kept) {
  return std::make_unique<SqliteCallStore>(folder, kept);
}
