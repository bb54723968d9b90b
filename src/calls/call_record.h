#pragma once
// One dial attempt as the call log keeps it.

#include <QDateTime>
#include <QString>

#include <cstdint>

enum class CallOutcome {
  Dialled,         // the number went out and the dialing window stood
  NoModem,         // " Can't find a modem! "
  ModemEngaged,    // " The modem is engaged! "
  ModemLost,       // the modem stopped answering during the dial
  PhoneDialled,    // the phone system put the user's phone through to the number
  PhoneFailed,     // the phone system did not (the device column says which phone)
  PhoneUnfinished, // written as a dial through the phone system starts and
                   // replaced by its outcome
  PhoneCutOff,     // an unfinished row of an earlier run: the program ended
                   // during that dial (settled when the log is next opened)
};

// The word stored for an outcome, and back; an unknown word reads as lost,
// so a row written by a later version still shows.
QString outcomeCode(CallOutcome outcome);
CallOutcome outcomeFromCode(const QString &code);
// What the Calls window shows for an outcome.
QString outcomeText(CallOutcome outcome);

// Where a dial came from: a contact of a data set, or the text of a link or
// command line handed to the program.
struct CallOrigin {
  QString source;  // the road: see the kSource* words below
  QString dataSet; // "private" or "common" for a contact, else empty
  int group = -1;  // 0-99 for a contact
  int slot = -1;   // 0-29 for a contact
  int entry = -1;  // 0-24: one of the contact's additional entries; -1 its own number
  QString name;    // the name shown when it was dialled, or the link or command
};

inline const QString kSourceMainWindow = QStringLiteral("main window");
inline const QString kSourceEditor = QStringLiteral("contact editor");
inline const QString kSourceCommand = QStringLiteral("--dial");
inline const QString kSourceLink = QStringLiteral("link");
inline const QString kSourceHandedOver = QStringLiteral("handed over");
inline const QString kSourceRedial = QStringLiteral("redial");

struct CallRecord {
  std::int64_t id = 0;  // given by the log
  QDateTime started;    // local time with its offset from UTC
  QString number;       // the dialable characters sent to the modem or the phone system
  QString storedNumber; // the number as the contact holds it or the link gave it;
                        // empty in rows written before it was kept
  CallOrigin origin;
  int com = 0;    // COMn used, or 0 when no port was chosen
  QString device; // the device behind it
  CallOutcome outcome = CallOutcome::Dialled;
  int durationMs = 0; // how long the dialing window stood
  bool closedByUser = false;

  bool fromContact() const { return origin.group >= 0 && origin.slot >= 0; }
  // The number as the user knows it: as stored where the row has it.
  const QString &shownNumber() const { return storedNumber.isEmpty() ? number : storedNumber; }
};

// The start time as stored: ISO 8601 to the millisecond with its UTC offset
// ("2026-12-13T10:15:00.000+01:00"), which sorts and reads back exactly.
QString storedTime(const QDateTime &time);
QDateTime timeFromStored(const QString &text);
