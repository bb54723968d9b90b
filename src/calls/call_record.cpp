#include "calls/call_record.h"

#include <QCoreApplication>

QString outcomeCode(CallOutcome outcome) {
  switch (outcome) {
  case CallOutcome::Dialled: return QStringLiteral("dialled");
  case CallOutcome::NoModem: return QStringLiteral("no-modem");
  case CallOutcome::ModemEngaged: return QStringLiteral("engaged");
  case CallOutcome::ModemLost: return QStringLiteral("lost");
  }
  return QStringLiteral("lost");
}

CallOutcome outcomeFromCode(const QString &code) {
  for (CallOutcome o : {CallOutcome::Dialled, CallOutcome::NoModem, CallOutcome::ModemEngaged})
    if (code == outcomeCode(o)) return o;
  return CallOutcome::ModemLost;
}

QString outcomeText(CallOutcome outcome) {
  switch (outcome) {
  case CallOutcome::Dialled: return QCoreApplication::translate("CallRecord", "Dialled");
  case CallOutcome::NoModem: return QCoreApplication::translate("CallRecord", "Can't find a modem!");
  case CallOutcome::ModemEngaged: return QCoreApplication::translate("CallRecord", "The modem is engaged!");
  case CallOutcome::ModemLost: return QCoreApplication::translate("CallRecord", "Modem lost");
  }
  return {};
}

QString storedTime(const QDateTime &time) {
  return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QDateTime timeFromStored(const QString &text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }
