// How the Calls window words and filters the log, and the CSV it exports.

#include "calls/call_csv.h"
#include "calls/call_labels.h"
#include "calls/call_list_model.h"
#include "calls/call_log.h"
#include "calls/sqlite_call_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The label depends only on how the call's date compares with the given today: the same day gives
// "Today", the day before gives "Yesterday", and any other date gives the full date with the time.
// That includes a date after today. Passing today in keeps the results the same whenever the test
// runs.
TEST(CallLabels, TimeIsWordedAgainstToday) {
  const QDate today(2026, 12, 13);
  struct Case {
    QDateTime started;
    const char *label;
  };
  const Case cases[] = {
      {QDateTime(today, QTime(0, 0)), "Today 00:00"},
      {QDateTime(today, QTime(23, 59)), "Today 23:59"},
      {QDateTime(QDate(2026, 12, 12), QTime(18, 2)), "Yesterday 18:02"},
      {QDateTime(QDate(2026, 12, 11), QTime(23, 59)), "2026-12-11 23:59"},
      {QDateTime(QDate(2025, 12, 13), QTime(9, 30)), "2025-12-13 09:30"},
      {QDateTime(QDate(2026, 12, 14), QTime(8, 0)), "2026-12-14 08:00"}, // a clock put back
  };
  for (const Case &c : cases) EXPECT_EQ(callTimeLabel(c.started, today), c.label) << c.label;
  // The first of a month: yesterday is the last of the one before.
  EXPECT_EQ(callTimeLabel(QDateTime(QDate(2026, 2, 28), QTime(7, 0)), QDate(2026, 3, 1)), "Yesterday 07:00");
}

// The duration is rounded to the nearest whole second rather than cut off, so 2600 ms gives "3 s".
// Outcomes where no dial took place show an empty duration. An empty name from a handed-over dial
// shows a placeholder instead of a blank cell.
TEST(CallLabels, NameAndDuration) {
  EXPECT_EQ(callNameLabel("Plumber", kSourceMainWindow), "Plumber");
  EXPECT_EQ(callNameLabel("", kSourceHandedOver), "(link or --dial)");
  EXPECT_EQ(callDurationLabel(15000, CallOutcome::Dialled), "15 s");
  EXPECT_EQ(callDurationLabel(2600, CallOutcome::Dialled), "3 s");
  EXPECT_EQ(callDurationLabel(0, CallOutcome::NoModem), "");
  EXPECT_EQ(callDurationLabel(0, CallOutcome::ModemEngaged), "");
}

// The text is wrapped in % for a contains search. Each %, _ and backslash gets a backslash in
// front, so "50%_a\b" becomes %50\%\_a\\b% and the user's characters are never taken as wildcards.
TEST(CallLabels, SearchPatternTakesWildcardsAsThemselves) {
  EXPECT_EQ(containsPattern("ab"), "%ab%");
  EXPECT_EQ(containsPattern("50%_a\\b"), "%50\\%\\_a\\\\b%");
}

// Four calls go into a fresh log, one with an empty name and one whose name holds a percent sign.
// This lets the filter cases test blank names and wildcard characters.
class CallListFilter : public ::testing::Test {
protected:
  void SetUp() override {
    for (auto [name, number] : {std::pair{"Anna Berg", "2342342345"}, std::pair{"Bob 100%", "9,5551234"},
                                std::pair{"Carla", "01234"}, std::pair{"", "777"}}) {
      CallRecord r;
      r.started = QDateTime::currentDateTime();
      r.number = number;
      r.origin.name = name;
      r.origin.source = kSourceMainWindow;
      ASSERT_EQ(log.append(r), CallLogProblem::None);
    }
  }
  // Each row is rendered as "name|number" after reloading with the filter, so a case lists exactly
  // what the view shows, in row order.
  QStringList shownNames(const QString &filter) {
    model.load(log, filter);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
      names << model.data(model.index(row, CallListModel::Name)).toString() + "|" +
                   model.data(model.index(row, CallListModel::Number)).toString();
    return names;
  }
  // dir is declared before log because members are built in declaration order, and the log needs
  // the temporary folder's path when it is constructed.
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  CallListModel model;
};

// Expected rows are newest first, the reverse of the order they were appended. Punctuation typed
// in a number filter is ignored: "234-234" and "(555) 12" find numbers stored without those signs,
// the second even across a comma. "1234" matches two numbers, and an all-blank filter acts like no
// filter.
TEST_F(CallListFilter, FindsByPartOfANameOrANumberWrittenAnyWay) {
  struct Case {
    const char *filter;
    QStringList shown;
  };
  const Case cases[] = {
      {"", {"|777", "Carla|01234", "Bob 100%|9,5551234", "Anna Berg|2342342345"}},
      {"   ", {"|777", "Carla|01234", "Bob 100%|9,5551234", "Anna Berg|2342342345"}},
      {"anna", {"Anna Berg|2342342345"}},
      {"ARL", {"Carla|01234"}},
      {"234-234", {"Anna Berg|2342342345"}},
      {"(555) 12", {"Bob 100%|9,5551234"}},
      {"100%", {"Bob 100%|9,5551234"}},
      {"b%", {}}, // the % is a percent sign, not "anything"
      {"_", {}},
      {"1234", {"Carla|01234", "Bob 100%|9,5551234"}},
      {"zzz", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(shownNames(c.filter), c.shown) << "filter \"" << c.filter << "\"";
}

// The list reads a page at a time as the view asks for more: each call
// once, newest first, whether or not it matches a search, and a call
// recorded while the list is read does not push another one into a page twice.
TEST(CallListPages, EveryMatchingCallComesOnceNewestFirst) {
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  // Two full pages plus ten calls, so the last fetch returns a partial page.
  const int total = 2 * CallListModel::kPageRows + 10;
  for (int i = 0; i < total; ++i) {
    CallRecord r;
    r.started = QDateTime::currentDateTime();
    r.number = QString::number(5550000 + i);
    r.origin.name = (i % 3 == 0 ? "Three " : "Other ") + QString::number(i);
    r.origin.source = kSourceMainWindow;
    ASSERT_EQ(log.append(r), CallLogProblem::None);
  }
  struct Case {
    const char *filter;
    int shown;
  };
  // Names with i divisible by 3 match "three". For indices 0..total-1 that is (total+2)/3, as with
  // 10 calls: 0, 3, 6 and 9 make 4, which is 12/3.
  for (const Case &c : {Case{"", total}, Case{"three", (total + 2) / 3}}) {
    SCOPED_TRACE(c.filter);
    CallListModel model;
    model.load(log, c.filter);
    EXPECT_EQ(model.rowCount(), std::min(c.shown, int(CallListModel::kPageRows)));
    // Only in the unfiltered case, a call newer than every loaded row is added after the first
    // page. The later pages must neither show it nor repeat a row it pushed down, so the count
    // stays at total.
    if (c.filter[0] == '\0') {
      CallRecord later;
      later.started = QDateTime::currentDateTime();
      later.number = "999";
      later.origin.source = kSourceMainWindow;
      ASSERT_EQ(log.append(later), CallLogProblem::None);
    }
    // The fetches are capped at ten so that a model that always reports more cannot hang the test.
    for (int pages = 0; model.canFetchMore({}) && pages < 10; ++pages) model.fetchMore({});
    EXPECT_FALSE(model.canFetchMore({}));
    ASSERT_EQ(model.rowCount(), c.shown);
    // Strictly falling ids prove both newest-first order and that no call appears twice.
    for (int row = 1; row < model.rowCount(); ++row)
      ASSERT_LT(model.callId(row), model.callId(row - 1)) << "row " << row;
    // The last row is the first call appended (i = 0), which also matches "three".
    EXPECT_EQ(model.data(model.index(model.rowCount() - 1, CallListModel::Number)).toString(), "5550000");
  }
}

// The name holds a comma, a quote and a line break, so it is quoted with the inner quote doubled.
// The Number column shows the stored number with a leading apostrophe because it starts with +.
// The dialled number goes in the last column, quoted for its comma. The time keeps its offset, the
// duration is in seconds with one decimal, and the port is written as COM5.
TEST(CallCsv, HeaderRowAndFieldsQuotedWhereNeeded) {
  CallRecord r;
  r.started = QDateTime(QDate(2026, 12, 13), QTime(10, 15, 0), Qt::OffsetFromUTC, -5 * 3600);
  r.number = "9,555";
  r.storedNumber = "+44 20 7946 0018";
  r.origin = {kSourceEditor, "private", 2, 5, 3, QStringLiteral("Smith, \"Jo\"\nÅsa")};
  r.com = 5;
  r.device = "/dev/ttyACM0";
  r.durationMs = 15000;
  r.closedByUser = true;
  const QByteArray csv = callsCsv({r});
  const QList<QByteArray> lines = csv.split('\n');
  EXPECT_EQ(lines[0], "Time,Name,Number,Outcome,Duration (s),Closed by user,Came from,Data set,Group,Slot,Entry,"
                      "Port,Device,Dialled\r");
  EXPECT_EQ(csv.mid(csv.indexOf("\r\n") + 2),
            QString("2026-12-13T10:15:00.000-05:00,\"Smith, \"\"Jo\"\"\nÅsa\",'+44 20 7946 0018,Dialled,15.0,yes,"
                    "contact editor,private,2,5,3,COM5,/dev/ttyACM0,\"9,555\"\r\n")
                .toUtf8());
}

// A cell a spreadsheet would run as a formula is written as text.
TEST(CallCsv, CellsThatWouldBeFormulasAreWrittenAsText) {
  // A leading =, +, -, @, tab or carriage return gets an apostrophe. When the cell also needs
  // quoting, for a comma or a line end, the apostrophe goes inside the quotes. An = in mid-text is
  // left as is.
  struct Case {
    QString name, cell;
  } cases[] = {
      {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
      {"+1+2", "'+1+2"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "\"'\r=1\""},
      {"=1,2", "\"'=1,2\""},
      {"Ann = Bob", "Ann = Bob"},
      {"", ""},
  };
  for (const Case &c : cases) {
    CallRecord r;
    r.started = QDateTime(QDate(2026, 12, 13), QTime(10, 15, 0), Qt::UTC);
    r.origin.name = c.name;
    // The row after the header is taken, and section 1 starts at the Name column.
    const QString row = QString::fromUtf8(callsCsv({r})).section(QStringLiteral("\r\n"), 1);
    EXPECT_TRUE(row.section(QLatin1Char(','), 1).startsWith(c.cell + QLatin1Char(','))) << row.toStdString();
  }
  CallRecord r;
  r.number = "+44 20 7946 0018";
  EXPECT_TRUE(callsCsv({r}).contains(",'+44 20 7946 0018,"));
}

// An empty result means the file was written; any failure returns a non-empty message.
TEST(CallCsv, WritesWholeOrSaysWhy) {
  QTemporaryDir dir;
  EXPECT_EQ(writeCallsCsv(dir.path() + "/calls.csv", callsCsv({})), "");
  EXPECT_NE(writeCallsCsv(dir.path() + "/no/such/folder/calls.csv", callsCsv({})), "");
}

} // namespace
