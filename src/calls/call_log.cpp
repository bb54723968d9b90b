/*
 * Wraps a CallStore that is created lazily: the first method that goes through store() asks
 * newCallStore once, and every later call reuses that result, even a null one. Each operation
 * forwards to the store, or reports Unavailable or an empty result when there is none. The const
 * readers (setAsidePath, isOpen, pendingCount) look at store_ directly and never create it, so
 * before first use they report nothing set aside, not open and zero pending.
 */
#include "calls/call_log.h"

CallLog::CallLog(QString folder, int kept) : folder_(std::move(folder)), kept_(kept) {}

CallLog::~CallLog() = default;

CallStore *CallLog::store() {
  // Testing asked_ rather than store_ keeps a failed creation from being retried on every call.
  if (!asked_) {
    asked_ = true;
    store_ = newCallStore(folder_, kept_);
  }
  return store_.get();
}

QString CallLog::setAsidePath() const { return store_ ? store_->setAsidePath() : QString(); }

CallLogProblem CallLog::open() {
  CallStore *s = store();
  return s ? s->open() : CallLogProblem::Unavailable;
}

bool CallLog::isOpen() const { return store_ && store_->isOpen(); }

CallLogProblem CallLog::append(const CallRecord &record) {
  CallStore *s = store();
  return s ? s->append(record) : CallLogProblem::Unavailable;
}

CallLogProblem CallLog::settle(const CallRecord &record) {
  CallStore *s = store();
  return s ? s->settle(record) : CallLogProblem::Unavailable;
}

std::size_t CallLog::pendingCount() const { return store_ ? store_->pendingCount() : 0; }

CallLogProblem CallLog::remove(std::int64_t id) {
  CallStore *s = store();
  return s ? s->remove(id) : CallLogProblem::Unavailable;
}

CallLogProblem CallLog::clear() {
  CallStore *s = store();
  return s ? s->clear() : CallLogProblem::Unavailable;
}

std::vector<CallRecord> CallLog::all() {
  CallStore *s = store();
  return s ? s->all() : std::vector<CallRecord>();
}

std::optional<CallRecord> CallLog::find(std::int64_t id) {
  CallStore *s = store();
  return s ? s->find(id) : std::nullopt;
}

std::vector<CallRecord> CallLog::matching(const CallFilter &filter, std::int64_t olderThan, int count) {
  CallStore *s = store();
  return s ? s->matching(filter, olderThan, count) : std::vector<CallRecord>();
}
