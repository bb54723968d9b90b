/*
 * Keeps one CallLog per private folder for the run and passes each kind of log problem to the user
 * at most once. recordCall and settleCall find or create the log, write through it, report the
 * result, then call the recorded handler so an open Calls window can reload. Without a notice set,
 * the text goes to standard error. The logs are dropped through a Qt post routine as the
 * application object goes, not at static destruction.
 */
#include "calls/call_recorder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace {

void closeLogs();

// Never destroyed at exit, when Qt's SQL module may be gone already: the
// logs are closed as the application object goes, while it is still there.
std::map<QString, std::unique_ptr<CallLog>> &logs() {
  // The map is created on the heap and never deleted; the post routine is registered once, at
  // first use.
  static auto *all = [] {
    qAddPostRoutine(closeLogs);
    return new std::map<QString, std::unique_ptr<CallLog>>;
  }();
  return *all;
}

void closeLogs() { logs().clear(); }

std::set<CallLogProblem> &told() {
  static std::set<CallLogProblem> kinds;
  return kinds;
}

CallLogNotice &notice() {
  static CallLogNotice n;
  return n;
}

std::function<void()> &recorded() {
  static std::function<void()> handler;
  return handler;
}

} // namespace

CallLog &callLogIn(const QString &privateFolder) {
  // operator[] inserts an empty slot for a new folder, which is then filled, so a folder keeps one
  // log for the run.
  auto &slot = logs()[privateFolder];
  if (!slot) slot = std::make_unique<CallLog>(privateFolder);
  return *slot;
}

QString callLogProblemText(const CallLog &log, CallLogProblem problem) {
  const QString file = QDir::toNativeSeparators(log.path());
  const QString after =
      QCoreApplication::translate("CallRecorder", "\n\nDialing goes on as before; this is said once.");
  switch (problem) {
  case CallLogProblem::None: return {};
  case CallLogProblem::Unavailable:
    return QCoreApplication::translate("CallRecorder", "The call log %1 cannot be opened, so calls are not remembered.")
               .arg(file) +
           after;
  case CallLogProblem::Locked:
    return QCoreApplication::translate("CallRecorder", "The call log %1 is kept busy by another copy of the program; "
                                                       "calls are remembered here and written later.")
               .arg(file) +
           after;
  case CallLogProblem::Damaged:
    return QCoreApplication::translate("CallRecorder",
                                       "The call log was damaged. It was kept as %1 and a new log was started.")
        .arg(QDir::toNativeSeparators(log.setAsidePath()));
  case CallLogProblem::DiskFull:
    return QCoreApplication::translate(
               "CallRecorder", "The disk holding the call log %1 is full; calls are remembered here and written "
                               "when there is room.")
               .arg(file) +
           after;
  }
  return {};
}

void reportCallLogProblem(const CallLog &log, CallLogProblem problem) {
  // insert reports false for a kind already told, so a second Locked is silent while a first
  // DiskFull still shows; None is never stored.
  if (problem == CallLogProblem::None || !told().insert(problem).second) return;
  const QString text = callLogProblemText(log, problem);
  if (notice()) notice()(text);
  else std::fprintf(stderr, "telvarin: %s\n", qPrintable(text));
}

void recordCall(const QString &privateFolder, const CallRecord &record) {
  CallLog &log = callLogIn(privateFolder);
  reportCallLogProblem(log, log.append(record));
  // The handler runs whether or not the append succeeded.
  if (recorded()) recorded()();
}

void settleCall(const QString &privateFolder, const CallRecord &record) {
  CallLog &log = callLogIn(privateFolder);
  reportCallLogProblem(log, log.settle(record));
  if (recorded()) recorded()();
}

void setCallRecordedHandler(std::function<void()> handler) { recorded() = std::move(handler); }

void setCallLogNotice(CallLogNotice n) { notice() = std::move(n); }

void resetCallLogs() {
  // Destroying the logs releases their stores; clearing told() lets every kind be reported again.
  logs().clear();
  told().clear();
}
