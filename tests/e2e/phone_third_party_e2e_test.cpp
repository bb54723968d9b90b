// The program joins the user's phone to the contact itself (third-party
// call control, RFC 3725) where the user's phone does not take transfers
// (the phone system answers 501 to a REFER asked of phone 202), or where
// the user chose it: the user's phone is asked for its offer, which goes
// to the contact, whose answer goes back. Both phones then hold a call
// with each other's sound address while the program holds the two calls'
// signalling, passes on what one phone changes (hold) to the other, shows
// "Connected" with a Hang up button, and ends both when either phone hangs
// up or the user presses Hang up.

#include "support/phone_program_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace e2e;
using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

// The sound ports named in the SDP bodies of a phone's SIP trace, but the
// program's own (9: a leg that carries no sound; 0: none).
QSet<int> soundPorts(const QByteArray &trace) {
  QSet<int> ports;
  static const QRegularExpression audio(QStringLiteral("m=audio (\\d+) "));
  auto it = audio.globalMatch(QString::fromUtf8(trace));
  while (it.hasNext()) {
    const int port = it.next().captured(1).toInt();
    if (port != 9 && port != 0) ports.insert(port);
  }
  return ports;
}

// Whether the phone's call with the program's account is over, whichever
// side ended it.
bool callWithProgramEnded(const Phone &phone) {
  for (const QByteArray &line : phone.events())
    if (line.contains("sip:200@") && (line.contains("terminate") || line.contains("closed"))) return true;
  return false;
}

enum class Ender { Contact, User, HangUpButton };

struct JoinCase {
  const char *name;
  const char *userPhone; // 202: the phone system refuses transfers asked of it
  const char *connectBy;
  Ender ender;
};

void PrintTo(const JoinCase &c, std::ostream *os) { *os << c.name; }

class ThirdPartyControl : public PhoneProgramFixture, public ::testing::WithParamInterface<JoinCase> {
protected:
  PhoneSystem system;

  QString callWindow() const {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (w != window && x.isViewable(w) && dialingWindow(w)) return w;
    return {};
  }
};

TEST_P(ThirdPartyControl, JoinsBothPhonesAndEndsBothWhenOneEnds) {
  const JoinCase c = GetParam();
  const QString user = QString::fromLatin1(c.userPhone);
  Phone mine(system, user, Phone::Answer::AtOnce, {}, Phone::Trace::Sip, Phone::Console::Udp);
  Phone contact(system, "300", Phone::Answer::AtOnce, {}, Phone::Trace::Sip, Phone::Console::Udp);
  writeAnn("300");
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address(user), "pw200"));
  QFile conf(folder() + "Phone.conf");
  ASSERT_TRUE(conf.open(QIODevice::Append));
  conf.write(QByteArray("connect-by=") + c.connectBy + "\n");
  conf.close();
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  clickDialOfFirstSlot();

  // The contact's phone is called by the program's account, not the user's phone.
  ASSERT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("200"); }, 60000))
      << contact.log().right(3000).toStdString() << system.log().toStdString();
  QString w;
  ASSERT_TRUE(phonetest::waitFor([&] { return !(w = callWindow()).isEmpty(); }, 20000)) << "no call window";
  // Each phone was given the other's sound address, and none of the program's.
  ASSERT_TRUE(phonetest::waitFor(
      [&] { return soundPorts(contact.log()).size() == 2 && soundPorts(mine.log()).size() == 2; }, 20000))
      << mine.log().right(4000).toStdString();
  EXPECT_EQ(soundPorts(contact.log()), soundPorts(mine.log()));
  EXPECT_FALSE(system.routed("INVITE", user)) << "the user's phone called the contact itself";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/third_party_connected_") + c.name + ".png");
  EXPECT_TRUE(x.run("xprop", {"-id", w, "WM_NAME"}).contains(" Telvarin"));

  // The user puts the call on hold at the phone: the contact's phone is
  // asked the same and its answer goes back, so the call stays up.
  mine.command("/hold");
  EXPECT_TRUE(phonetest::waitFor(
      [&] { return contact.log().contains("a=sendonly") && mine.log().contains("a=recvonly"); }, 20000))
      << mine.log().right(3000).toStdString();
  mine.command("/resume");
  switch (c.ender) {
  case Ender::Contact: contact.command("/hangup"); break;
  case Ender::User: mine.command("/hangup"); break;
  case Ender::HangUpButton: x.run("xdotool", {"key", "--window", w, "Escape"}); break;
  }
  // Both calls end: the program said BYE to whichever phone did not hang up.
  EXPECT_TRUE(phonetest::waitFor([&] { return callWithProgramEnded(mine) && callWithProgramEnded(contact); }, 20000))
      << mine.log().right(2000).toStdString() << "\n---\n"
      << contact.log().right(2000).toStdString();
  const QString logged = waitForLoggedCall();
  EXPECT_TRUE(logged.startsWith("phone-dialled " + system.address(user))) << logged.toStdString();
  EXPECT_TRUE(phonetest::waitFor([&] { return callWindow().isEmpty(); }, 20000)) << "the call window stayed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThirdPartyControl,
    ::testing::Values(JoinCase{"refer_refused_contact_hangs_up", "202", "automatic", Ender::Contact},
                      JoinCase{"refer_refused_user_hangs_up", "202", "automatic", Ender::User},
                      JoinCase{"chosen_hang_up_button", "201", "third-party", Ender::HangUpButton}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
