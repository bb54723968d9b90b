// The call log with the real program and a fake modem on a pseudo-terminal:
// dials from three roads are remembered with their names, numbers, outcomes
// and durations, the Calls window redials a call with the same bytes, and a
// kill right after a dial leaves the log readable.

#include "support/fake_serial_ports.h"
#include "support/modem_program_fixture.h"
#include "support/private_data_set.h"

#include "calls/call_log.h"
#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/settings.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

#include <gtest/gtest.h>

#include <signal.h>

using namespace e2e;

namespace {

class Calls : public ModemProgramFixture {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ModemProgramFixture::SetUp());
    ContactRecord ann;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded("(234) 234-2345"), ansi::padded("")};
    writeContact(folder(), 0, 0, ann);
    writeOlderCalls();
  }

  // Calls of yesterday and of last week, as an earlier run left them.
  void writeOlderCalls() {
    CallLog log(folder());
    const QDateTime now = QDateTime::currentDateTime();
    struct Older {
      int daysAgo;
      const char *name;
      const char *number;
      CallOutcome outcome;
    };
    for (const Older &o :
         {Older{8, "Dentist", "5550123", CallOutcome::Dialled},
          Older{3, "Garage and Tyre Centre, Unit 14 of the Western Industrial Estate", "5559876", CallOutcome::NoModem},
          Older{1, "Plumber", "9,5554433", CallOutcome::Dialled},
          Older{1, "Bakery", "5551111", CallOutcome::ModemEngaged}}) {
      CallRecord r;
      r.started = QDateTime(now.date().addDays(-o.daysAgo), QTime(9 + o.daysAgo, 30));
      r.number = o.number;
      r.origin = {kSourceMainWindow, "private", 5, o.daysAgo, -1, o.name};
      r.outcome = o.outcome;
      r.durationMs = o.outcome == CallOutcome::Dialled ? 15000 : 0;
      ASSERT_EQ(log.append(r), CallLogProblem::None);
    }
  }

  QString viewablePhoneForm() const { return x.viewableNamed("^ Telvarin$"); }

  void awaitBytes(const QByteArray &bytes) {
    EXPECT_TRUE(waitUntil([&] { return received() == bytes; }, std::chrono::seconds(20)))
        << "modem got: " << received().toStdString();
  }

  void closeDialingWindow() {
    QString phoneForm;
    ASSERT_TRUE(waitUntil([&] { return !(phoneForm = viewablePhoneForm()).isEmpty(); }))
        << "the dialing window did not appear";
    x.run("wmctrl", {"-i", "-c", phoneForm});
    ASSERT_TRUE(waitUntil([&] { return viewablePhoneForm().isEmpty(); }));
  }

  static QByteArray dialOf(const QByteArray &digits) {
    const QByteArray dial = "ATDT" + digits + ";\r\n";
    return dial + dial; // a fixed port: the initialisation goes first
  }

  struct Row {
    QString name, number, source, outcome;
    int durationMs, group, slot, entry;
  };
  // The rows of today, newest first, read from the file as another program would.
  std::vector<Row> todaysRows() const {
    std::vector<Row> rows;
    const QString connection = QStringLiteral("look");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
      db.setDatabaseName(folder() + "Calls.sqlite");
      db.setConnectOptions("QSQLITE_OPEN_READONLY");
      if (db.open()) {
        QSqlQuery q(db);
        q.prepare("SELECT name, number, source, outcome, duration_ms, group_no, slot, entry FROM calls"
                  " WHERE started >= ? ORDER BY id DESC");
        q.addBindValue(QDate::currentDate().toString(Qt::ISODate));
        q.exec();
        while (q.next())
          rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt()});
      }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
  }
};

} // namespace

TEST_F(Calls, ThreeRoadsAreRememberedAndTheWindowRedialsAndAKillLeavesTheLogReadable) {
  const QByteArray init = "ATV1Q0Z0\r\n";
  const QByteArray hangUp = "ATH\r";
  // Road 1: a start with --dial and no copy running dials from the tray; its
  // dialing window stands its full 15 seconds.
  program.startWith({"--dial", "555-0100"});
  QByteArray expected = init + dialOf("5550100");
  awaitBytes(expected);
  expected += hangUp;
  awaitBytes(expected);

  // Road 2: the main window's floating Dial button over Ann Archer.
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
  ASSERT_TRUE(program.start()->waitForFinished(10000)); // brings the hidden window up
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  x.moveTo(window, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
  x.moveTo(window, QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
  x.moveTo(window, QPoint((36 + 36 + 2568 - 300) / 15, (36 + 402 + 30 + 120) / 15));
  x.run("xdotool", {"click", "1"});
  expected += init + dialOf("2342342345");
  awaitBytes(expected);
  closeDialingWindow();
  expected += hangUp;
  awaitBytes(expected);

  // Road 3: the contact editor's Dial button beside the number.
  x.moveTo(window, QPoint((36 + 36 + 300) / 15, (36 + 402 + 120) / 15));
  x.run("xdotool", {"click", "1"});
  QString editor;
  ASSERT_TRUE(waitUntil([&] { return !(editor = x.viewableNamed("^Contact - Ann Archer$")).isEmpty(); }));
  x.moveTo(editor, QPoint((2124 + 276) / 15, (4752 + 150) / 15));
  x.run("xdotool", {"click", "1"});
  expected += init + dialOf("2342342345");
  awaitBytes(expected);
  closeDialingWindow();
  expected += hangUp;
  awaitBytes(expected);
  x.moveTo(editor, QPoint((72 + 1300) / 15, (7272 + 384) / 15)); // Save and Exit
  x.run("xdotool", {"click", "1"});
  ASSERT_TRUE(waitUntil([&] { return x.viewableNamed("^Contact - Ann Archer$").isEmpty(); }));

  std::vector<Row> rows = todaysRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "Ann Archer");
  EXPECT_EQ(rows[0].source, "contact editor");
  EXPECT_EQ(rows[0].number, "2342342345");
  EXPECT_EQ(rows[0].entry, -1);
  EXPECT_EQ(rows[1].name, "Ann Archer");
  EXPECT_EQ(rows[1].source, "main window");
  EXPECT_EQ(rows[1].number, "2342342345");
  EXPECT_EQ(rows[1].group, 0);
  EXPECT_EQ(rows[1].slot, 0);
  EXPECT_EQ(rows[2].name, "--dial 555-0100");
  EXPECT_EQ(rows[2].source, "--dial");
  EXPECT_EQ(rows[2].number, "5550100");
  for (const Row &r : rows) EXPECT_EQ(r.outcome, "dialled");
  // Closed by the user within a few seconds; left standing, its 15 seconds.
  EXPECT_LT(rows[0].durationMs, 10000);
  EXPECT_LT(rows[1].durationMs, 10000);
  EXPECT_NEAR(rows[2].durationMs, 15000, 1500);

  // The Calls window, by its key over the main window.
  x.run("xdotool", {"windowactivate", "--sync", window});
  x.run("xdotool", {"key", "ctrl+l"});
  QString calls;
  ASSERT_TRUE(waitUntil([&] { return !(calls = x.viewableNamed("^ Telvarin - Calls$")).isEmpty(); }));
  x.moveTo(calls, QPoint(300, 120)); // over the list: its quick help shows
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/calls.png"));

  // Enter redials the newest call, the same bytes as before.
  x.run("xdotool", {"windowactivate", "--sync", calls});
  x.run("xdotool", {"key", "Return"});
  expected += init + dialOf("2342342345");
  awaitBytes(expected);
  closeDialingWindow();
  expected += hangUp;
  awaitBytes(expected);

  // Killed as soon as the dial is over: the log is still a sound database
  // (with or without the last call, which may not have been written yet).
  QProcess *running = program.processes().front();
  ::kill(pid_t(running->processId()), SIGKILL);
  running->waitForFinished(5000);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "after-kill");
    db.setDatabaseName(folder() + "Calls.sqlite");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("PRAGMA integrity_check"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ok");
  }
  QSqlDatabase::removeDatabase("after-kill");
  rows = todaysRows();
  ASSERT_GE(rows.size(), 3u);
  if (rows.size() == 4) {
    EXPECT_EQ(rows[0].source, "redial");
    EXPECT_EQ(rows[0].name, "Ann Archer");
    EXPECT_EQ(rows[0].number, "2342342345");
  }
}
