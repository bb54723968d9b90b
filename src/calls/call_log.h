#pragma once
// The call log: every dial attempt in an SQLite database of the user's own
// (Calls.sqlite in the private data folder, mode 0600, WAL journal). The log
// must never stand in the way of a dial: every call here returns what went
// wrong instead of stopping, and a damaged file is set aside and a new one
// started. The file's code is had at the first use (call_store.h); when it
// cannot be had, the log is unavailable.

#include "calls/call_store.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CallLog {
public:
  // `folder` ends with "/". Nothing is opened before the first use.
  explicit CallLog(QString folder, int kept = kCallsKept);
  ~CallLog();
  CallLog(const CallLog &) = delete;
  CallLog &operator=(const CallLog &) = delete;

  QString path() const { return folder_ + kCallLogFileName; }
  // Where the last damaged file was put aside (empty when none was).
  QString setAsidePath() const;

  CallLogProblem open();
  bool isOpen() const;

  CallLogProblem append(const CallRecord &record);
  // See CallStore::settle.
  CallLogProblem settle(const CallRecord &record);
  std::size_t pendingCount() const;

  CallLogProblem remove(std::int64_t id);
  CallLogProblem clear();
  // Newest first; for tests and the export. Empty on any failure.
  std::vector<CallRecord> all();
  std::optional<CallRecord> find(std::int64_t id);
  // A page of the calls the Calls window shows: see CallStore::matching.
  std::vector<CallRecord> matching(const CallFilter &filter, std::int64_t olderThan, int count);

private:
  // The store, asked for once at the first use; null when it cannot be had.
  CallStore *store();

  QString folder_;
  int kept_;
  bool asked_ = false;
  std::unique_ptr<CallStore> store_;
};
