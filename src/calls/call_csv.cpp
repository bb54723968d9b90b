#include "calls/call_csv.h"

#include "calls/call_labels.h"
#include "store/export_file.h"

#include <QStringList>

namespace {

// A spreadsheet opening the file takes a cell that begins with one of
// these as a formula (or strips the tab or return before one): a name or a
// number from a contact or a link must stay text.
bool readAsFormula(const QString &text) {
  static const QString starts = QStringLiteral("=+-@\t\r");
  return !text.isEmpty() && starts.contains(text.front());
}

QString field(QString text) {
  if (readAsFormula(text)) text.prepend(QLatin1Char('\''));
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
      !text.contains(QLatin1Char('\r')))
    return text;
  return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString number(int n) { return n < 0 ? QString() : QString::number(n); }

} // namespace

QByteArray callsCsv(const std::vector<CallRecord> &calls) {
  QString out = QStringLiteral("Time,Name,Number,Outcome,Duration (s),Closed by user,Came from,Data set,Group,Slot,"
                               "Entry,Port,Device,Dialled\r\n");
  for (const CallRecord &c : calls) {
    const QStringList row{storedTime(c.started),
                          c.origin.name,
                          c.shownNumber(),
                          callOutcomeLabel(c),
                          QString::number(c.durationMs / 1000.0, 'f', 1),
                          c.closedByUser ? QStringLiteral("yes") : QStringLiteral("no"),
                          c.origin.source,
                          c.origin.dataSet,
                          number(c.origin.group),
                          number(c.origin.slot),
                          number(c.origin.entry),
                          c.com > 0 ? QStringLiteral("COM%1").arg(c.com) : QString(),
                          c.device,
                          c.number};
    QStringList fields;
    for (const QString &f : row) fields << field(f);
    out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  }
  return out.toUtf8();
}

QString writeCallsCsv(const QString &path, const QByteArray &csv) { return writeExportFile(path, csv); }
