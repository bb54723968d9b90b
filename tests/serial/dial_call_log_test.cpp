// Every dial through dialNumber lands in the call log, and a log that is
// damaged or held by another copy never stops the dial.

#include "calls/call_recorder.h"
#include "dialing/dial_number.h"
#include "dialing/dialing_window.h"
#include "modem_rig.h"
#include "store/session.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

class DialCallLog : public ModemRig {
protected:
  void SetUp() override {
    // The rig's own set-up first: it points every COM number away from the
    // machine's real serial ports, so that a console on /dev/ttyS0 is no modem.
    ModemRig::SetUp();
    resetCallLogs();
    setCallLogNotice([this](const QString &text) { told << text; });
    session.folders.privateData = privateData() + "/";
    session.settings.DataLocation = 0;
    mainWindow.show();
  }
  void TearDown() override {
    setCallLogNotice({});
    resetCallLogs();
  }

  // Dials `number` from the main window's Dial button on the modem of COM2,
  // closing the dialing window as soon as it stands.
  bool dialOnCom2(const QString &number) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (auto *form = qobject_cast<DialingWindow *>(QApplication::activeModalWidget())) form->close();
    });
    closer.start(20);
    CallOrigin origin;
    origin.source = kSourceMainWindow;
    origin.group = 2;
    origin.slot = 9;
    origin.name = "Ann Archer";
    return dialNumber(session, number, &mainWindow, origin);
  }
  QString logPath() const { return privateData() + "/Calls.sqlite"; }

  Session session;
  QWidget mainWindow;
  QStringList told;
};

TEST_F(DialCallLog, ADialIsWrittenOnceWithItsPortAndOutcome) {
  startModem(2, "OK");
  session.settings.ModemPort = 2;
  ASSERT_TRUE(dialOnCom2("(234) 234-2345"));
  const std::vector<CallRecord> calls = callLogIn(session.folders.privateData).all();
  ASSERT_EQ(calls.size(), 1u);
  const CallRecord &c = calls[0];
  EXPECT_EQ(c.number, "2342342345");
  EXPECT_EQ(c.shownNumber(), "(234) 234-2345") << "the Calls window shows the number as stored";
  EXPECT_EQ(c.outcome, CallOutcome::Dialled);
  EXPECT_EQ(c.com, 2);
  EXPECT_FALSE(c.device.isEmpty());
  EXPECT_EQ(c.origin.name, "Ann Archer");
  EXPECT_EQ(c.origin.dataSet, "private");
  EXPECT_TRUE(c.closedByUser);
  EXPECT_LT(c.durationMs, 5000);
  EXPECT_LE(qAbs(c.started.secsTo(QDateTime::currentDateTime())), 10);
  EXPECT_TRUE(told.isEmpty());
}

TEST_F(DialCallLog, NoModemIsWrittenAsSuchAfterTheMessage) {
  session.settings.ModemPort = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Ok)->click();
  });
  answer.start(20);
  EXPECT_FALSE(dialNumber(session, "1", &mainWindow));
  const std::vector<CallRecord> calls = callLogIn(session.folders.privateData).all();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].outcome, CallOutcome::NoModem);
  EXPECT_EQ(calls[0].com, 0);
  EXPECT_EQ(calls[0].durationMs, 0);
}

TEST_F(DialCallLog, ADamagedLogIsSetAsideAndTheDialStillHappens) {
  startModem(2, "OK");
  session.settings.ModemPort = 2;
  QFile file(logPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(8192, '\x5a'));
  file.close();
  ASSERT_TRUE(dialOnCom2("5550100"));
  EXPECT_EQ(received(2), "ATV1Q0Z0\r\nATDT5550100;\r\nATDT5550100;\r\nATH\r");
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("damaged")) << told[0].toStdString();
  EXPECT_EQ(callLogIn(session.folders.privateData).all().size(), 1u);
  // A second dial is written to the new log without a word.
  ASSERT_TRUE(dialOnCom2("5550100"));
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(callLogIn(session.folders.privateData).all().size(), 2u);
}

TEST_F(DialCallLog, ALogLockedByAnotherCopyNeitherStopsNorHoldsTheDial) {
  startModem(2, "OK");
  session.settings.ModemPort = 2;
  ASSERT_TRUE(dialOnCom2("1")); // the log exists
  {
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-copy");
    other.setDatabaseName(logPath());
    ASSERT_TRUE(other.open());
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(dialOnCom2("2"));
    EXPECT_TRUE(received(2).endsWith("ATDT2;\r\nATDT2;\r\nATH\r")) << received(2).toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("busy")) << told[0].toStdString();
    hold.exec("ROLLBACK");
    other.close();
  }
  QSqlDatabase::removeDatabase("other-copy");
  // Once the other copy lets go, the kept call is written with the next one.
  ASSERT_TRUE(dialOnCom2("3"));
  const std::vector<CallRecord> calls = callLogIn(session.folders.privateData).all();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].number, "3");
  EXPECT_EQ(calls[1].number, "2");
  EXPECT_EQ(told.size(), 1);
}

} // namespace
