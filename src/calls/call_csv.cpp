#include "calls/call_csv.h"

#include "calls/call_labels.h"

#include <QSaveFile>
#include <QStringList>

namespace {

QString field(const QString &text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
      !text.contains(QLatin1Char('\r')))
    return text;
  return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString number(int n) { return n < 0 ? QString() : QString::number(n); }

} // namespace

QByteArray callsCsv(const std::vector<CallRecord> &calls) {
  QString out = QStringLiteral("Time,Name,Number,Outcome,Duration (s),Closed by user,Came from,Data set,Group,Slot,"
                               "Entry,Port,Device\r\n");
  for (const CallRecord &c : calls) {
    const QStringList row{storedTime(c.started),
                          c.origin.name,
                          c.number,
                          outcomeText(c.outcome),
                          QString::number(c.durationMs / 1000.0, 'f', 1),
                          c.closedByUser ? QStringLiteral("yes") : QStringLiteral("no"),
                          c.origin.source,
                          c.origin.dataSet,
                          number(c.origin.group),
                          number(c.origin.slot),
                          number(c.origin.entry),
                          c.com > 0 ? QStringLiteral("COM%1").arg(c.com) : QString(),
                          c.device};
    QStringList fields;
    for (const QString &f : row) fields << field(f);
    out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  }
  return out.toUtf8();
}

QString writeCallsCsv(const QString &path, const QByteArray &csv) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(csv) != csv.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}
