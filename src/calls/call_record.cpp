/*
 * Converts outcomes to and from the words stored in the log and to the translated text the Calls
 * window shows, and converts start times to and from ISO 8601 text with milliseconds and offset.
 */
#include "calls/call_record.h"

#include <QCoreApplication>

QString outcomeCode(CallOutcome outcome) {
  switch (outcome) {
  case CallOutcome::Dialled: return QStringLiteral("dialled");
  case CallOutcome::NoModem: return QStringLiteral("no-modem");
  case CallOutcome::ModemEngaged: return QStringLiteral("engaged");
  case CallOutcome::ModemLost: return QStringLiteral("lost");
  case CallOutcome::PhoneDialled: return QStringLiteral("phone-dialled");
  case CallOutcome::PhoneFailed: return QStringLiteral("phone-failed");
  case CallOutcome::PhoneUnfinished: return QStringLiteral("phone-unfinished");
  case CallOutcome::PhoneCutOff: return QStringLiteral("phone-cut-off");
  }
  // Reached only for a value outside the enumerators, which is stored as lost.
  return QStringLiteral("lost");
}

CallOutcome outcomeFromCode(const QString &code) {
  // ModemLost is left out of the list on purpose: "lost", and any word matching none of these,
  // falls through to ModemLost below.
  for (CallOutcome o :
       {CallOutcome::Dialled, CallOutcome::NoModem, CallOutcome::ModemEngaged, CallOutcome::PhoneDialled,
        CallOutcome::PhoneFailed, CallOutcome::PhoneUnfinished, CallOutcome::PhoneCutOff})
    if (code == outcomeCode(o)) return o;
  return CallOutcome::ModemLost;
}

QString outcomeText(CallOutcome outcome) {
  switch (outcome) {
  case CallOutcome::Dialled: return QCoreApplication::translate("CallRecord", "Dialled");
  case CallOutcome::NoModem: return QCoreApplication::translate("CallRecord", "Can't find a modem!");
  case CallOutcome::ModemEngaged: return QCoreApplication::translate("CallRecord", "The modem is engaged!");
  case CallOutcome::ModemLost: return QCoreApplication::translate("CallRecord", "Modem lost");
  case CallOutcome::PhoneDialled: return QCoreApplication::translate("CallRecord", "Dialled by the phone system");
  case CallOutcome::PhoneFailed: return QCoreApplication::translate("CallRecord", "Phone system failed");
  case CallOutcome::PhoneUnfinished: return QCoreApplication::translate("CallRecord", "Dialing");
  case CallOutcome::PhoneCutOff: return QCoreApplication::translate("CallRecord", "Ended when the program stopped");
  }
  // A value outside the enumerators shows as empty text.
  return {};
}

QString storedTime(const QDateTime &time) {
  // Converting to the time's own current offset gives a fixed-offset time, so the text is written
  // with that offset and reads back as the same instant.
  return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Text that does not parse in this format gives an invalid QDateTime.
QDateTime timeFromStored(const QString &text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }
