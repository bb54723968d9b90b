// The program's call to the user's own desk phone says whom the program is
// about to connect, and, when the user ticked "My phone answers by itself",
// asks the phone to pick up at once. Seen in the SIP trace of the user's
// phone (baresip -s): Debian's baresip logs the auto-answer headers without
// acting on them, so this shows that they are sent, not that a phone
// answers because of them.

#include "support/phone_program_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace e2e;
using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

// The INVITE the phone received from the program's account, as the trace
// shows it: from its request line to the end of its last header line.
QByteArray inviteFrom(const QByteArray &trace, const QByteArray &account) {
  qsizetype at = 0;
  while ((at = trace.indexOf("INVITE sip:", at)) >= 0) {
    const qsizetype end = trace.indexOf("\r\n\r\n", at);
    const QByteArray invite = trace.mid(at, end < 0 ? -1 : end + 2 - at);
    if (invite.contains(account)) return invite;
    at += 1;
  }
  return {};
}

struct DeskPhoneCase {
  const char *name;
  bool answersByItself;
};

void PrintTo(const DeskPhoneCase &c, std::ostream *os) { *os << c.name; }

class DeskPhone : public PhoneProgramFixture, public ::testing::WithParamInterface<DeskPhoneCase> {
protected:
  PhoneSystem system;
};

TEST_P(DeskPhone, ShowsWhomTheCallIsForAndAsksToAnswerOnlyWhenTold) {
  const DeskPhoneCase c = GetParam();
  Phone mine(system, "201", Phone::Answer::AtOnce, {}, Phone::Trace::Sip);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  writeAnn("300");
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address("201"), "pw200"));
  if (c.answersByItself) {
    QFile conf(folder() + "Phone.conf");
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write("answers-by-itself=yes\n");
  }
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  clickDialOfFirstSlot();
  ASSERT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000))
      << contact.log().right(2000).toStdString();
  EXPECT_TRUE(waitForLoggedCall().startsWith("phone-dialled"));

  const QByteArray invite = inviteFrom(mine.log(), system.address("200").toUtf8());
  ASSERT_FALSE(invite.isEmpty()) << mine.log().right(4000).toStdString();
  EXPECT_TRUE(invite.contains("\r\nFrom: \"Telvarin: Ann Archer\" <" + system.address("200").toUtf8() + ">"))
      << invite.toStdString();
  const QByteArray autoAnswer = "\r\nCall-Info: <sip:" + system.domain().toUtf8() + ">;answer-after=0\r\n";
  const QByteArray alert = "\r\nAlert-Info: <sip:" + system.domain().toUtf8() + ">;info=alert-autoanswer\r\n";
  EXPECT_EQ(invite.contains(autoAnswer), c.answersByItself) << invite.toStdString();
  EXPECT_EQ(invite.contains(alert), c.answersByItself) << invite.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, DeskPhone,
                         ::testing::Values(DeskPhoneCase{"rings", false}, DeskPhoneCase{"answers_by_itself", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
