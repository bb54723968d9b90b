#pragma once
// The call log: every dial attempt in an SQLite database of the user's own
// (Calls.sqlite in the private data folder, mode 0600, WAL journal). The log
// must never stand in the way of a dial: every call here returns what went
// wrong instead of stopping, and a damaged file is set aside and a new one
// started.

#include "calls/call_record.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

class QSqlError;
class QSqlQuery;

inline const QString kCallLogFileName = QStringLiteral("Calls.sqlite");
constexpr int kCallsKept = 10000;
constexpr int kCallLogSchemaVersion = 1;
// How long a write waits for another copy's write to end before giving up.
constexpr int kCallLogBusyMs = 250;

enum class CallLogProblem {
  None,
  Unavailable, // cannot be opened or created (no such folder, not a plain file, a newer schema)
  Locked,      // another copy kept it locked longer than kCallLogBusyMs
  Damaged,     // was damaged: set aside, and a new log started
  DiskFull,
};

class CallLog {
public:
  // `folder` ends with "/". Nothing is opened before the first use.
  explicit CallLog(QString folder, int kept = kCallsKept);
  ~CallLog();
  CallLog(const CallLog &) = delete;
  CallLog &operator=(const CallLog &) = delete;

  QString path() const { return path_; }
  // Where the last damaged file was put aside (empty when none was).
  QString setAsidePath() const { return setAside_; }

  // Opens the database (creating it and its tables when absent). A damaged
  // file is set aside and a new one started, which reports Damaged.
  CallLogProblem open();
  bool isOpen() const;
  // The open connection, for the Calls window's model. Invalid when closed.
  QSqlDatabase database() const;

  // Writes one attempt and drops the oldest beyond the number kept. Records
  // that could not be written before (a lock, a full disk) are written first.
  CallLogProblem append(const CallRecord &record);
  std::size_t pendingCount() const { return pending_.size(); }

  CallLogProblem remove(std::int64_t id);
  CallLogProblem clear();
  // Newest first; for tests and the export. Empty on any failure.
  std::vector<CallRecord> all();
  std::optional<CallRecord> find(std::int64_t id);

  // A record from a row of SELECT kCallColumns.
  static CallRecord recordFromQuery(const QSqlQuery &query);
  // The columns every reader selects, in recordFromQuery's order.
  static const QString kCallColumns;

private:
  CallLogProblem openOnce();
  CallLogProblem setAsideAndRestart();
  CallLogProblem write(const CallRecord &record);
  static CallLogProblem problemOf(const QSqlError &error);
  void close();

  QString folder_;
  QString path_;
  QString connection_;
  QString setAside_;
  int kept_;
  std::vector<CallRecord> pending_;
};

// How many records wait in memory at most while the file cannot be written.
constexpr std::size_t kPendingCallsKept = 100;
