// The dial sequence's own rules, on a scripted port: what the real serial
// code cannot be made to do on cue.

#include "dialing/dial_sequence.h"

#include <QStringList>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

using platform::SerialOpenResult;

namespace {

// Each COM number opens as scripted; a port that opens answers `reply`.
class ScriptedPort : public platform::SerialPort {
public:
  // open() looks up each COM number here on every attempt, so a test lists only the ports that
  // should answer.
  std::map<int, SerialOpenResult> opens; // absent: Unusable
  QByteArray reply;
  // When set, every write except kModemInit returns -1. The modem then passes its check but fails
  // as soon as the number is sent.
  bool failWritesAfterInit = false;
  // writeNow returns 0 for these ports and logs nothing, as if no byte was taken.
  std::set<int> fullOutput; // ports whose output never drains
  // Holds opens, closes of an open port and each accepted write, in order; tests compare whole
  // sequences.
  QStringList log;

  // Closing first is why a move between ports logs "close" between the two opens.
  SerialOpenResult open(int com) override {
    close();
    log << QStringLiteral("open %1").arg(com);
    const auto it = opens.find(com);
    const SerialOpenResult r = it == opens.end() ? SerialOpenResult::Unusable : it->second;
    open_ = r == SerialOpenResult::Opened;
    com_ = com;
    return r;
  }
  void close() override {
    if (open_) log << "close";
    open_ = false;
  }
  bool isOpen() const override { return open_; }
  bool discardInput() override { return open_; }
  // The reply never drains: while open, every look sees all of it again; -1 marks a closed port.
  int bytesWaiting() override { return open_ ? int(reply.size()) : -1; }
  bool readWaiting(QByteArray &into, int) override {
    into += reply;
    return open_;
  }
  qint64 writeNow(const QByteArray &bytes) override {
    if (!open_ || (failWritesAfterInit && bytes != kModemInit)) return -1;
    if (fullOutput.count(com_)) return 0;
    log << QString::fromLatin1(bytes);
    return bytes.size();
  }

private:
  bool open_ = false;
  int com_ = 0;
};

// Each wait takes exactly its time at once, after letting `duringEvents` act.
class ManualClock : public DialClock {
public:
  // Starting at 5000 lets tests measure elapsed time as now - 5000.
  qint64 now = 5000;
  int waits = 0;
  std::function<void()> duringEvents;
  qint64 tickCount() override { return now; }
  // Time jumps at once, then duringEvents runs, so a test can watch state mid-sequence or start a
  // nested dial.
  void wait(int milliseconds) override {
    ++waits;
    now += milliseconds;
    if (duringEvents) duringEvents();
  }
  void endWait() override {}
};

class User : public DialUser {
public:
  QStringList events;
  void alert() override { events << "alert"; }
  void message(const QString &text) override { events << "message:" + text; }
  void showDialingWindow(const QString &number) override { events << "window:" + number; }
};

TEST(PortsToTry, ZeroAndUnknownValuesFindTheModemAFixedValueIsOnePort) {
  const struct {
    std::int16_t setting;
    int first, last;
  } cases[] = {{0, 1, 16}, {1, 1, 1}, {7, 7, 7}, {16, 16, 16}, {-1, 1, 16}, {17, 1, 16}};
  for (const auto &c : cases) {
    const PortRange r = portsToTry(c.setting);
    EXPECT_EQ(r.first, c.first) << c.setting;
    EXPECT_EQ(r.last, c.last) << c.setting;
  }
}

TEST(ModemReply, FindsOkAnywhereInTheReplyHoweverItIsCut) {
  const QByteArray noise(6000, 'x');
  const struct {
    const char *what;
    QList<QByteArray> pieces;
    bool ready;
  } cases[] = {
      {"one piece", {"\r\nOK\r\n"}, true},
      {"cut between its letters", {"\r\nO", "K\r\n"}, true},
      {"after more noise than a port holds", {noise, noise, "OK"}, true},
      {"cut after noise", {noise + "O", "K"}, true},
      {"lower case", {"ok"}, false},
      {"letters apart", {"O", "x", "K"}, false},
      {"nothing", {}, false},
  };
  for (const auto &c : cases) {
    ModemReply reply;
    for (const QByteArray &piece : c.pieces) reply.add(piece);
    // OK must be upper case and unbroken, though it may arrive split across pieces and after long
    // noise.
    EXPECT_EQ(reply.saysReady(), c.ready) << c.what;
  }
}

TEST(DialSequence, APortThatTakesNoOutputIsGivenUpAfterTheWriteWaitWhileEventsRun) {
  ScriptedPort port;
  port.opens[1] = SerialOpenResult::Opened;
  port.opens[2] = SerialOpenResult::Opened;
  port.fullOutput = {1};
  port.reply = "OK";
  ManualClock clock;
  qint64 secondOpenedAt = 0;
  // Records the time at the end of the first wait after COM2 was opened.
  clock.duringEvents = [&] {
    if (!secondOpenedAt && port.log.contains("open 2")) secondOpenedAt = clock.now;
  };
  User user;
  EXPECT_EQ(runDialSequence(port, clock, user, 0, "5"), DialOutcome::Dialled);
  EXPECT_EQ(port.log.mid(0, 4), (QStringList{"open 1", "close", "open 2", "ATV1Q0Z0\r\n"}));
  // The first event round on COM2 ends its first look for the reply.
  EXPECT_EQ(secondOpenedAt - 5000, kWriteWaitMs + kReplyReadEveryMs);
}

TEST(DialSequence, EveryPortOfAFruitlessSearchCostsThePauseOnlyAndEndsClosed) {
  ScriptedPort port;
  for (int com = 1; com <= 16; ++com) port.opens[com] = SerialOpenResult::Opened;
  port.opens[9] = SerialOpenResult::InUse;
  port.reply = "ERROR garbage ok";
  ManualClock clock;
  User user;
  EXPECT_EQ(runDialSequence(port, clock, user, 0, "1"), DialOutcome::ModemEngaged);
  // Sixteen ports minus COM9, which is in use and so costs no wait. The reply holds only "ok" in
  // lower case, so no port counts as ready.
  EXPECT_EQ(clock.now - 5000, 15 * kInitReplyWaitMs);
  EXPECT_FALSE(port.isOpen());
  EXPECT_EQ(port.log.back(), "close");
  EXPECT_EQ(user.events, (QStringList{"alert", "message:" + kModemEngagedText}));
}

TEST(DialSequence, AModemLostWhileDiallingIsReportedAndLetGo) {
  ScriptedPort port;
  port.opens[2] = SerialOpenResult::Opened;
  port.reply = "\r\nOK\r\n";
  port.failWritesAfterInit = true;
  ManualClock clock;
  User user;
  // Only COM2 opens; its init write succeeds and the dial write fails.
  EXPECT_EQ(runDialSequence(port, clock, user, 0, "123"), DialOutcome::LostWhileDialling);
  EXPECT_FALSE(port.isOpen());
  EXPECT_EQ(user.events, (QStringList{"alert", "message:" + kModemLostWhileDiallingText}));
  // The under-way flag is cleared on failure too, not only on success.
  EXPECT_FALSE(dialUnderWay());
}

TEST(DialSequence, ASecondDialWhileOneIsUnderWayIsRefusedAndTouchesNothing) {
  ScriptedPort port;
  port.opens[1] = SerialOpenResult::Opened;
  port.reply = "OK";
  ManualClock clock;
  User user;
  ScriptedPort otherPort;
  User otherUser;
  std::optional<DialOutcome> nested;
  clock.duringEvents = [&] {
    // Starts a second dial from inside the first one's wait.
    if (!nested) nested = runDialSequence(otherPort, clock, otherUser, 0, "999");
  };
  EXPECT_EQ(runDialSequence(port, clock, user, 1, "42"), DialOutcome::Dialled);
  EXPECT_EQ(nested, DialOutcome::Refused);
  EXPECT_TRUE(otherPort.log.isEmpty());
  EXPECT_TRUE(otherUser.events.isEmpty());
  // Only the outer dial appears in the log; the nested call opened and wrote nothing.
  EXPECT_EQ(port.log, (QStringList{"open 1", "ATV1Q0Z0\r\n", "ATDT42;\r\n", "ATDT42;\r\n", "ATH\r", "close"}));
  EXPECT_EQ(user.events, QStringList{"window:42"});

  // Once it is over, the next dial runs.
  clock.duringEvents = nullptr;
  EXPECT_FALSE(dialUnderWay());
  EXPECT_EQ(runDialSequence(port, clock, user, 1, "43"), DialOutcome::Dialled);
}

} // namespace
