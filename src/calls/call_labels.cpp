#include "calls/call_labels.h"

#include <QCoreApplication>

QString callTimeLabel(const QDateTime &started, const QDate &today) {
  const QDate day = started.date();
  const QString time = started.toString(QStringLiteral("HH:mm"));
  if (day == today) return QCoreApplication::translate("CallLabels", "Today %1").arg(time);
  if (day == today.addDays(-1)) return QCoreApplication::translate("CallLabels", "Yesterday %1").arg(time);
  return started.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString callNameLabel(const QString &name, const QString &source) {
  if (!name.isEmpty()) return name;
  if (source == kSourceCommand) return QCoreApplication::translate("CallLabels", "(--dial)");
  if (source == kSourceLink) return QCoreApplication::translate("CallLabels", "(link)");
  if (source == kSourceHandedOver) return QCoreApplication::translate("CallLabels", "(link or --dial)");
  return {};
}

QString callDurationLabel(int durationMs, CallOutcome outcome) {
  if (outcome == CallOutcome::NoModem || outcome == CallOutcome::ModemEngaged) return {};
  //: A call's duration in seconds.
  return QCoreApplication::translate("CallLabels", "%1 s").arg((durationMs + 500) / 1000);
}
