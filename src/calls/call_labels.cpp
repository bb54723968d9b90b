#include "calls/call_labels.h"

QString callTimeLabel(const QDateTime &started, const QDate &today) {
  const QDate day = started.date();
  const QString time = started.toString(QStringLiteral("HH:mm"));
  if (day == today) return QStringLiteral("Today ") + time;
  if (day == today.addDays(-1)) return QStringLiteral("Yesterday ") + time;
  return started.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString callNameLabel(const QString &name, const QString &source) {
  if (!name.isEmpty()) return name;
  if (source == kSourceCommand) return QStringLiteral("(--dial)");
  if (source == kSourceLink) return QStringLiteral("(link)");
  if (source == kSourceHandedOver) return QStringLiteral("(link or --dial)");
  return {};
}

QString callDurationLabel(int durationMs, CallOutcome outcome) {
  if (outcome == CallOutcome::NoModem || outcome == CallOutcome::ModemEngaged) return {};
  return QStringLiteral("%1 s").arg((durationMs + 500) / 1000);
}
