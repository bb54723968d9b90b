#pragma once
// The Calls window's rows: the log's calls, newest first, read a page at a
// time as the view scrolls (never all 10,000 rows at once), filtered by a
// search text.

#include "calls/call_store.h"

#include <QAbstractTableModel>
#include <QDate>

#include <vector>

class CallLog;

class CallListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // The columns the window shows; the others stay hidden.
  enum Column { Id = 0, Time, Name, Number, Outcome, Duration, Source, FirstHidden = Source, ColumnCount };
  // How many calls are read at a time: a few screens of the list, so that a
  // keystroke in the search reads little more than what it shows.
  static constexpr int kPageRows = 64;

  explicit CallListModel(QObject *parent = nullptr);

  // Reads the first page again with `filter` (part of a name, or of a
  // number written any way). An empty filter shows every call.
  void load(CallLog &log, const QString &filter);
  QString filter() const { return filter_; }
  // The day "Today" means; the clock's by default.
  void setToday(const QDate &today) { today_ = today; }

  qint64 callId(int row) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  bool canFetchMore(const QModelIndex &parent) const override;
  void fetchMore(const QModelIndex &parent) override;

private:
  // The next page, after the last row read.
  std::vector<CallRecord> nextPage() const;

  CallLog *log_ = nullptr;
  QString filter_;
  CallFilter asked_;
  std::vector<CallRecord> rows_;
  bool atEnd_ = true;
  QDate today_;
};
