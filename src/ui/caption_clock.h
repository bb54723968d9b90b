#pragma once
// The date and time the main window carries in its caption. A second start
// finds the running copy by this caption, so its format is fixed.

#include <QDateTime>
#include <QString>

inline const QString ProgramTitle = QStringLiteral(" Telvarin");

// "Friday  5th Mar 04   2:07": weekday, day with suffix, month, two-digit
// year, three spaces, the hour on a 12-hour dial (hour 0 as "00") and minutes.
QString captionClockText(const QDateTime &now);
QString captionClockText();

// ProgramTitle, ten spaces, then the clock text.
QString mainWindowCaption(const QString &clockText);

// The caption a running copy shows if it last refreshed its clock during the
// minute before `now`: the clock text of one minute earlier, so that an hour
// or a day that has just begun finds the copy still showing the last one.
QString previousMinuteCaption(const QDateTime &now);

// Milliseconds from `now` until the clock text can next change: the start
// of the next minute.
int msUntilNextMinute(const QTime &now);
