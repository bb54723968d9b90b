#pragma once
// The Calls window's rows: a query over the log, newest first, read as the
// view scrolls (never all 10,000 rows at once), filtered by a search text.

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>

class CallListModel : public QSqlQueryModel {
  Q_OBJECT
public:
  // The columns the window shows; the others stay hidden.
  enum Column { Id = 0, Time, Name, Number, Outcome, Duration, Source, FirstHidden = Source };

  explicit CallListModel(QObject *parent = nullptr);

  // Runs the query again with `filter` (part of a name, or of a number
  // written any way). An empty filter shows every call.
  void load(const QSqlDatabase &database, const QString &filter);
  QString filter() const { return filter_; }
  // The day "Today" means; the clock's by default.
  void setToday(const QDate &today) { today_ = today; }

  qint64 callId(int row) const;

  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  // A column's value as the query read it.
  QVariant stored(int row, int column) const;

  QString filter_;
  QDate today_;
};

// The calls matching `filter` as the window shows them, newest first, with
// the `columns` given (a SELECT list over the table calls).
QSqlQuery filteredCalls(const QSqlDatabase &database, const QString &columns, const QString &filter);

// The LIKE pattern that finds `text` anywhere, with % _ and \ taken as
// themselves.
QString containsPattern(const QString &text);
