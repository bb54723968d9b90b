#pragma once
// How the Calls window words a call: its time against today, the name it
// came from, how long the dialing window stood.

#include "calls/call_record.h"

#include <QDate>
#include <QString>

// "Today 10:15", "Yesterday 18:02", or "2026-12-10 09:30" for older calls
// (and for a time ahead of `today`, from a clock put back).
QString callTimeLabel(const QDateTime &started, const QDate &today);

// The contact's name as it was shown, or where a number without a contact
// came from.
QString callNameLabel(const QString &name, const QString &source);

// The outcome in words: for a dial through the phone system, whose phone did
// what (busy, did not answer, refused the password, cancelled), read from
// the reason the log keeps beside the phone.
QString callOutcomeLabel(const CallRecord &call);
// That reason in full, for a closer look; empty where none was kept.
QString callOutcomeReason(const CallRecord &call);

// "15 s"; empty for an attempt whose dialing window never stood.
QString callDurationLabel(int durationMs, CallOutcome outcome);
