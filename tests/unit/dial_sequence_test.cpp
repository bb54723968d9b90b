// The dial sequence's own rules, on a scripted port: what the real serial
// code cannot be made to do on cue.

#include "dialing/dial_sequence.h"

#include <QStringList>

#include <functional>
#include <map>

#include <gtest/gtest.h>

using platform::SerialOpenResult;

namespace {

// Each COM number opens as scripted; a port that opens answers `reply`.
class ScriptedPort : public platform::SerialPort {
public:
  std::map<int, SerialOpenResult> opens; // absent: Unusable
  QByteArray reply;
  bool failWritesAfterInit = false;
  QStringList log;

  SerialOpenResult open(int com) override {
    close();
    log << QStringLiteral("open %1").arg(com);
    const auto it = opens.find(com);
    const SerialOpenResult r = it == opens.end() ? SerialOpenResult::Unusable : it->second;
    open_ = r == SerialOpenResult::Opened;
    return r;
  }
  void close() override {
    if (open_) log << "close";
    open_ = false;
  }
  bool isOpen() const override { return open_; }
  bool discardInput() override { return open_; }
  int bytesWaiting() override { return open_ ? int(reply.size()) : -1; }
  bool readWaiting(QByteArray &into, int) override {
    into += reply;
    return open_;
  }
  bool write(const QByteArray &bytes) override {
    if (failWritesAfterInit && bytes != kModemInit) return false;
    log << QString::fromLatin1(bytes);
    return open_;
  }

private:
  bool open_ = false;
};

class ManualClock : public DialClock {
public:
  qint64 now = 5000;
  qint64 step = 1;
  int rounds = 0;
  std::function<void()> duringEvents;
  qint64 tickCount() override { return now; }
  void processEvents() override {
    ++rounds;
    now += step;
    if (duringEvents) duringEvents();
  }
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

TEST(Pause, EndsOnlyAfterMoreThanItsTimeOrWhenTheClockWraps) {
  ManualClock clock;
  clock.step = 10;
  Pause(clock, 350);
  EXPECT_EQ(clock.rounds, 36); // 350 is not yet "more than 350"

  ManualClock wrapping;
  wrapping.duringEvents = [&] {
    if (wrapping.rounds == 3) wrapping.now = 0;
  };
  Pause(wrapping, 350);
  EXPECT_EQ(wrapping.rounds, 3);
}

TEST(DialSequence, EveryPortOfAFruitlessSearchCostsThePauseOnlyAndEndsClosed) {
  ScriptedPort port;
  for (int com = 1; com <= 16; ++com) port.opens[com] = SerialOpenResult::Opened;
  port.opens[9] = SerialOpenResult::InUse;
  port.reply = "ERROR garbage ok";
  ManualClock clock;
  User user;
  EXPECT_EQ(runDialSequence(port, clock, user, 0, "1"), DialOutcome::ModemEngaged);
  EXPECT_EQ(clock.rounds, 15 * (kInitReplyWaitMs + 1));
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
  EXPECT_EQ(runDialSequence(port, clock, user, 0, "123"), DialOutcome::LostWhileDialling);
  EXPECT_FALSE(port.isOpen());
  EXPECT_EQ(user.events, (QStringList{"alert", "message:" + kModemLostWhileDiallingText}));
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
    if (!nested) nested = runDialSequence(otherPort, clock, otherUser, 0, "999");
  };
  EXPECT_EQ(runDialSequence(port, clock, user, 1, "42"), DialOutcome::Dialled);
  EXPECT_EQ(nested, DialOutcome::Refused);
  EXPECT_TRUE(otherPort.log.isEmpty());
  EXPECT_TRUE(otherUser.events.isEmpty());
  EXPECT_EQ(port.log, (QStringList{"open 1", "ATV1Q0Z0\r\n", "ATDT42;\r\n", "ATDT42;\r\n", "ATH\r", "close"}));
  EXPECT_EQ(user.events, QStringList{"window:42"});

  // Once it is over, the next dial runs.
  clock.duringEvents = nullptr;
  EXPECT_FALSE(dialUnderWay());
  EXPECT_EQ(runDialSequence(port, clock, user, 1, "43"), DialOutcome::Dialled);
}

} // namespace
