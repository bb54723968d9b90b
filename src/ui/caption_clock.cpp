#include "ui/caption_clock.h"

namespace {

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
  if (h > 12) h -= 12;
  QString time = QString::number(h) + QLatin1Char(':') + twoDigits(t.minute());
  if (time.startsWith(QLatin1Char('0'))) time.prepend(QLatin1Char('0'));
  return QString::fromLatin1(kWeekdays[d.dayOfWeek() - 1]) + QStringLiteral("  ") + QString::number(d.day()) +
         daySuffix(d.day()) + QLatin1Char(' ') + QString::fromLatin1(kMonths[d.month() - 1]) + QLatin1Char(' ') +
         twoDigits(d.year() % 100) + QStringLiteral("   ") + time;
}

QString CaptionClockText() { return CaptionClockText(QDateTime::currentDateTime()); }

QString mainWindowCaption(const QString &clockText) { return ProgramTitle + QString(10, QLatin1Char(' ')) + clockText; }

QString previousMinuteCaption(const QDateTime &now) { return mainWindowCaption(CaptionClockText(now.addSecs(-60))); }

int msUntilNextMinute(const QTime &now) { return 60000 - (now.second() * 1000 + now.msec()); }
