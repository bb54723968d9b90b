// The real program killed (kill -9) in the middle of a dial through a real
// phone system: it can say nothing more to the phone system, so what it
// said before must be enough for no call to be left ringing, the call log
// must say the dial did not finish, the data set must be whole, and the
// program must start again.

#include "support/phone_program_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

using namespace e2e;
using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

class PhoneDialKilled : public PhoneProgramFixture {
protected:
  PhoneSystem system;

  void SetUp() override { writeAnn("300"); }

  void killProgram() {
    for (QProcess *p : program.processes())
      if (p->state() == QProcess::Running) {
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(10000);
      }
  }

  // The contact and the log as the next start finds them: the contact
  // whole, the one call said to be unfinished, the program up again.
  void expectWholeAfterAStart(const ContactRecord &before, const QString &phone) {
    EXPECT_EQ(loggedCalls(), QStringList{"phone-unfinished " + system.address(phone)});
    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
    const ContactRecord after = readContact(folder(), 0, 0);
    EXPECT_EQ(after.main.name, before.main.name);
    EXPECT_EQ(after.main.number, before.main.number);
    EXPECT_EQ(loggedCalls(), QStringList{"phone-unfinished " + system.address(phone)});
  }
};

TEST_F(PhoneDialKilled, WhileTheUsersPhoneRingsTheRingingEndsByItself) {
  Phone mine(system, "203", Phone::Answer::Never);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  const int ringSeconds = 5;
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address("203"), "pw200", ringSeconds));
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  const ContactRecord before = readContact(folder(), 0, 0);
  clickDialOfFirstSlot();
  ASSERT_TRUE(phonetest::waitFor([&] { return mine.rangFrom("200"); }, 60000)) << mine.log().toStdString();
  killProgram();

  // The phone system ends the ringing once the INVITE's time is up (a
  // phone rings two minutes when nothing says so).
  EXPECT_TRUE(phonetest::waitFor([&] { return mine.callEndedWith("200"); }, (ringSeconds + 30) * 1000))
      << mine.log().toStdString() << system.log().toStdString();
  EXPECT_FALSE(contact.rangFrom("203"));
  ASSERT_NO_FATAL_FAILURE(expectWholeAfterAStart(before, "203"));
}

TEST_F(PhoneDialKilled, WhileTheTransferRunsTheTransferStillReachesTheContact) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  // The contact's phone says nothing until the program is gone: the
  // transfer is under way when it is killed.
  contact.freeze();
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address("201"), "pw200"));
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  const ContactRecord before = readContact(folder(), 0, 0);
  clickDialOfFirstSlot();
  ASSERT_TRUE(phonetest::waitFor([&] { return system.routed("REFER", "200"); }, 60000)) << system.log().toStdString();
  killProgram();
  contact.thaw();

  // The user's phone took the transfer before the kill: the user talks to
  // the contact all the same. (The program's own leg, on hold, stays on the
  // user's phone until the user hangs up: a phone without session timers
  // cannot learn that the other end is gone.)
  EXPECT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000)) << contact.log().toStdString();
  EXPECT_FALSE(mine.callEndedWith("300"));
  ASSERT_NO_FATAL_FAILURE(expectWholeAfterAStart(before, "201"));
}

// Killed while it holds both calls joined (the user's phone refused the
// transfer): nothing more can reach the phones from the program, but the
// two go on talking with each other, the log says the dial did not finish,
// and the program starts again. (Phones with session timers would end both
// by themselves; Debian's baresip has none: each ends when it hangs up.)
TEST_F(PhoneDialKilled, WhileItHoldsBothCallsThePhonesGoOnTalking) {
  Phone mine(system, "202", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address("202"), "pw200"));
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  const ContactRecord before = readContact(folder(), 0, 0);
  clickDialOfFirstSlot();
  ASSERT_TRUE(phonetest::waitFor([&] { return contact.log().contains("Call established: sip:200@"); }, 60000))
      << contact.log().toStdString() << system.log().toStdString();
  killProgram();
  EXPECT_FALSE(contact.callEndedWith("200"));
  EXPECT_FALSE(mine.callEndedWith("200"));
  ASSERT_NO_FATAL_FAILURE(expectWholeAfterAStart(before, "202"));
}

} // namespace
