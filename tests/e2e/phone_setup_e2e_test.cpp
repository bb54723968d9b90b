// --phone-setup tests what it keeps against a real phone system (kamailio
// with a baresip desk phone): it keeps the settings either way and says
// plainly what the test found, so that a phone switched off today does not
// stop the setup, and a wrong password or an unknown phone is not taken in
// silence. What cannot work at all (a sips: address over a transport that
// would carry it in clear) is refused and nothing is kept.

#include "support/phone_rig.h"
#include "support/program_fixture.h"
#include "support/sync_rig.h"

#include "phone/phone_settings.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

struct SetupCase {
  const char *name;
  const char *account; // the user part of the account, or a whole address (%1: the phone system's domain)
  const char *phone;   // what --phone is given (%1: the phone system's domain)
  const char *transport;
  const char *password;
  int code;
  const char *said;      // in what the program wrote
  const char *keptPhone; // the user part of the phone kept, or nothing when nothing is kept
};

void PrintTo(const SetupCase &c, std::ostream *os) { *os << c.name; }

class PhoneSetup : public e2e::ProgramFixture, public ::testing::WithParamInterface<SetupCase> {
protected:
  PhoneSystem system;
  synctest::SecretService secrets{program.home()};

  struct Answer {
    int code = -1;
    QString text;
  };
  Answer run(const QStringList &arguments, const QByteArray &input) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", program.home());
    env.insert("LANG", "C.UTF-8");
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME", "DISPLAY"})
      env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program.programFolder() + "telvarin", arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
  }
  QString address(const char *userOrAddress) const {
    const QString text = QString::fromLatin1(userOrAddress);
    return text.contains(QLatin1Char(':')) ? text.arg(system.domain()) : system.address(text);
  }
};

TEST_P(PhoneSetup, KeepsWhatCanWorkAndSaysWhatTheTestFound) {
  const SetupCase c = GetParam();
  Phone mine(system, "201", Phone::Answer::AtOnce);
  const QString phone = QString::fromLatin1(c.phone).contains(QLatin1Char(':'))
                            ? QString::fromLatin1(c.phone).arg(system.domain())
                            : QString::fromLatin1(c.phone);
  QStringList arguments{"--phone-setup", address(c.account), "--phone", phone};
  if (*c.transport) arguments << "--transport" << QString::fromLatin1(c.transport);
  const Answer answer = run(arguments, QByteArray(c.password) + "\n");
  EXPECT_EQ(answer.code, c.code) << answer.text.toStdString();
  EXPECT_TRUE(answer.text.contains(QString::fromUtf8(c.said))) << answer.text.toStdString();
  // Never the password, whatever is said.
  EXPECT_FALSE(answer.text.contains(QString::fromLatin1(c.password))) << answer.text.toStdString();
  if (!*c.keptPhone) {
    EXPECT_FALSE(QFile::exists(folder() + "Phone.conf"));
    return;
  }
  const PhoneSettings kept = loadPhoneSettings(folder());
  EXPECT_TRUE(kept.throughPhoneSystem);
  EXPECT_EQ(kept.phone, system.address(QString::fromLatin1(c.keptPhone)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneSetup,
    ::testing::Values(
        SetupCase{"all_well", "200", "sip:201@%1", "", "pw200", 0, "Saved and tested", "201"},
        // A bare extension is the account's phone system's.
        SetupCase{"bare_extension", "200", "201", "", "pw200", 0,
                  "Saved and tested: The phone system answered, and your phone (201) is there.", "201"},
        // A phone nobody has switched on: kept, with a warning.
        SetupCase{"phone_not_registered", "200", "206", "", "pw200", 0,
                  "Saved, but the test found: Your phone (206) is not registered with the phone system now", "206"},
        SetupCase{"wrong_password", "200", "201", "", "wrong", 0,
                  "Saved, but the test found: The phone system refused the password for 200", "201"},
        SetupCase{"sips_over_udp", "sips:200@%1", "201", "udp", "pw200", 1, "only TLS may carry", ""},
        SetupCase{"sips_phone_over_tcp", "200", "sips:201@%1", "tcp", "pw200", 1, "only TLS may carry", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
