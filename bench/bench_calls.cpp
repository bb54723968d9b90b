// The Calls window on a log of 10,000 calls: opening it against reading the
// same rows with a plain query, and one keystroke's filter (with the list
// painted) against the 16 ms of one frame, the plain query's filter beside it.

#include "paired.h"

#include "calls/call_filter.h"
#include "calls/call_log.h"
#include "calls/calls_form.h"
#include "calls/sqlite_call_store.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr double kFrameMs = 16.0;

class FullLog {
public:
  FullLog() : file_(dir_.path() + "/"), log_(dir_.path() + "/") {
    file_.open();
    // Written in one transaction: the log's own writes keep it at this size.
    QSqlDatabase db = file_.database();
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(
        "INSERT INTO calls (started, number, source, data_set, group_no, slot, entry, name, com, device,"
        " outcome, duration_ms) VALUES (?, ?, 'main window', 'private', ?, ?, -1, ?, 3, '/dev/ttyS2', ?, ?)");
    const QDateTime start = QDateTime::currentDateTime().addDays(-60);
    for (int i = 0; i < kCallsKept; ++i) {
      insert.addBindValue(storedTime(start.addSecs(i * 500)));
      insert.addBindValue(QStringLiteral("555%1").arg(i * 7919 % 10000000, 7, 10, QLatin1Char('0')));
      insert.addBindValue(i % 100);
      insert.addBindValue(i % 30);
      insert.addBindValue(QStringLiteral("Contact %1 %2").arg(QChar('A' + i % 26)).arg(i % 3000));
      insert.addBindValue(i % 10 ? QStringLiteral("dialled") : QStringLiteral("no-modem"));
      insert.addBindValue(i % 10 ? 15000 : 0);
      insert.exec();
    }
    db.commit();
  }
  CallLog &log() { return log_; }

  // The floor: the rows the window lists, read with a plain query.
  int plainRead(const QString &filter) {
    QSqlQuery q = filteredCalls(file_.database(), "id, started, name, number, outcome, duration_ms, source",
                                callFilterFor(filter));
    int rows = 0;
    while (q.next()) {
      for (int c = 0; c < 7; ++c) q.value(c);
      ++rows;
    }
    return rows;
  }

private:
  QTemporaryDir dir_;
  // The file as the floor reads it, and the log the window reads it through.
  SqliteCallStore file_;
  CallLog log_;
};

void BM_CallsWindow_Open10000_vs_PlainQuery(benchmark::State &state) {
  FullLog full;
  paired::timePairs(
      state, 1,
      [&] {
        CallsForm form(full.log(), {});
        form.show();
        form.list()->repaint();
        QApplication::processEvents();
      },
      [&] { full.plainRead({}); }, 2.0);
}

void BM_CallsFilter_Keystroke_vs_Frame(benchmark::State &state) {
  FullLog full;
  CallsForm form(full.log(), {});
  form.show();
  QApplication::processEvents();
  // A user typing a name, then a number, one key at a time.
  const QStringList typed{"c",   "co",   "con",   "cont",   "contact b", "contact b 1", "contact b 12", "", "5", "55",
                          "555", "5551", "55512", "555123", ""};
  paired::Pairs pairs, plain;
  int k = 0;
  for (auto _ : state) {
    const QString text = typed[k++ % typed.size()];
    const double s = paired::seconds([&] {
      form.searchText()->setText(text);
      form.list()->repaint();
    });
    const double f = paired::seconds([&] { full.plainRead(text); });
    state.SetIterationTime(s);
    pairs.add(s * 1e3, kFrameMs);
    plain.add(s * 1e3, f * 1e3);
  }
  pairs.report(state, "ms", 1.0);
  // The slowest key matters as much as the median: each must fit a frame.
  pairs.reportSpread(state);
  plain.reportAs(state, "subject_key_ms", "floor_key_ms");
}

} // namespace

BENCHMARK(BM_CallsWindow_Open10000_vs_PlainQuery)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallsFilter_Keystroke_vs_Frame)->UseManualTime()->Iterations(45)->Unit(benchmark::kMillisecond);
