// The real program with an office directory: Debian's slapd on 127.0.0.1
// with 50,000 people, set up from the command line; the search shows the
// directory's matches, and one of them is dialled on the fake modem and
// copied into a group. The command line's setup, test and off, and the
// certificate trusted through --directory-test's fingerprint.

#include "support/command_line_answer.h"
#include "support/directory_rig.h"
#include "support/modem_program_fixture.h"
#include "support/process_maps.h"
#include "support/sync_rig.h"

#include "store/group_files.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace e2e;
using namespace directorytest;

namespace {

// How many TCP connections to or from `port` on 127.0.0.1 are open now,
// whoever holds them.
int connectionsWith(int port) {
  int n = 0;
  QFile tcp(QStringLiteral("/proc/net/tcp"));
  if (!tcp.open(QIODevice::ReadOnly)) return -1;
  const QByteArray hex = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
  for (const QByteArray &line : tcp.readAll().split('\n')) {
    const QList<QByteArray> f = line.simplified().split(' ');
    // sl local_address rem_address st: "0100007F:9C40 0100007F:D431 01"
    if (f.size() > 3 && f[3] == "01" && (f[1].endsWith(":" + hex) || f[2].endsWith(":" + hex))) ++n;
  }
  return n;
}

SlapdServer &slapd() {
  static SlapdServer server(50000);
  return server;
}

class DirectoryInTheSearch : public ModemProgramFixture {
protected:
  void SetUp() override {
    ModemProgramFixture::SetUp();
    const Answer setup = answer(program, {"--directory-setup", slapd().ldapUrl(), "--base", kBase});
    ASSERT_EQ(setup.exitCode, 0) << setup.err.toStdString();
    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  }
  void key(const QString &k) { x.run("xdotool", {"key", k}); }
  void type(const QString &text) { x.run("xdotool", {"type", "--delay", "30", text}); }
  // The result window once it shows `count` people.
  QString results(const QString &count) const {
    return x.viewableNamed(QStringLiteral("^ Office Directory \\(%1\\)$").arg(count));
  }
  // The buttons sit in a row along the bottom of the window, as drawn at
  // 96 dpi with the test's fonts: Dial, Email, Copy into a group.
  QPoint dialButton(const QString &list) const { return {50, x.clientGeometry(list).height() - 22}; }
  QPoint copyButton(const QString &list) const { return {240, x.clientGeometry(list).height() - 22}; }
};

} // namespace

TEST_F(DirectoryInTheSearch, APartOfANameShowsThePersonAndDialReachesTheModem) {
  key("space");
  type("quistor");
  QString list;
  ASSERT_TRUE(waitUntil([&] { return !(list = results("1")).isEmpty(); })) << "no result window";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/directory_results.png"));
  // The keys stayed with the search field: all of the text is there.
  EXPECT_EQ(x.run("xdotool", {"getactivewindow"}).trimmed(), window);
  // The person is chosen; Dial dials the first number.
  x.moveTo(list, dialButton(list));
  x.run("xdotool", {"click", "1"});
  EXPECT_TRUE(waitUntil([&] { return received().contains("ATDT") && received().contains("5550794"); },
                        std::chrono::seconds(20)))
      << received().toStdString();
}

TEST_F(DirectoryInTheSearch, CopyIntoAGroupMakesTheContact) {
  key("space");
  type("quistorp");
  QString list;
  ASSERT_TRUE(waitUntil([&] { return !(list = results("1")).isEmpty(); })) << "no result window";
  x.moveTo(list, copyButton(list));
  x.run("xdotool", {"click", "1"});
  // The group picker comes over the list and takes the keys.
  ASSERT_TRUE(waitUntil([&] {
    const QString active = x.run("xdotool", {"getactivewindow"}).trimmed();
    return active != list && active != window;
  })) << "no group picker";
  key("Down");
  key("Return");
  EXPECT_TRUE(waitUntil([&] { return ansi::trimRight(readContact(folder(), 0, 0).main.name) == kOnlyQuistorp; }))
      << "the contact was not made in group 1";
  const ContactRecord made = readContact(folder(), 0, 0);
  EXPECT_EQ(ansi::trimRight(made.main.number), kQuistorpNumber);
  EXPECT_EQ(ansi::trimRight(made.main.email), QStringLiteral("wenke.quistorp@example.org"));
  EXPECT_EQ(ansi::trimRight(made.extra[0].number), QStringLiteral("+49 170 5550"));
}

// A program that started with a directory set up, and has not searched,
// has not loaded the directory's library and holds no connection to the
// server, shown or hidden.
TEST_F(DirectoryInTheSearch, AnIdleProgramHoldsNoConnectionAndNoLibrary) {
  const qint64 pid = program.processes().front()->processId();
  EXPECT_TRUE(holdsFor([&] { return connectionsWith(slapd().port()) == 0; }, std::chrono::seconds(2)));
  EXPECT_FALSE(mapsLibrary(pid, QStringLiteral("telvarin-directory.so")));
  EXPECT_FALSE(mapsLibrary(pid, QStringLiteral("libldap")));

  // A search connects.
  key("space");
  type("quistorp");
  ASSERT_TRUE(waitUntil([&] { return !results("1").isEmpty(); }));
  EXPECT_TRUE(mapsLibrary(pid, QStringLiteral("telvarin-directory.so")));
  EXPECT_EQ(connectionsWith(slapd().port()), 2) << "one end in the program, one in slapd";
  EXPECT_TRUE(mapsLibrary(pid, QStringLiteral("libldap")));
}

TEST(DirectoryCommandLine, SetupTestAndOffAndACertificateTrustedByItsFingerprint) {
  XSession x;
  Program program(x);
  // An ldaps server whose certificate no authority vouches for: the test
  // tells its fingerprint, and the setup given it works.
  ASSERT_EQ(answer(program, {"--directory-setup", slapd().ldapsUrl(), "--base", kBase}).exitCode, 0);
  const Answer refused = answer(program, {"--directory-test"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains("not trusted")) << refused.err.toStdString();
  EXPECT_TRUE(refused.err.contains(QString::fromLatin1(slapd().certificateSha256()))) << refused.err.toStdString();
  ASSERT_EQ(answer(program, {"--directory-setup", slapd().ldapsUrl(), "--base", kBase, "--trust",
                             QString::fromLatin1(slapd().certificateSha256())})
                .exitCode,
            0);
  const Answer trusted = answer(program, {"--directory-test"});
  EXPECT_EQ(trusted.exitCode, 0) << trusted.err.toStdString();
  EXPECT_TRUE(trusted.out.contains(kBase)) << trusted.out.toStdString();

  const Answer noBase =
      answer(program, {"--directory-setup", slapd().ldapUrl(), "--base", "ou=Nobody,dc=example,dc=org"});
  ASSERT_EQ(noBase.exitCode, 0);
  EXPECT_TRUE(answer(program, {"--directory-test"}).err.contains("ou=Nobody,dc=example,dc=org is not in the"));

  // A password is never sent in clear.
  const Answer clear = answer(program, {"--directory-setup", slapd().ldapUrl(), "--base", kBase, "--bind", kReader});
  EXPECT_EQ(clear.exitCode, 1);
  EXPECT_TRUE(clear.err.contains("encrypted")) << clear.err.toStdString();

  // Without its module the program says so, and goes on.
  ASSERT_TRUE(QFile::remove(program.programFolder() + "telvarin-directory.so"));
  const Answer noModule = answer(program, {"--directory-test"});
  EXPECT_EQ(noModule.exitCode, 1);
  EXPECT_TRUE(noModule.err.contains("telvarin-directory.so) is missing or damaged")) << noModule.err.toStdString();

  EXPECT_EQ(answer(program, {"--directory-off"}).exitCode, 0);
  EXPECT_TRUE(program.readFile(program.privateDataFolder() + "Directory.conf").contains("on=no"));
}

// The bind's password goes from standard input into the secret store, and
// --directory-test binds with it: a wrong one is told.
TEST(DirectoryCommandLine, TheBindPasswordIsKeptInTheSecretStoreAndAWrongOneIsTold) {
  XSession x;
  Program program(x);
  synctest::SecretService secrets(program.home());
  const QString trust = QString::fromLatin1(slapd().certificateSha256());
  auto setUp = [&](const QByteArray &password) {
    QProcess p;
    p.setProcessEnvironment(noDisplay(program));
    p.start(program.programFolder() + "telvarin",
            {"--directory-setup", slapd().ldapsUrl(), "--base", kBase, "--bind", kReader, "--trust", trust});
    p.write(password + "\n");
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return p.exitCode();
  };
  ASSERT_EQ(setUp("wrong"), 0);
  const Answer refused = answer(program, {"--directory-test"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains("refused the bind name or the password")) << refused.err.toStdString();
  ASSERT_EQ(setUp(kReaderPassword.toUtf8()), 0);
  const Answer bound = answer(program, {"--directory-test"});
  EXPECT_EQ(bound.exitCode, 0) << bound.err.toStdString();
  EXPECT_FALSE(program.readFile(program.privateDataFolder() + "Directory.conf").contains(kReaderPassword.toUtf8()));

  // The program's search reads it from the store and binds with it.
  const QString window = program.startShown();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(x.ready(window));
  x.run("xdotool", {"key", "space"});
  x.run("xdotool", {"type", "--delay", "30", "quistorp"});
  EXPECT_TRUE(waitUntil([&] { return !x.viewableNamed("^ Office Directory \\(1\\)$").isEmpty(); }))
      << "no person found with the kept password";
}

namespace {

// The result list and the settings window in each language, for a person
// to look at.
class DirectoryInEachLanguage : public ProgramFixture, public ::testing::WithParamInterface<const char *> {};

} // namespace

TEST_P(DirectoryInEachLanguage, TheResultListAndTheSettingsAreShown) {
  ASSERT_EQ(answer(program, {"--directory-setup", slapd().ldapUrl(), "--base", kBase}).exitCode, 0);
  QProcessEnvironment env;
  env.insert("LANG", QString::fromLatin1(GetParam()) + ".UTF-8");
  for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.insert(QString::fromLatin1(name), QString());
  program.start(env);
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); })) << "no main window";
  ASSERT_TRUE(program.start(env)->waitForFinished(10000));
  ASSERT_TRUE(x.ready(window));
  const QString language = QString::fromLatin1(GetParam()).left(2);
  auto active = [&] { return x.run("xdotool", {"getactivewindow"}).trimmed(); };

  x.run("xdotool", {"key", "space"});
  x.run("xdotool", {"type", "--delay", "30", "anna"});
  QString list;
  ASSERT_TRUE(waitUntil([&] { return !(list = x.viewableNamed("\\(200\\+\\)$")).isEmpty(); })) << "no result list";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/directory_results_%1.png").arg(language));
  x.run("xdotool", {"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(list); }));

  x.run("xdotool", {"key", "alt+o"}); // Options
  QString options;
  ASSERT_TRUE(waitUntil([&] { return (options = active()) != window; })) << "no options window";
  ASSERT_TRUE(x.ready(options));
  x.moveTo(options, QPoint((5400 + 3480 / 2) / 15, (5340 + 420 / 2) / 15)); // DirectoryBtn
  x.run("xdotool", {"click", "1"});
  QString settings;
  ASSERT_TRUE(waitUntil([&] { return (settings = active()) != options && settings != window; }))
      << "no directory settings";
  ASSERT_TRUE(x.ready(settings));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/directory_settings_%1.png").arg(language));
}

INSTANTIATE_TEST_SUITE_P(Languages, DirectoryInEachLanguage, ::testing::Values("en_GB", "de_DE", "fr_FR"));
