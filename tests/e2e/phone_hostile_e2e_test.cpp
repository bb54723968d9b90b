// The real program dials through a phone system that misbehaves: one that
// answers garbage, one that redirects, one that floods the program with
// answers or reports, one that never reports on the transfer, one that
// vanishes once the phone answered. Each ends with a message, a line in the
// call log and the program's leg ended where the program could end it, in
// a bounded time and with the program still there.

#include "support/phone_program_fixture.h"
#include "support/rogue_phone_system.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace e2e;
using phonetest::RoguePhoneSystem;

namespace {

// How many UDP sockets the process `pid` holds.
int udpSocketsOf(qint64 pid) {
  QSet<QByteArray> udp;
  for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
    QFile f(QString::fromLatin1(table));
    if (!f.open(QIODevice::ReadOnly)) continue;
    f.readLine(); // the heading
    while (!f.atEnd()) {
      const QList<QByteArray> fields = f.readLine().simplified().split(' ');
      if (fields.size() > 9) udp.insert(fields[9]); // the inode
    }
  }
  int held = 0;
  const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
  for (const QString &fd : QDir(fds).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
    const QString target = QFile::symLinkTarget(fds + "/" + fd);
    if (target.contains("socket:[") && udp.contains(target.section('[', 1).section(']', 0, 0).toUtf8())) ++held;
  }
  return held;
}

struct Hostile {
  const char *name;
  RoguePhoneSystem::Behaviour behaviour;
  int ringSeconds;
  const char *logged;   // in the log's device column
  const char *leftWith; // what the program must have sent to end its leg, or nothing
  int lingerSeconds;    // how long the program's SIP stack may still be shutting down after the message
};

void PrintTo(const Hostile &h, std::ostream *os) { *os << h.name; }

class HostilePhoneSystem : public PhoneProgramFixture, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostilePhoneSystem, EndsWithAMessageALogLineAndTheLegEnded) {
  const Hostile h = GetParam();
  RoguePhoneSystem rogue(h.behaviour);
  writeAnn("300");
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(rogue.address("200"), rogue.address("201"), "pw200", h.ringSeconds));
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  clickDialOfFirstSlot();

  bool boxShown = false;
  // Every wait of the dial has its limit: the longest is the transfer's report.
  const QString logged = waitForLoggedCall(QStringLiteral("phone_hostile_") + h.name, 60000, &boxShown);
  EXPECT_TRUE(logged.startsWith("phone-failed " + rogue.address("201"))) << logged.toStdString();
  EXPECT_TRUE(logged.contains(QLatin1String(h.logged))) << logged.toStdString();
  EXPECT_TRUE(boxShown) << "no message told the user";
  // What the phone system says is shown and kept only so far.
  EXPECT_LT(logged.size(), 200) << logged.toStdString();
  if (h.leftWith) {
    EXPECT_TRUE(phonetest::waitFor([&] { return rogue.received(h.leftWith); }, 20000))
        << rogue.methods().join(' ').toStdString();
  }
  EXPECT_FALSE(rogue.redirectTargetHeardAnything()) << "the program followed the redirect";
  // Still there once its stack has ended (unanswered goodbyes end it by
  // its own limit), and still taking the user's input: a second dial starts.
  QProcess *running = program.processes()[1];
  // Nothing of SIP is kept once the dial is over: its socket goes too, at
  // the latest when the stack's shutdown has ended.
  EXPECT_TRUE(
      phonetest::waitFor([&] { return udpSocketsOf(running->processId()) == 0; }, (h.lingerSeconds + 10) * 1000))
      << udpSocketsOf(running->processId()) << " UDP sockets held";
  ASSERT_EQ(running->state(), QProcess::Running);
  if (!x.isViewable(window)) {
    x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/phone_hostile_after_") + h.name + ".png");
    ADD_FAILURE() << "the main window is gone after the dial";
  }
  const int before = rogue.methods().count("INVITE");
  clickDialOfFirstSlot();
  EXPECT_TRUE(phonetest::waitFor([&] { return rogue.methods().count("INVITE") > before; }, 30000))
      << rogue.methods().join(' ').toStdString();
  waitForLoggedCall({}, 60000);
}

using B = RoguePhoneSystem::Behaviour;
INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePhoneSystem,
    ::testing::Values(Hostile{"garbage", B::Garbage, 30, "unreachable", nullptr, 40},
                      Hostile{"redirect", B::Redirect, 30, "302 Moved Temporarily", nullptr, 40},
                      Hostile{"flood_of_ringing", B::FloodRinging, 3, "phone did not answer", "CANCEL", 0},
                      Hostile{"no_report", B::NoNotify, 30, "no report of the transfer", "BYE", 0},
                      // Each report says the phone is calling the contact, and
                      // then nothing more: the contact did not answer.
                      Hostile{"flood_of_reports", B::FloodNotify, 5, "contact's number: 408", "BYE", 0},
                      Hostile{"vanishes_after_answer", B::VanishAfterAnswer, 30, "no report of the transfer", "BYE",
                              40}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
