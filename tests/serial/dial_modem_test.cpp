// Dials through the real serial code to fake modems on pseudo-terminals.

#include "modem_rig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QByteArray kInit = "ATV1Q0Z0\r\n";
// On a loaded machine a real pty answers a few looks of the stepping clock
// late; a port that held the dial up (a blocking write, an endless read)
// costs hundreds of milliseconds more than this.
constexpr int kLooksOnABusyMachineMs = 50;

QByteArray twice(const QByteArray &command) { return command + command; }

class DialThroughModem : public ModemRig {
protected:
  DialOutcome dial(std::int16_t modemPort, const QString &number) {
    auto port = makePort();
    QtDialClock clock;
    return runDialSequence(port, clock, user, modemPort, number);
  }
  RecordingUser user;
};

TEST_F(DialThroughModem, AutoFindDialsTheLowestPortThatAnswersOk) {
  startModem(3, "OK");
  startModem(5, "OK");
  EXPECT_EQ(dial(0, "2342342345"), DialOutcome::Dialled);
  EXPECT_EQ(received(3), kInit + twice("ATDT2342342345;\r\n") + "ATH\r");
  EXPECT_EQ(receivedSoFar(5), QByteArray()) << "COM5 must not be touched once COM3 answered";
  EXPECT_EQ(user.events, QStringList{"window:2342342345"});
}

struct NumberCase {
  const char *shown;
  const char *dialled;
};

TEST_F(DialThroughModem, OnlyDialableCharactersReachTheModem) {
  const NumberCase cases[] = {
      {"(234) 234 2345", "2342342345"}, {"9,234 234 2345", "9,2342342345"},
      {"234-234-2345", "2342342345"},   {"  *31#  ", "*31#"},
      {"(call Bob) - +", ""},
  };
  int com = 1;
  for (const NumberCase &c : cases) {
    SCOPED_TRACE(c.shown);
    startModem(com, "OK");
    user.events.clear();
    EXPECT_EQ(dial(std::int16_t(com), QString::fromLatin1(c.shown)), DialOutcome::Dialled);
    const QByteArray command = QByteArray("ATDT") + c.dialled + ";\r\n";
    EXPECT_EQ(received(com), kInit + twice(command) + "ATH\r");
    EXPECT_EQ(user.events, QStringList{QStringLiteral("window:") + c.dialled});
    ++com;
  }
}

struct FailureCase {
  const char *name;
  const char *holdCom2; // how another program holds COM2, or nullptr
  std::int16_t modemPort;
  DialOutcome outcome;
  const char *text;
};

TEST_F(DialThroughModem, NoModemFoundTellsWhetherAPortWasInUse) {
  const FailureCase cases[] = {
      {"nothing anywhere", nullptr, 0, DialOutcome::NoModem, " Can't find a modem! "},
      {"COM2 flocked", "flock", 0, DialOutcome::ModemEngaged, " The modem is engaged! "},
      {"COM2 exclusive", "exclusive", 0, DialOutcome::ModemEngaged, " The modem is engaged! "},
      {"COM2 lock file", "uucp", 0, DialOutcome::ModemEngaged, " The modem is engaged! "},
      {"fixed COM2 held", "flock", 2, DialOutcome::ModemEngaged, " The modem is engaged! "},
      {"fixed COM4 absent", nullptr, 4, DialOutcome::NoModem, " Can't find a modem! "},
  };
  for (const FailureCase &c : cases) {
    SCOPED_TRACE(c.name);
    resetPorts();
    if (c.holdCom2) holdPort(2, c.holdCom2);
    user.events.clear();
    EXPECT_EQ(dial(c.modemPort, "123"), c.outcome);
    EXPECT_EQ(user.events, (QStringList{"alert", QStringLiteral("message:") + c.text}));
  }
}

TEST_F(DialThroughModem, ModemsThatDoNotSayOkAreSkippedByAutoFind) {
  startModem(1, "ok");
  startModem(2, "none");
  startModem(4, "garbage");
  EXPECT_EQ(dial(0, "123"), DialOutcome::NoModem);
  for (int com : {1, 2, 4}) EXPECT_EQ(received(com, kInit), kInit) << "COM" << com;
  EXPECT_EQ(user.events, (QStringList{"alert", "message: Can't find a modem! "}));
}

TEST_F(DialThroughModem, AFixedPortIsDialledWhateverItAnswers) {
  int com = 1;
  for (const char *answer : {"ok", "none", "garbage"}) {
    SCOPED_TRACE(answer);
    startModem(com, answer);
    user.events.clear();
    EXPECT_EQ(dial(std::int16_t(com), "555"), DialOutcome::Dialled);
    EXPECT_EQ(received(com), kInit + twice("ATDT555;\r\n") + "ATH\r");
    EXPECT_EQ(user.events, QStringList{"window:555"});
    ++com;
  }
}

TEST_F(DialThroughModem, AModemPulledOutDuringTheCallIsReportedAndReleased) {
  // Pulled out once the dial command is through, while the window shows: a
  // modem that vanished at the dial command itself could fail the command's
  // second copy instead, as the machine's timing falls.
  startModem(6, "OK");
  user.whileWindowShows = [this] {
    // Once the modem has read the whole dial command, as a modem pulled out
    // a moment later would have.
    QElapsedTimer since;
    since.start();
    while (!receivedSoFar(6).contains("ATDT777;\r\nATDT777;\r\n") && since.elapsed() < 5000) QThread::msleep(5);
    process(6).terminate();
    process(6).waitForFinished(3000);
  };
  EXPECT_EQ(dial(6, "777"), DialOutcome::LostBeforeHangUp);
  EXPECT_TRUE(receivedSoFar(6).startsWith(kInit + "ATDT777;\r"));
  EXPECT_EQ(user.events, (QStringList{"window:777", "alert", QStringLiteral("message:") + kModemLostBeforeHangUpText}));
  // The next dial starts afresh and finds the other modem.
  startModem(7, "OK");
  user.events.clear();
  user.whileWindowShows = nullptr;
  EXPECT_EQ(dial(0, "1"), DialOutcome::Dialled);
  EXPECT_EQ(received(7), kInit + twice("ATDT1;\r\n") + "ATH\r");
}

TEST_F(DialThroughModem, AnOkBehindMoreNoiseThanThePortHoldsIsFound) {
  startModem(2, "chatty");
  EXPECT_EQ(dial(0, "42"), DialOutcome::Dialled);
  EXPECT_EQ(received(2), kInit + twice("ATDT42;\r\n") + "ATH\r");
}

TEST_F(DialThroughModem, APortThatNeverDrainsIsSkippedWithinThePauseWhileTheWindowsRun) {
  startModem(1, "stuck");
  startModem(2, "OK");
  auto real = makePort();
  SteppingClock clock(1);
  ObservedPort port(real, clock);
  QWidget window;
  window.show();
  QTimer ticker(&window);
  std::vector<qint64> ticks;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(clock.tickCount()); });
  ticker.start(5);

  ASSERT_EQ(runDialSequence(port, clock, user, 0, "9"), DialOutcome::Dialled);
  EXPECT_EQ(received(2), kInit + twice("ATDT9;\r\n") + "ATH\r");
  EXPECT_EQ(receivedSoFar(1), QByteArray());
  qint64 opened1 = -1, opened2 = -1;
  for (const auto &note : port.notes) {
    if (note.what == "open 1") opened1 = note.at;
    if (note.what == "open 2") opened2 = note.at;
  }
  ASSERT_GE(opened1, 0);
  ASSERT_GE(opened2, 0);
  EXPECT_LE(opened2 - opened1, kInitReplyWaitMs + kLooksOnABusyMachineMs);
  EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [&](qint64 t) { return t > opened1 && t < opened2; }))
      << "the window's timer did not run while the port was stuck";
}

TEST_F(DialThroughModem, NonAnsweringPortsCostThePauseAndNoMore) {
  // Fake time moves only while the dial waits; a port that stretched the
  // wait (reading a flood without end, blocking on a write) would show here
  // as more rounds of waiting or as an unbounded read.
  startModem(1, "none");
  startModem(2, "garbage");
  startModem(3, "OK");
  auto real = makePort();
  SteppingClock clock(1);
  ObservedPort port(real, clock);
  ASSERT_EQ(runDialSequence(port, clock, user, 0, "9"), DialOutcome::Dialled);

  std::vector<qint64> opens;
  for (const auto &note : port.notes) {
    if (note.what.startsWith("open")) opens.push_back(note.at);
    if (note.what == "read") {
      EXPECT_LE(note.bytes.size(), kReplyReadLimit);
    }
  }
  ASSERT_EQ(opens.size(), 3u);
  for (size_t i = 1; i < opens.size(); ++i) {
    EXPECT_GE(opens[i] - opens[i - 1], kInitReplyWaitMs);
    EXPECT_LE(opens[i] - opens[i - 1], kInitReplyWaitMs + kLooksOnABusyMachineMs);
  }
}

} // namespace
