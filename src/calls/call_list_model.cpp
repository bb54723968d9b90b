#include "calls/call_list_model.h"

#include "calls/call_labels.h"
#include "dialing/number_filter.h"

#include <QSqlQuery>
#include <QSqlRecord>

CallListModel::CallListModel(QObject *parent) : QSqlQueryModel(parent) {}

QString containsPattern(const QString &text) {
  QString escaped;
  escaped.reserve(text.size() + 2);
  for (QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) escaped += QLatin1Char('\\');
    escaped += c;
  }
  return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QSqlQuery filteredCalls(const QSqlDatabase &database, const QString &columns, const QString &filter) {
  const QString select = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM calls");
  QSqlQuery query(database);
  const QString text = filter.trimmed();
  if (text.isEmpty()) {
    query.prepare(select + QStringLiteral(" ORDER BY id DESC"));
  } else {
    // A number is searched by its dialable characters, so "234-234" finds
    // what went out as 234234.
    const QString digits = dialableCharacters(text);
    query.prepare(select + QStringLiteral(" WHERE name LIKE ? ESCAPE '\\' OR (? <> '' AND number LIKE ? ESCAPE '\\')"
                                           " ORDER BY id DESC"));
    query.addBindValue(containsPattern(text));
    query.addBindValue(digits);
    query.addBindValue(containsPattern(digits));
  }
  query.exec();
  return query;
}

void CallListModel::load(const QSqlDatabase &database, const QString &filter) {
  filter_ = filter;
  setQuery(filteredCalls(database, QStringLiteral("id, started, name, number, outcome, duration_ms, source"), filter));
}

QVariant CallListModel::stored(int row, int column) const {
  return QSqlQueryModel::data(index(row, column), Qt::DisplayRole);
}

qint64 CallListModel::callId(int row) const { return stored(row, Id).toLongLong(); }

QVariant CallListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole && index.column() == Duration)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QSqlQueryModel::data(index, role);
  const int row = index.row();
  switch (index.column()) {
  case Time: {
    const QDateTime started = timeFromStored(stored(row, Time).toString());
    if (role == Qt::ToolTipRole) return started.toString(Qt::ISODate);
    return callTimeLabel(started, today_.isValid() ? today_ : QDate::currentDate());
  }
  case Name: return callNameLabel(stored(row, Name).toString(), stored(row, Source).toString());
  case Number: return stored(row, Number).toString();
  case Outcome: return outcomeText(outcomeFromCode(stored(row, Outcome).toString()));
  case Duration:
    return callDurationLabel(stored(row, Duration).toInt(), outcomeFromCode(stored(row, Outcome).toString()));
  default: return QSqlQueryModel::data(index, role);
  }
}

QVariant CallListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QSqlQueryModel::headerData(section, orientation, role);
  switch (section) {
  case Time: return QStringLiteral("Time");
  case Name: return QStringLiteral("Name");
  case Number: return QStringLiteral("Number");
  case Outcome: return QStringLiteral("Outcome");
  case Duration: return QStringLiteral("Duration");
  default: return {};
  }
}
