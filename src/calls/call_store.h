#pragma once
// What the program asks of the call log's file, in Qt Core's types only: the
// file itself is read and written through Qt SQL in a module of its own
// (calls_module.h), so that a run that neither dials nor opens the Calls
// window never maps that library.

#include "calls/call_record.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

inline const QString kCallLogFileName = QStringLiteral("Calls.sqlite");
constexpr int kCallsKept = 10000;
constexpr int kCallLogSchemaVersion = 2;
// How long a write waits for another copy's write to end before giving up.
constexpr int kCallLogBusyMs = 250;
// How many records wait in memory at most while the file cannot be written.
constexpr std::size_t kPendingCallsKept = 100;

enum class CallLogProblem {
  None,
  Unavailable, // cannot be opened or created (no such folder, not a plain file, a newer schema, no module)
  Locked,      // another copy kept it locked longer than kCallLogBusyMs
  Damaged,     // was damaged: set aside, and a new log started
  DiskFull,
};

// What the Calls window's search asks for: calls whose name holds `text`, or
// whose number holds `digits` (the search's dialable characters, when it has
// any). Both are matched as they are, wildcards and all. An empty text
// matches every call.
struct CallFilter {
  QString text;
  QString digits;
};

class CallStore {
public:
  virtual ~CallStore() = default;

  // Where the last damaged file was put aside (empty when none was).
  virtual QString setAsidePath() const = 0;

  // Opens the file (creating it and its tables when absent). A damaged file
  // is set aside and a new one started, which reports Damaged.
  virtual CallLogProblem open() = 0;
  virtual bool isOpen() const = 0;

  // Writes one attempt and drops the oldest beyond the number kept. Records
  // that could not be written before (a lock, a full disk) are written
  // first; up to kPendingCallsKept wait in memory meanwhile.
  virtual CallLogProblem append(const CallRecord &record) = 0;
  virtual std::size_t pendingCount() const = 0;
  // Fills in the outcome of an attempt appended as PhoneUnfinished: the
  // newest such row with the start and number of `record` takes its
  // outcome, device, duration and whether the user closed the window. When
  // there is no such row (it could not be written), `record` is appended.
  // It waits in memory as append's records do.
  virtual CallLogProblem settle(const CallRecord &record) = 0;

  virtual CallLogProblem remove(std::int64_t id) = 0;
  virtual CallLogProblem clear() = 0;
  // Newest first. Empty on any failure.
  virtual std::vector<CallRecord> all() = 0;
  virtual std::optional<CallRecord> find(std::int64_t id) = 0;

  // One page of the calls matching `filter`, newest first: at most `count`
  // calls older than the call `olderThan` (0: from the newest). A page
  // shorter than `count` is the last. Empty on any failure.
  virtual std::vector<CallRecord> matching(const CallFilter &filter, std::int64_t olderThan, int count) = 0;
};

// The store of the log in `folder` (ending with "/"), keeping the newest
// `kept` calls. Nothing is opened yet. Null when the store's code cannot be
// had; the program takes it from the calls module, tests link it directly.
std::unique_ptr<CallStore> newCallStore(const QString &folder, int kept);
