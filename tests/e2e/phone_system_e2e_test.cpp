// The real program dials through a real phone system: kamailio on
// 127.0.0.1 as the office's SIP server and baresip instances as the desk
// phones. The program calls the user's phone and transfers it to the
// contact's number; the contact's phone must ring with a call from the
// user's phone. The password goes into a secret service on the test's own
// session bus and nowhere else.

#include "support/phone_program_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QPoint>
#include <QProcess>

#include <gtest/gtest.h>

using namespace e2e;
using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

class PhoneSystemDial : public PhoneProgramFixture {
protected:
  PhoneSystem system;

  // The user's phone is `phone`, the password given to the setup `password`.
  void setUp(const QString &phone, const QString &password = QStringLiteral("pw200"), int ringSeconds = 30,
             const QString &contactNumber = QStringLiteral("300")) {
    writeAnn(contactNumber);
    ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address(phone), password, ringSeconds));
    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  }
};

TEST_F(PhoneSystemDial, TheMainWindowsDialRingsTheContactFromTheUsersOwnPhone) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ASSERT_NO_FATAL_FAILURE(setUp("201"));
  clickDialOfFirstSlot();
  EXPECT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000))
      << "the contact's phone got no call from the user's phone:\n"
      << contact.log().right(2000).toStdString();
  const QString logged = waitForLoggedCall();
  EXPECT_TRUE(logged.startsWith("phone-dialled " + system.address("201"))) << logged.toStdString();
  const QByteArray routed = system.log();
  // The user's phone called the contact's number in the phone system's domain.
  EXPECT_TRUE(routed.contains("ROUTED INVITE sip:300@" + system.domain().toUtf8() + ";user=phone from " +
                              system.address("201").toUtf8()))
      << routed.toStdString();
  // The program's own leg was ended.
  EXPECT_TRUE(phonetest::waitFor([&] { return system.routed("BYE", "200"); }, 20000));
}

// A number stored with its extension, as vCard files and phones write it:
// the phone system is asked for the main number alone, never for the two
// run together.
TEST_F(PhoneSystemDial, AnExtensionIsNotRunOnFromTheNumber) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ASSERT_NO_FATAL_FAILURE(setUp("201", QStringLiteral("pw200"), 30, QStringLiteral("300;ext=12")));
  clickDialOfFirstSlot();
  EXPECT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000))
      << contact.log().right(2000).toStdString();
  EXPECT_TRUE(waitForLoggedCall().startsWith("phone-dialled"));
  const QByteArray routed = system.log();
  EXPECT_TRUE(routed.contains("ROUTED INVITE sip:300@" + system.domain().toUtf8() + ";user=phone from "))
      << routed.toStdString();
  EXPECT_FALSE(routed.contains("INVITE sip:30012@")) << routed.toStdString();
}

// The user's own phone busy is told as such, not as the contact's.
TEST_F(PhoneSystemDial, TheUsersOwnPhoneBusyIsToldAsTheirs) {
  Phone other(system, "203", Phone::Answer::AtOnce);
  Phone mine(system, "201", Phone::Answer::Busy, system.address("203"));
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ASSERT_NO_FATAL_FAILURE(setUp("201"));
  clickDialOfFirstSlot();
  const QString logged = waitForLoggedCall(QStringLiteral("phone_failure_own_phone_busy"));
  EXPECT_TRUE(logged.startsWith("phone-failed ")) << logged.toStdString();
  EXPECT_TRUE(logged.contains(QLatin1String("your phone: 486"))) << logged.toStdString();
  EXPECT_EQ(contact.callsFrom("201"), 0);
}

TEST_F(PhoneSystemDial, DialFromTheCommandLineGoesThroughThePhoneSystemAndThePasswordIsInNoFile) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  ASSERT_NO_FATAL_FAILURE(setUp("201"));
  program.startWith({"--dial", "300"});
  EXPECT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000))
      << contact.log().right(2000).toStdString();
  EXPECT_TRUE(waitForLoggedCall().startsWith("phone-dialled"));
  for (const QString &top : {program.home(), program.programFolder()}) {
    QDirIterator files(top, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile f(files.next());
      if (f.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(f.readAll().contains("pw200")) << f.fileName().toStdString();
      }
    }
  }
}

// Escape in the call window, at each stage, ends every leg the program
// holds: CANCEL while the user's phone rings, BYE once it has answered and
// calls the contact. The window says the stage meanwhile.
struct Stage {
  const char *name;
  Phone::Answer mineAnswers, contactAnswers;
  const char *ending;
};

void PrintTo(const Stage &s, std::ostream *os) { *os << s.name; }

class PhoneSystemStage : public PhoneSystemDial, public ::testing::WithParamInterface<Stage> {
protected:
  QString callWindow() const {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (w != window && x.isViewable(w) && dialingWindow(w)) return w;
    return {};
  }
};

TEST_P(PhoneSystemStage, EscapeEndsTheProgramsLeg) {
  const Stage s = GetParam();
  Phone mine(system, "201", s.mineAnswers);
  Phone contact(system, "300", s.contactAnswers);
  ASSERT_NO_FATAL_FAILURE(setUp("201"));
  clickDialOfFirstSlot();
  if (s.mineAnswers == Phone::Answer::Never)
    ASSERT_TRUE(phonetest::waitFor([&] { return mine.rangFrom("200"); }, 60000))
        << mine.log().right(2000).toStdString();
  else
    ASSERT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000))
        << contact.log().right(2000).toStdString();
  QString w;
  ASSERT_TRUE(phonetest::waitFor([&] { return !(w = callWindow()).isEmpty(); }, 20000)) << "no call window";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/call_window_") + s.name + ".png");
  x.run("xdotool", {"key", "--window", w, "Escape"});
  EXPECT_TRUE(phonetest::waitFor([&] { return system.routed(s.ending, "200"); }, 20000)) << system.log().toStdString();
  const QString logged = waitForLoggedCall();
  EXPECT_TRUE(logged.startsWith("phone-failed ")) << logged.toStdString();
  EXPECT_TRUE(logged.contains(QLatin1String("closed by the user"))) << logged.toStdString();
  EXPECT_TRUE(callWindow().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stages, PhoneSystemStage,
                         ::testing::Values(Stage{"your_phone_rings", Phone::Answer::Never, Phone::Answer::AtOnce,
                                                 "CANCEL"},
                                           Stage{"contact_rings", Phone::Answer::AtOnce, Phone::Answer::Never, "BYE"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each way a dial through the phone system can fail ends with a message
// box, a call log entry that says why, and no window left frozen.
struct Failure {
  const char *name;
  const char *phone;
  Phone::Answer phoneAnswers;
  Phone::Answer contactAnswers;
  const char *password;
  int ringSeconds;
  bool serverGoesWhileRinging;
  const char *logged;              // in the log's device column
  bool endsLeg;                    // the program's leg was set up and must be ended
  const char *connectBy = nullptr; // how the calls are joined, where not the default
};

void PrintTo(const Failure &f, std::ostream *os) { *os << f.name; }

class PhoneSystemFailure : public PhoneSystemDial, public ::testing::WithParamInterface<Failure> {};

TEST_P(PhoneSystemFailure, EndsWithAMessageAndALogEntry) {
  const Failure f = GetParam();
  Phone mine(system, f.phone, f.phoneAnswers);
  Phone contact(system, "300", f.contactAnswers, system.address(f.phone));
  ASSERT_NO_FATAL_FAILURE(setUp(f.phone, f.password, f.ringSeconds));
  if (f.connectBy) {
    QFile conf(folder() + "Phone.conf");
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write(QByteArray("connect-by=") + f.connectBy + "\n");
  }
  clickDialOfFirstSlot();
  if (f.serverGoesWhileRinging) {
    ASSERT_TRUE(phonetest::waitFor([&] { return mine.rangFrom("200"); }, 60000))
        << mine.log().right(2000).toStdString();
    system.kill();
  }
  const QString logged = waitForLoggedCall(QStringLiteral("phone_failure_") + f.name);
  EXPECT_TRUE(logged.startsWith("phone-failed ")) << logged.toStdString();
  EXPECT_TRUE(logged.contains(QLatin1String(f.logged))) << logged.toStdString();
  // The window takes the user's input again: a second dial starts.
  EXPECT_TRUE(x.isViewable(window));
  if (f.endsLeg) {
    // No leg of the program's is left: CANCEL while the phone rang, BYE once it answered.
    const char *ending = f.phoneAnswers == Phone::Answer::Never ? "CANCEL" : "BYE";
    EXPECT_TRUE(phonetest::waitFor([&] { return system.routed(ending, "200"); }, 20000)) << system.log().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneSystemFailure,
    ::testing::Values(Failure{"busy", "201", Phone::Answer::AtOnce, Phone::Answer::Busy, "pw200", 30, false,
                              "contact's number: 486", true},
                      // The contact's phone rings and nobody picks it up: told as
                      // the contact's, once it has rung as long as the user's may.
                      Failure{"contact_no_answer", "201", Phone::Answer::AtOnce, Phone::Answer::Never, "pw200", 4,
                              false, "contact's number: 408", true},
                      Failure{"no_answer", "203", Phone::Answer::Never, Phone::Answer::AtOnce, "pw200", 3, false,
                              "phone did not answer", true},
                      Failure{"wrong_password", "201", Phone::Answer::AtOnce, Phone::Answer::AtOnce, "wrong", 30, false,
                              "wrong password", false},
                      // Only where the user chose transfers alone: else the
                      // program joins the calls itself.
                      Failure{"refer_refused", "202", Phone::Answer::AtOnce, Phone::Answer::AtOnce, "pw200", 30, false,
                              "REFER refused: 501", true, "transfer"},
                      // The program joins the calls itself, and the contact's
                      // busy phone refuses: told as the contact's, and the
                      // user's phone, asked for its offer, is let go.
                      Failure{"joined_contact_busy", "202", Phone::Answer::AtOnce, Phone::Answer::Busy, "pw200", 30,
                              false, "contact's number: 486", true},
                      Failure{"server_gone", "203", Phone::Answer::Never, Phone::Answer::AtOnce, "pw200", 4, true,
                              "phone system lost", false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// Over TLS: the phone system's self-signed certificate is refused and shown
// by its fingerprint until the user trusts that one certificate; then the
// test passes and a dial goes through.
class PhoneSystemTls : public ProgramFixture {
protected:
  PhoneSystem system{PhoneSystem::Transports::AlsoTls};
  synctest::SecretService secrets{program.home()};

  struct Answer {
    int code = -1;
    QString text;
  };
  Answer run(const QStringList &arguments, const QByteArray &input = {}, const QString &lang = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!lang.isEmpty()) {
      env.insert("LANG", lang);
      for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
    }
    env.insert("HOME", program.home());
    env.remove("XDG_DATA_HOME");
    env.remove("DISPLAY");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program.programFolder() + "telvarin", arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
  }
};

TEST_F(PhoneSystemTls, AnUntrustedCertificateIsShownAndOnceTrustedTheDialGoesThrough) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone contact(system, "300", Phone::Answer::AtOnce);
  const Answer setup = run({"--phone-setup", system.address("200"), "--phone", system.address("201"), "--proxy",
                            QStringLiteral("sip:127.0.0.1:%1").arg(system.tlsPort()), "--transport", "tls"},
                           "pw200\n");
  ASSERT_EQ(setup.code, 0) << setup.text.toStdString();
  const QByteArray sha = system.certificateSha256();
  ASSERT_EQ(sha.size(), 64);
  const Answer refused = run({"--phone-test"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.text.contains("not trusted")) << refused.text.toStdString();
  EXPECT_TRUE(refused.text.contains(QString::fromLatin1(sha.left(2).toUpper() + ":" + sha.mid(2, 2).toUpper())))
      << refused.text.toStdString();

  // What the Trust button of the phone system's window keeps.
  QFile conf(folder() + "Phone.conf");
  ASSERT_TRUE(conf.open(QIODevice::Append));
  conf.write("certificate=" + sha + "\n");
  conf.close();
  const Answer trusted = run({"--phone-test"});
  EXPECT_EQ(trusted.code, 0) << trusted.text.toStdString();

  SettingsRecord s;
  e2e::savePrivateSettings(folder(), s);
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  program.startWith({"--dial", "300"});
  EXPECT_TRUE(phonetest::waitFor([&] { return contact.rangFrom("201"); }, 60000));
  QStringList calls;
  phonetest::waitFor([&] {
    QProcess q;
    q.start("sqlite3", {"-readonly", folder() + "Calls.sqlite", "SELECT outcome FROM calls"});
    q.waitForFinished(10000);
    calls = QString::fromUtf8(q.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return !calls.isEmpty() && calls.last() != QLatin1String("phone-unfinished");
  });
  EXPECT_EQ(calls, QStringList{"phone-dialled"});
}

// --phone-test answers in the desktop's language, the phone system's
// words as well as its own; a TLS dial to a port that speaks none says so.
TEST_F(PhoneSystemTls, TheTestAnswersInTheDesktopsLanguageAndNamesAPortWithoutTls) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  const Answer setup = run({"--phone-setup", system.address("200"), "--phone", system.address("201"), "--proxy",
                            QStringLiteral("sip:127.0.0.1:%1").arg(system.port()), "--transport", "tls"},
                           "pw200\n");
  ASSERT_EQ(setup.code, 0) << setup.text.toStdString();
  const struct {
    const char *lang, *text;
  } cases[] = {
      {"C.UTF-8", "This port speaks no TLS (127.0.0.1:%1)"},
      {"de_DE.UTF-8", "Dieser Port spricht kein TLS (127.0.0.1:%1)"},
      {"fr_FR.UTF-8", "Ce port ne parle pas TLS (127.0.0.1:%1)"},
  };
  for (const auto &c : cases) {
    const Answer plain = run({"--phone-test"}, {}, QString::fromLatin1(c.lang));
    EXPECT_EQ(plain.code, 1) << c.lang;
    EXPECT_TRUE(plain.text.contains(QString::fromUtf8(c.text).arg(system.port()))) << plain.text.toStdString();
  }
}

} // namespace
