#pragma once
// The call log's file through Qt SQL and its SQLite driver. Only the calls
// module and the tests that look into the file include this.

#include "calls/call_store.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class QSqlError;

class SqliteCallStore : public CallStore {
public:
  // `folder` ends with "/". Nothing is opened before the first use.
  explicit SqliteCallStore(QString folder, int kept = kCallsKept);
  ~SqliteCallStore() override;
  SqliteCallStore(const SqliteCallStore &) = delete;
  SqliteCallStore &operator=(const SqliteCallStore &) = delete;

  QString path() const { return path_; }
  QString setAsidePath() const override { return setAside_; }

  CallLogProblem open() override;
  bool isOpen() const override;
  // The open connection. Invalid when closed.
  QSqlDatabase database() const;

  CallLogProblem append(const CallRecord &record) override;
  std::size_t pendingCount() const override { return pending_.size(); }
  CallLogProblem settle(const CallRecord &record) override;

  CallLogProblem remove(std::int64_t id) override;
  CallLogProblem clear() override;
  std::vector<CallRecord> all() override;
  std::optional<CallRecord> find(std::int64_t id) override;
  std::vector<CallRecord> matching(const CallFilter &filter, std::int64_t olderThan, int count) override;

  // A record from a row of SELECT kCallColumns.
  static CallRecord recordFromQuery(const QSqlQuery &query);
  // The columns every reader selects, in recordFromQuery's order.
  static const QString kCallColumns;

private:
  CallLogProblem openOnce();
  // Brings a log of an earlier schema up to this one's.
  static bool upgrade(QSqlQuery &query, int version);
  // Settles the rows of dials that an earlier run left unfinished.
  bool settleEarlierRuns(QSqlQuery &query);
  CallLogProblem setAsideAndRestart();
  // What waits to be written: a new row, or the outcome of one (settle).
  struct Waiting {
    CallRecord record;
    bool settles = false;
  };
  CallLogProblem keep(Waiting waiting);
  // Writes what waits, in one transaction.
  CallLogProblem flush();
  CallLogProblem write(const Waiting &waiting);
  CallLogProblem insert(const CallRecord &record);
  static CallLogProblem problemOf(const QSqlError &error);
  void close();

  QString folder_;
  QString path_;
  QString connection_;
  QString setAside_;
  int kept_;
  std::vector<Waiting> pending_;
  // The list's page queries, prepared: from the newest or on after a call,
  // with a search or without (see matching).
  QSqlQuery pageQueries_[4];
  // Rows started before the log was made in this run are earlier runs': one
  // copy of the program runs per user (the start lock), so those dials are
  // over. Settled once, at the first open.
  QDateTime madeAt_ = QDateTime::currentDateTime();
  bool earlierRunsSettled_ = false;
};

// The calls matching `filter`, newest first and older than the call
// `olderThan` (0: from the newest), at most `limit` of them (-1: all), with
// the `columns` given (a SELECT list over the table calls). The query has
// run; a forward-only one is read once front to back without keeping rows.
QSqlQuery filteredCalls(const QSqlDatabase &database, const QString &columns, const CallFilter &filter,
                        std::int64_t olderThan = 0, int limit = -1, bool forwardOnly = false);

// The LIKE pattern that finds `text` anywhere, with % _ and \ taken as
// themselves.
QString containsPattern(const QString &text);
