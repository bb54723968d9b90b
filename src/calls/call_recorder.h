#pragma once
// The run's one call log and what the user is told about it: each kind of
// trouble once per run, never in the way of a dial.

#include "calls/call_log.h"

#include <functional>

// The log in `privateFolder` (ending with "/"), opened on first use. It
// stays the user's own whichever data set is in use.
CallLog &callLogIn(const QString &privateFolder);

// Writes one attempt; trouble goes to the notice (once per kind and run).
void recordCall(const QString &privateFolder, const CallRecord &record);
// Fills in the outcome of an attempt recorded as unfinished (see
// CallStore::settle), with the same notice.
void settleCall(const QString &privateFolder, const CallRecord &record);

// Passes a problem of the log to the notice unless that kind was told
// already in this run.
void reportCallLogProblem(const CallLog &log, CallLogProblem problem);

// What the user is told; the text is complete.
using CallLogNotice = std::function<void(const QString &text)>;
// The program sets a notice that shows a message without waiting for it;
// without one the text goes to the standard error.
void setCallLogNotice(CallLogNotice notice);

// The text for a problem of `log`.
QString callLogProblemText(const CallLog &log, CallLogProblem problem);

// Called after each attempt is recorded (whether or not the file took it):
// an open Calls window reads the log again.
void setCallRecordedHandler(std::function<void()> handler);

// Forgets the logs and what was told (tests).
void resetCallLogs();
