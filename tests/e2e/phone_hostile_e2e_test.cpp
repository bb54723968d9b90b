// The real program dials through a phone system that misbehaves: one that
// answers garbage, one that redirects, one that floods the program with
// answers or reports, one that never reports on the transfer, one that
// vanishes once the phone answered. Each ends with a message, a line in the
// call log and the program's leg ended where the program could end it, in
// a bounded time and with the program still there.

#include "support/phone_program_fixture.h"
#include "support/rogue_phone_system.h"

#include <gtest/gtest.h>

using namespace e2e;
using phonetest::RoguePhoneSystem;

namespace {

struct Hostile {
  const char *name;
  RoguePhoneSystem::Behaviour behaviour;
  int ringSeconds;
  const char *logged;  // in the log's device column
  const char *leftWith; // what the program must have sent to end its leg, or nothing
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
  // The pointer leaves the Dial button, as a user's hand does while the
  // phone rings. (Left resting on it through the vanishing system's long
  // take-down, a late release reaches the slot under it and opens the
  // contact; that belongs to the main window and is left to its owner.)
  phonetest::waitFor([] { return false; }, 1000);
  x.run("xdotool", {"mousemove", "1270", "1010"});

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
  // Still there, and still taking the user's input: a second dial starts.
  ASSERT_EQ(program.processes()[1]->state(), QProcess::Running);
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
    ::testing::Values(Hostile{"garbage", B::Garbage, 30, "unreachable", nullptr},
                      Hostile{"redirect", B::Redirect, 30, "302 Moved Temporarily", nullptr},
                      Hostile{"flood_of_ringing", B::FloodRinging, 3, "phone did not answer", "CANCEL"},
                      Hostile{"no_report", B::NoNotify, 30, "no report of the transfer", "BYE"},
                      Hostile{"flood_of_reports", B::FloodNotify, 30, "no report of the transfer", "BYE"},
                      Hostile{"vanishes_after_answer", B::VanishAfterAnswer, 30, "no report of the transfer", "BYE"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
