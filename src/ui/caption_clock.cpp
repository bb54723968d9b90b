#include "ui/caption_clock.h"

#include "ui/program_language.h"

#include <QCoreApplication>

namespace {

const char *const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The day of the month as the caption writes it: "1st", "22nd", "5th".
QString dayOfMonth(int day) {
  // French, for one, writes the first of the month apart ("1er") from the 21st and 31st.
  //: The first day of the month in the main window's caption, as in "Friday  1st Mar 04".
  if (day == 1) return QCoreApplication::translate("CaptionClock", "%1st", "the first day of the month only").arg(day);
  const char *text = nullptr;
  switch (day) {
  //: The day of the month in the main window's caption, as in "Friday  21st Mar 04".
  case 21:
  case 31: text = QT_TRANSLATE_NOOP("CaptionClock", "%1st"); break;
  //: The day of the month in the main window's caption, as in "Friday  2nd Mar 04".
  case 2:
  case 22: text = QT_TRANSLATE_NOOP("CaptionClock", "%1nd"); break;
  //: The day of the month in the main window's caption, as in "Friday  3rd Mar 04".
  case 3:
  case 23: text = QT_TRANSLATE_NOOP("CaptionClock", "%1rd"); break;
  //: The day of the month in the main window's caption, as in "Friday  5th Mar 04".
  default: text = QT_TRANSLATE_NOOP("CaptionClock", "%1th"); break;
  }
  return QCoreApplication::translate("CaptionClock", text).arg(day);
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

QString captionClockText(const QDateTime &now) {
  const QDate d = now.date();
  const QTime t = now.time();
  int h = t.hour();
  if (h > 12) h -= 12;
  QString time = QString::number(h) + QLatin1Char(':') + twoDigits(t.minute());
  if (time.startsWith(QLatin1Char('0'))) time.prepend(QLatin1Char('0'));
  // The user's language names the day and the month; English keeps its
  // own fixed names, whatever the system's locale says.
  const std::optional<QLocale> locale = language::translatedLocale();
  const QString weekday =
      locale ? locale->dayName(d.dayOfWeek(), QLocale::LongFormat) : QString::fromLatin1(kWeekdays[d.dayOfWeek() - 1]);
  const QString month =
      locale ? locale->monthName(d.month(), QLocale::ShortFormat) : QString::fromLatin1(kMonths[d.month() - 1]);
  return weekday + QStringLiteral("  ") + dayOfMonth(d.day()) + QLatin1Char(' ') + month + QLatin1Char(' ') +
         twoDigits(d.year() % 100) + QStringLiteral("   ") + time;
}

QString captionClockText() { return captionClockText(QDateTime::currentDateTime()); }

QString mainWindowCaption(const QString &clockText) { return ProgramTitle + QString(10, QLatin1Char(' ')) + clockText; }

QString previousMinuteCaption(const QDateTime &now) { return mainWindowCaption(captionClockText(now.addSecs(-60))); }

int msUntilNextMinute(const QTime &now) { return 60000 - (now.second() * 1000 + now.msec()); }
