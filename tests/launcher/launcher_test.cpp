/*
 * Runs the link hand-over end to end. startEmail or openWebLink write the link into lnch.dat, then
 * the built lnch2 reads it. The launcher either passes exactly one argument to the recording
 * xdg-open or exits non-zero with an error beginning "lnch2: ". The case table fixes which mail
 * and web links pass, when a bare address gains the mailto prefix, and which schemes, control
 * characters and mail headers are refused. Further tests cover an overwritten longer link, a
 * missing, linked, foreign or fifo launch file, its removal at program end, and where the launcher
 * is found.
 */
#include "../support/file_bytes.h"
#include "launcher_fixture.h"

#include "dialing/links.h"
#include "platform/running_copy/run_time_files.h"
#include "store/ansi_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Selects which program call writes the link: startEmail or openWebLink.
enum class HandOver { Email, WebLink };

struct LinkCase {
  const char *what;
  HandOver via;
  QString input;
  std::optional<QString> opens; // nothing: the launcher must refuse it
};

const LinkCase kCases[] = {
    {"prefix in capitals kept", HandOver::Email, "MAILTO:x@y", "MAILTO:x@y"},
    {"prefix in mixed capitals kept", HandOver::Email, "mAilTo:x@y", "mAilTo:x@y"},
    {"bare address gets the prefix", HandOver::Email, "x@y", "mailto:x@y"},
    {"empty address", HandOver::Email, "", "mailto:"},
    {"address shorter than the prefix", HandOver::Email, "mail", "mailto:mail"},
    {"Windows-1252 letters survive the file", HandOver::Email, QString::fromUtf8("jos\u00e9@x\u20ac.org"),
     QString::fromUtf8("mailto:jos\u00e9@x\u20ac.org")},
    {"a blank is part of the one argument", HandOver::Email, "a b@c; rm -rf ~", "mailto:a b@c; rm -rf ~"},
    {"upgrades page", HandOver::WebLink, makerUpgradesPage(), makerUpgradesPage()},
    {"home page", HandOver::WebLink, makerHomePage(), makerHomePage()},
    {"scheme in capitals", HandOver::WebLink, "HTTP://example.org/a?b=c&d", "HTTP://example.org/a?b=c&d"},
    {"file URL refused", HandOver::WebLink, "file:///etc/passwd", std::nullopt},
    {"command refused", HandOver::WebLink, "; rm -rf ~", std::nullopt},
    {"path refused", HandOver::WebLink, "/usr/bin/xterm", std::nullopt},
    {"other scheme refused", HandOver::WebLink, "javascript:alert(1)", std::nullopt},
    {"scheme without colon refused", HandOver::WebLink, "mailto", std::nullopt},
    {"look-alike scheme refused", HandOver::WebLink, "httpx://example.org", std::nullopt},
    {"leading blank refused", HandOver::WebLink, " http://example.org", std::nullopt},
    {"empty file refused", HandOver::WebLink, "", std::nullopt},
    {"line feed inside refused", HandOver::WebLink, "https://a.org/\nfile:///etc/passwd", std::nullopt},
    {"carriage return inside refused", HandOver::Email, "x@y\r\nBcc: z@w", std::nullopt},
    {"NUL inside refused", HandOver::WebLink, QString::fromLatin1("http://a.org/\0x", 15), std::nullopt},
    {"query characters of a stored address stay in the address", HandOver::Email, "a?attach=/x&b#c%d@e",
     "mailto:a%3Fattach=/x%26b%23c%25d@e"},
    {"attach in a stored link refused", HandOver::Email, "mailto:a@b.c?attach=/home/u/.ssh/id_rsa", std::nullopt},
    {"attachment refused", HandOver::WebLink, "MAILTO:a@b?subject=x&Attachment=/etc/passwd", std::nullopt},
    {"encoded attach refused", HandOver::Email, "mailto:a@b?%61ttach=/etc/passwd", std::nullopt},
    {"other headers refused", HandOver::Email, "mailto:a@b?to=c@d", std::nullopt},
    {"the four headers pass", HandOver::Email, "mailto:a@b?subject=Hi%20there&body=x&CC=c@d&bcc=e@f",
     "mailto:a@b?subject=Hi%20there&body=x&CC=c@d&bcc=e@f"},
};

class LinkHandOver : public LauncherFixture {
protected:
  void handOver(HandOver via, const QString &input) {
    if (via == HandOver::Email) startEmail(session, input);
    else openWebLink(session, input);
  }
};

// The program's half writes lnch.dat (its own launcher is missing here, which
// must pass quietly); the real lnch2 then reads it and decides.
TEST_F(LinkHandOver, OpensOnlyMailAndWebLinksExactlyAsWritten) {
  for (const LinkCase &c : kCases) {
    SCOPED_TRACE(c.what);
    forgetOpened();
    handOver(c.via, c.input);
    // For mail, the expected file content comes from emailLink, so the bytes are checked as
    // written in ANSI encoding without restating that mapping here.
    const QString written = c.via == HandOver::Email ? emailLink(c.input) : c.input;
    EXPECT_EQ(launchFileBytes(), ansi::encode(written));
    EXPECT_FALSE(opened()) << "a missing launcher opened something";

    const LauncherRun run = runLauncher();
    if (c.opens) {
      EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
      EXPECT_EQ(opened(), QStringList{*c.opens});
    } else {
      EXPECT_NE(run.exitCode, 0);
      EXPECT_TRUE(run.errors.startsWith(QStringLiteral("lnch2: "))) << run.errors.toStdString();
      // opened() is dereferenced only in the failure message, which is built only when the
      // expectation fails, that is when it holds a value.
      EXPECT_FALSE(opened()) << opened()->join(QLatin1Char('|')).toStdString();
    }
  }
}

// The short link must replace the long one entirely; bytes left over from the first file would
// reach xdg-open as a different argument.
TEST_F(LinkHandOver, ShortLinkAfterLongOneOpensExactlyTheShortOne) {
  openWebLink(session, QStringLiteral("https://example.org/a/very/long/page/address.htm?with=a&query=string"));
  ASSERT_EQ(runLauncher().exitCode, 0);
  forgetOpened();

  startEmail(session, QStringLiteral("a@b"));
  EXPECT_EQ(launchFileBytes(), QByteArray("mailto:a@b"));
  EXPECT_EQ(runLauncher().exitCode, 0);
  EXPECT_EQ(opened(), QStringList{QStringLiteral("mailto:a@b")});
}

TEST_F(LinkHandOver, MissingLaunchFileOpensNothingAndIsNotCreated) {
  const LauncherRun run = runLauncher();
  EXPECT_NE(run.exitCode, 0);
  EXPECT_FALSE(opened());
  EXPECT_FALSE(QFileInfo::exists(launchFilePath()));
}

TEST_F(LinkHandOver, TheLaunchFileLiesOutsideTheDataFoldersAndGoesWhenTheProgramEnds) {
  startEmail(session, QStringLiteral("a@b"));
  const QString file = launchFilePath();
  ASSERT_EQ(launchFileBytes(), QByteArray("mailto:a@b"));
  EXPECT_FALSE(file.startsWith(session.folders.privateData)) << file.toStdString();
  EXPECT_FALSE(file.startsWith(session.folders.common)) << file.toStdString();
  // endRunTimeFiles is the program-end cleanup, called directly here.
  platform::endRunTimeFiles();
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(LinkHandOver, ALinkPlantedAtTheLaunchFileIsReplacedNotWrittenThrough) {
  const QString victim = path(QStringLiteral("home/.bashrc"));
  QFile v(victim);
  ASSERT_TRUE(v.open(QIODevice::WriteOnly));
  v.write("https://example.org/victim");
  v.close();
  QDir().mkpath(session.folders.privateData);
  // The launch file becomes a symbolic link to a file holding a valid web link, so a launcher that
  // followed it would open that link.
  ASSERT_TRUE(QFile::link(victim, launchFilePath()));

  // The launcher does not read through it either.
  LauncherRun run = runLauncher();
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.errors.startsWith(QStringLiteral("lnch2: "))) << run.errors.toStdString();
  EXPECT_FALSE(opened());

  startEmail(session, QStringLiteral("a@b"));
  // startEmail must replace the link instead of writing through it, leaving the target's content
  // as it was.
  EXPECT_EQ(fileBytes(victim), QByteArray("https://example.org/victim"));
  EXPECT_FALSE(QFileInfo(launchFilePath()).isSymLink());
  EXPECT_EQ(launchFileBytes(), QByteArray("mailto:a@b"));
  run = runLauncher();
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(opened(), QStringList{QStringLiteral("mailto:a@b")});
}

TEST_F(LinkHandOver, ALaunchFileOfAnotherUserOrNotAFileIsRefused) {
  openWebLink(session, QStringLiteral("https://example.org/"));
  const QByteArray file = QFile::encodeName(launchFilePath());
  // The new owner always differs from the running user: root gives the file to uid 65534, anyone
  // else to root, which fails without privilege and skips the test.
  const uid_t other = ::geteuid() == 0 ? 65534 : 0;
  if (::chown(file.constData(), other, gid_t(-1)) != 0) GTEST_SKIP() << "only root can give a file away";
  LauncherRun run = runLauncher();
  EXPECT_NE(run.exitCode, 0);
  EXPECT_FALSE(opened());

  ASSERT_TRUE(QFile::remove(launchFilePath()));
  // Opening a fifo for reading would wait for a writer; runLauncher's 30 s limit turns such a wait
  // into a failure.
  ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
  run = runLauncher(); // must not wait for a writer
  EXPECT_NE(run.exitCode, 0);
  EXPECT_FALSE(opened());
}

// The whole road: startEmail starts the launcher lying in the program folder,
// here one whose path holds blanks, and does not wait for it.
TEST_F(LinkHandOver, StartsLauncherFromProgramFolderWithBlanks) {
  const QString program = path(QStringLiteral("Program Files/Orvane Software/Tel varin"));
  installLauncher(program);
  session.folders = foldersFor(program);
  EXPECT_EQ(launcherPath(session.folders), program + QStringLiteral("/lnch2"));

  startEmail(session, QStringLiteral("someone@example.org"));
  // startEmail does not wait for the launcher, so the record is polled for.
  EXPECT_EQ(waitForOpened(), QStringList{QStringLiteral("mailto:someone@example.org")});
}

// Installed, the launcher lies in libexec; one beside the program still wins.
TEST_F(LinkHandOver, AnInstalledProgramFindsTheLauncherInLibexec) {
  const QString bin = path(QStringLiteral("prefix/bin"));
  QDir().mkpath(bin);
  // The program folder is prefix/bin and the launcher lies in prefix/libexec/telvarin until a
  // second copy is put beside the program.
  installLauncher(path(QStringLiteral("prefix/libexec/telvarin")));
  session.folders = foldersFor(bin);
  EXPECT_EQ(launcherPath(session.folders), path(QStringLiteral("prefix/libexec/telvarin/lnch2")));
  installLauncher(bin);
  EXPECT_EQ(launcherPath(session.folders), bin + QStringLiteral("/lnch2"));
}

// Existing, missing and empty paths all come back unchanged.
TEST(shortPath, ComesBackUnchanged) {
  for (const QString &p : {QStringLiteral("/opt/Tel varin/lnch2"), QStringLiteral("/no/such/file"), QString()})
    EXPECT_EQ(shortPath(p), p);
}

} // namespace
