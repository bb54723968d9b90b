/*
 * Pages the log's calls into a table model. nextPage asks the log for up to kPageRows calls
 * matching the filter, after the last row held. load starts over and fetchMore appends, and atEnd_
 * turns true once a page comes back short. Cell text is worked out by the label functions each
 * time a cell is asked for.
 */
#include "calls/call_list_model.h"

#include "calls/call_filter.h"
#include "calls/call_labels.h"
#include "calls/call_log.h"
#include <QCoreApplication>

CallListModel::CallListModel(QObject *parent) : QAbstractTableModel(parent) {}

std::vector<CallRecord> CallListModel::nextPage() const {
  if (!log_) return {};
  // The id passed is that of the last row held, or 0 before any row is read.
  return log_->matching(asked_, rows_.empty() ? 0 : rows_.back().id, kPageRows);
}

void CallListModel::load(CallLog &log, const QString &filter) {
  beginResetModel();
  log_ = &log;
  filter_ = filter;
  asked_ = callFilterFor(filter);
  // rows_ must be empty before nextPage, or the new filter's first page would start after the old
  // list's last id.
  rows_.clear();
  rows_ = nextPage();
  // A short first page ends the list: 40 matches give atEnd_ true, while exactly 64 leave it false
  // until the next, empty, fetch.
  atEnd_ = rows_.size() < std::size_t(kPageRows);
  endResetModel();
}

bool CallListModel::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && !atEnd_; }

void CallListModel::fetchMore(const QModelIndex &parent) {
  if (!canFetchMore(parent)) return;
  std::vector<CallRecord> page = nextPage();
  atEnd_ = page.size() < std::size_t(kPageRows);
  // An empty page still sets atEnd_ but inserts no rows.
  if (page.empty()) return;
  const int first = int(rows_.size());
  // The new rows take positions first through first + page size - 1, e.g. 64 to 127 for the second
  // full page.
  beginInsertRows({}, first, first + int(page.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
  endInsertRows();
}

int CallListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int CallListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

qint64 CallListModel::callId(int row) const {
  // A row outside the list gives id 0.
  return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)].id : 0;
}

QVariant CallListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  // Duration is right-aligned whatever its text.
  if (role == Qt::TextAlignmentRole && index.column() == Duration) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  // Tooltips show the cell's text, except for Time (ISO time) and Outcome (the full reason).
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const CallRecord &call = rows_[std::size_t(index.row())];
  switch (index.column()) {
  case Id: return qlonglong(call.id);
  case Time:
    if (role == Qt::ToolTipRole) return call.started.toString(Qt::ISODate);
    // Without setToday, "Today" is the clock's current date at each call.
    return callTimeLabel(call.started, today_.isValid() ? today_ : QDate::currentDate());
  case Name: return callNameLabel(call.origin.name, call.origin.source);
  case Number: return call.shownNumber();
  case Outcome:
    if (role == Qt::ToolTipRole) return callOutcomeReason(call);
    return callOutcomeLabel(call);
  case Duration: return callDurationLabel(call.durationMs, call.outcome);
  case Source: return call.origin.source;
  default: return {};
  }
}

QVariant CallListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display text is given here; Id and Source have no header text.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
  case Time: return QCoreApplication::translate("CallListModel", "Time");
  case Name: return QCoreApplication::translate("CallListModel", "Name");
  case Number: return QCoreApplication::translate("CallListModel", "Number");
  case Outcome: return QCoreApplication::translate("CallListModel", "Outcome");
  case Duration: return QCoreApplication::translate("CallListModel", "Duration");
  default: return {};
  }
}
