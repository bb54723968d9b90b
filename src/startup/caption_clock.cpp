/*
 * Builds the main window's caption: the program title, ten spaces and a clock text such as "Monday
 * 13th Dec 26   1:05", with a 12-hour hour and no AM or PM. previousMinuteCaption() steps such a
 * caption back one minute by editing only its last five characters, so it depends on the clock
 * text ending the string.
 */
#include "startup/caption_clock.h"

namespace {

// Indexed by QDate::dayOfWeek() less 1; dayOfWeek() gives 1 for Monday.
const char *const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString daySuffix(int day) {
  switch (day) {
  case 1: case 21: case 31: return QStringLiteral("st");
  case 2: case 22: return QStringLiteral("nd");
  case 3: case 23: return QStringLiteral("rd");
  default: return QStringLiteral("th");
  }
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

QString CaptionClockText(const QDateTime &now) {
  const QDate d = now.date();
  const QTime t = now.time();
  int h = t.hour();
  // 13:05 gives 1:05. Hour 12 stays 12 and hour 0 stays 0, which the next step widens to "00:05".
  if (h > 12) h -= 12;
  QString time = QString::number(h) + QLatin1Char(':') + twoDigits(t.minute());
  if (time.startsWith(QLatin1Char('0'))) time.prepend(QLatin1Char('0'));
  return QString::fromLatin1(kWeekdays[d.dayOfWeek() - 1]) + QStringLiteral("  ") + QString::number(d.day()) +
         daySuffix(d.day()) + QLatin1Char(' ') + QString::fromLatin1(kMonths[d.month() - 1]) + QLatin1Char(' ') +
         twoDigits(d.year() % 100) + QStringLiteral("   ") + time;
}

QString CaptionClockText() { return CaptionClockText(QDateTime::currentDateTime()); }

QString mainWindowCaption(const QString &clockText) { return ProgramTitle + QString(10, QLatin1Char(' ')) + clockText; }

QString previousMinuteCaption(const QString &caption) {
  QString previous = caption;
  const int L = previous.size();
  if (L < 5) return previous;
  const int m = previous.right(2).toInt();
  // ":05" becomes ":04"; at ":00" the minutes wrap to 59 and the hour goes back one.
  if (m > 0) {
    previous.replace(L - 2, 2, twoDigits(m - 1));
    return previous;
  }
  previous.replace(L - 2, 2, QStringLiteral("59"));
  // The hour: a space and a digit, or two digits, at positions L-4 and L-3
  // counted from 1.
  const int h = previous.mid(L - 5, 2).trimmed().toInt();
  QString hour;
  // Traces: " 1:00" gives "12:59", "10:00" gives " 9:59" with a space pad, and an hour of "00"
  // gives "11".
  if (h == 1) hour = QStringLiteral("12");
  else if (h == 0) hour = QStringLiteral("11");
  else hour = QStringLiteral("%1").arg(h - 1, 2, 10, QLatin1Char(' '));
  previous.replace(L - 5, 2, hour);
  return previous;
}
