// A dial's first INVITE goes out while the secret store still looks for the
// password; the phone system's challenge waits for it. Against kamailio and
// baresip phones on 127.0.0.1: the SIP client itself, given the password at
// each moment it can come, and the real program when the store has none.
// The program loads what a dial needs once a Dial button is offered, and
// opens nothing before the dial; its dialing window comes up once the
// user's phone rings.

#include "phone/phone_settings.h"
#include "phone/sofia_click_to_dial.h"
#include "support/phone_rig.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/sync_rig.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

// When the secret store's answer reaches the dial.
enum class Answer { BeforeTheChallenge, AfterTheChallenge, WrongAfterTheChallenge, None };

struct PasswordCase {
  const char *name;
  Answer answer;
  PhoneOutcome outcome;
  bool userPhoneRings;
};

void PrintTo(const PasswordCase &c, std::ostream *os) { *os << c.name; }

class PhoneSystemPasswordToFollow : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PhoneSystemPasswordToFollow, TheChallengeWaitsForThePassword) {
  const PasswordCase &c = GetParam();
  PhoneSystem system;
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  PhoneAccount account;
  account.account = system.address("200");
  account.phone = system.address("201");
  account.transport = QStringLiteral("udp");
  account.passwordToFollow = true;
  SofiaClickToDial phone;
  std::optional<PhoneResult> result;
  phone.dial(
      account, QStringLiteral("sip:300@%1").arg(system.domain()), [](PhoneStage) {},
      [&](const PhoneResult &r) { result = r; });

  if (c.answer == Answer::BeforeTheChallenge) {
    phone.givePassword(QStringLiteral("pw200"));
  } else {
    // The phone system has long challenged the INVITE by now; without the
    // password nothing gets through and nothing gives up.
    phonetest::waitFor([&] { return result.has_value() || mine.rangFrom("200"); }, 1500);
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(mine.rangFrom("200"));
    if (c.answer == Answer::AfterTheChallenge) phone.givePassword(QStringLiteral("pw200"));
    if (c.answer == Answer::WrongAfterTheChallenge) phone.givePassword(QStringLiteral("wrong"));
    if (c.answer == Answer::None) phone.cancel();
  }
  ASSERT_TRUE(phonetest::waitFor([&] { return result.has_value(); }, 30000));
  EXPECT_EQ(result->outcome, c.outcome);
  EXPECT_EQ(mine.rangFrom("200"), c.userPhoneRings) << mine.log().right(2000).toStdString();
  if (c.userPhoneRings) {
    EXPECT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); })) << contact.log().right(2000).toStdString();
  }
  // The user agent and its sockets go once the dial is over.
  EXPECT_TRUE(phonetest::waitFor([&] { return !phone.busy(); }, 20000));
  // A password that comes after the dial reaches nothing.
  phone.givePassword(QStringLiteral("pw200"));
  EXPECT_FALSE(phone.busy());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PhoneSystemPasswordToFollow,
    ::testing::Values(PasswordCase{"before_the_challenge", Answer::BeforeTheChallenge, PhoneOutcome::Connected, true},
                      PasswordCase{"after_the_challenge", Answer::AfterTheChallenge, PhoneOutcome::Connected, true},
                      PasswordCase{"wrong_after_the_challenge", Answer::WrongAfterTheChallenge,
                                   PhoneOutcome::WrongPassword, false},
                      PasswordCase{"none_and_cancelled", Answer::None, PhoneOutcome::Cancelled, false}),
    [](const ::testing::TestParamInfo<PasswordCase> &info) { return std::string(info.param.name); });

class PhoneSystemWithoutPassword : public e2e::ProgramFixture {
protected:
  PhoneSystem system;
  synctest::SecretService secrets{program.home()};

  // Ann Archer (300) in the first slot, and the phone system chosen with
  // no password kept.
  void chooseThePhoneSystem() {
    SettingsRecord s;
    s.AutoMinimize = 0;
    e2e::savePrivateSettings(folder(), s);
    ContactRecord ann;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded("300"), ansi::padded("")};
    writeContact(folder(), 0, 0, ann);
    PhoneSettings phone;
    phone.throughPhoneSystem = true;
    phone.account = system.address("200");
    phone.phone = system.address("201");
    savePhoneSettings(folder(), phone);
  }

  // A message box over the main window (`tall`), or the dialing window,
  // which carries a window role of its own.
  QString windowOver(bool tall) const {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (w != window && x.isViewable(w) &&
          x.run("xprop", {"-id", w, "WM_WINDOW_ROLE"}).contains(QLatin1String("telvarin-dialing")) != tall)
        return w;
    return {};
  }
  QString messageBox() const { return windowOver(true); }

  QStringList loggedCalls() const {
    QProcess q;
    q.start("sqlite3",
            {"-readonly", folder() + "Calls.sqlite", "SELECT outcome || ' ' || device FROM calls ORDER BY id"});
    q.waitForFinished(10000);
    return QString::fromUtf8(q.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }
};

TEST_F(PhoneSystemWithoutPassword, TheDialIsRefusedAndTheUsersPhoneNeverRings) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  // Chosen in Options once, and the store emptied since.
  chooseThePhoneSystem();
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());

  program.startWith({"--dial", "300"});
  QString box;
  ASSERT_TRUE(phonetest::waitFor([&] { return !(box = messageBox()).isEmpty(); }, 60000)) << "no message";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/phone_system_no_password.png"));
  x.run("xdotool", {"key", "--window", box, "Return"});
  // The dial's line is written before it starts and settled once the
  // message is answered: wait for the settled line.
  QStringList calls;
  ASSERT_TRUE(phonetest::waitFor(
      [&] { return !(calls = loggedCalls()).isEmpty() && !calls.first().startsWith("phone-unfinished"); }, 30000))
      << calls.join('\n').toStdString();
  EXPECT_EQ(calls, QStringList{"phone-failed " + system.address("201") + " (not dialled)"});
  EXPECT_FALSE(mine.rangFrom("200")) << mine.log().right(2000).toStdString();
  // At most the INVITE the phone system challenged: none went again with credentials.
  EXPECT_LE(system.log().count("INVITE " + system.address("201").toUtf8() + " from " + system.address("200").toUtf8()),
            1)
      << system.log().toStdString();
}

// The inodes of the internet sockets (UDP and TCP, both families) that
// process `pid` holds.
QSet<QByteArray> internetSocketsOf(qint64 pid) {
  QSet<QByteArray> internet;
  for (const char *table : {"udp", "udp6", "tcp", "tcp6"}) {
    QFile f(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(table));
    if (!f.open(QIODevice::ReadOnly)) continue;
    f.readLine();
    while (!f.atEnd()) {
      const QList<QByteArray> fields = f.readLine().simplified().split(' ');
      if (fields.size() > 9) internet.insert(fields[9]);
    }
  }
  QSet<QByteArray> held;
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
    const QByteArray target = QFileInfo(fds.filePath(fd)).symLinkTarget().section('/', -1).toUtf8();
    if (target.startsWith("socket:[") && internet.contains(target.mid(8).chopped(1))) held.insert(target);
  }
  return held;
}

bool mapsPhoneModule(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("telvarin-phone.so");
}

TEST_F(PhoneSystemWithoutPassword, PointingAtAContactLoadsTheModuleAndOpensNothing) {
  chooseThePhoneSystem();
  QProcess *resident = program.start();
  ASSERT_TRUE(e2e::waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); })) << "no main window";
  ASSERT_TRUE(program.start()->waitForFinished(10000));
  ASSERT_TRUE(e2e::waitUntil([&] { return x.isViewable(window); }));
  const qint64 pid = resident->processId();
  EXPECT_FALSE(mapsPhoneModule(pid)) << "loaded before any Dial button was offered";

  x.moveTo(window, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
  x.moveTo(window, QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
  EXPECT_TRUE(e2e::waitUntil([&] { return mapsPhoneModule(pid); })) << "not loaded with the Dial button shown";
  EXPECT_TRUE(internetSocketsOf(pid).isEmpty());
}

TEST_F(PhoneSystemWithoutPassword, OnceThePasswordIsKeptTheDialingWindowStandsWhileTheUsersPhoneRings) {
  Phone mine(system, "203", Phone::Answer::Never);
  chooseThePhoneSystem();
  QProcess *setup = program.startWith({"--phone-setup", system.address("200"), "--phone", system.address("203")});
  setup->write("pw200\n");
  setup->closeWriteChannel();
  ASSERT_TRUE(setup->waitForFinished(30000));
  ASSERT_EQ(setup->exitCode(), 0);
  PhoneSettings phone = loadPhoneSettings(folder());
  phone.ringSeconds = 4;
  savePhoneSettings(folder(), phone);
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());

  program.startWith({"--dial", "300"});
  ASSERT_TRUE(phonetest::waitFor([&] { return mine.rangFrom("200"); }, 60000)) << mine.log().right(2000).toStdString();
  QString dialing;
  EXPECT_TRUE(
      phonetest::waitFor([&] { return !(dialing = windowOver(false)).isEmpty() || !messageBox().isEmpty(); }, 60000));
  EXPECT_FALSE(dialing.isEmpty()) << "no dialing window while the phone rang";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/phone_system_dialing.png"));
  QString box;
  ASSERT_TRUE(phonetest::waitFor([&] { return !(box = messageBox()).isEmpty(); }, 60000)) << "no message";
  x.run("xdotool", {"key", "--window", box, "Return"});
  QStringList calls;
  ASSERT_TRUE(phonetest::waitFor(
      [&] { return !(calls = loggedCalls()).isEmpty() && !calls.last().startsWith("phone-unfinished"); }, 30000))
      << calls.join('\n').toStdString();
  EXPECT_TRUE(calls.last().startsWith("phone-failed " + system.address("203"))) << calls.last().toStdString();
}

} // namespace
