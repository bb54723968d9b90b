// The real program's command line: options answered without a display,
// autostart, and numbers handed to the running copy, which dials them on a
// fake modem exactly as its Dial button would.

#include "support/modem_program_fixture.h"
#include "support/x_session.h"

#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

using namespace e2e;

namespace {

// Runs the program to its end with `arguments` and no display at all.
struct Answer {
  int exitCode = -1;
  QString out, err;
};

Answer answer(const Program &program, const QStringList &arguments, const QString &display = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  if (!display.isEmpty()) env.insert("DISPLAY", display);
  env.remove("XDG_CONFIG_HOME");
  env.insert("HOME", program.home());
  p.setProcessEnvironment(env);
  p.start(program.programFolder() + "telvarin", arguments);
  p.waitForFinished(30000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CommandLineAnswers, HelpVersionAndWrongOptionsNeedNoDisplay) {
  XSession x;
  Program program{x};
  const Answer help = answer(program, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("--dial NUMBER")) << help.out.toStdString();
  const Answer version = answer(program, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith("telvarin ")) << version.out.toStdString();
  for (const QStringList &wrong : {QStringList{"--bogus"}, QStringList{"--dial"}, QStringList{"--autostart", "maybe"},
                                   QStringList{"-display", ":0"}}) {
    const Answer a = answer(program, wrong);
    EXPECT_EQ(a.exitCode, 2) << wrong.join(' ').toStdString();
    // One line that names what is wrong and points to the usage.
    EXPECT_EQ(a.err.count('\n'), 1) << a.err.toStdString();
    EXPECT_TRUE(a.err.startsWith("telvarin: ")) << a.err.toStdString();
    EXPECT_TRUE(a.err.contains(wrong.front())) << a.err.toStdString();
    EXPECT_TRUE(a.err.endsWith("(see telvarin --help)\n")) << a.err.toStdString();
  }
  EXPECT_EQ(answer(program, {"--bogus"}).err.toStdString(), "telvarin: unknown option --bogus (see telvarin --help)\n");
  EXPECT_FALSE(QFileInfo::exists(program.home() + "/.local")) << "a wrong command line created the data folders";
}

TEST(CommandLineAnswers, WithoutADisplayTheProgramSaysItNeedsOneAndEnds) {
  XSession x;
  Program program{x};
  const struct {
    QStringList arguments;
    QString display;
  } cases[] = {
      {{}, {}}, {{"--dial", "2342342345"}, {}}, {{}, ":987"}, // set, but nobody serves it
  };
  for (const auto &c : cases) {
    SCOPED_TRACE((c.arguments.join(' ') + " DISPLAY=" + c.display).toStdString());
    const Answer a = answer(program, c.arguments, c.display);
    EXPECT_EQ(a.exitCode, 1);
    EXPECT_TRUE(a.err.contains("Telvarin needs an X11 display (or XWayland)")) << a.err.toStdString();
    EXPECT_FALSE(a.err.contains("Reinstalling")) << a.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(program.home() + "/.local")) << "a start without a display made the data folders";
}

TEST(CommandLineAnswers, AutostartOnThenOffLeavesNoFile) {
  XSession x;
  Program program{x};
  const QString entry = program.home() + "/.config/autostart/telvarin.desktop";
  ASSERT_EQ(answer(program, {"--autostart", "on"}).exitCode, 0);
  const QByteArray text = program.readFile(entry);
  EXPECT_TRUE(text.contains("\nExec=" + QFile::encodeName(program.programFolder()) + "telvarin\n"))
      << text.toStdString();
  EXPECT_EQ(answer(program, {"--autostart", "on"}).exitCode, 0) << "a second on replaces the entry";
  EXPECT_EQ(answer(program, {"--autostart", "off"}).exitCode, 0);
  EXPECT_FALSE(QFileInfo::exists(entry));
  EXPECT_TRUE(QDir(program.home() + "/.config/autostart").isEmpty());
  EXPECT_EQ(answer(program, {"--autostart", "off"}).exitCode, 0) << "off without an entry is no error";

  // An entry that is a link is replaced, not written through.
  const QString elsewhere = program.home() + "/elsewhere";
  QFile(elsewhere).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(elsewhere, entry));
  ASSERT_EQ(answer(program, {"--autostart", "on"}).exitCode, 0);
  EXPECT_FALSE(QFileInfo(entry).isSymLink());
  EXPECT_EQ(QFileInfo(elsewhere).size(), 0);
  ASSERT_EQ(answer(program, {"--autostart", "off"}).exitCode, 0);

  // An autostart folder that cannot be made is reported.
  QDir(program.home() + "/.config/autostart").removeRecursively();
  QFile(program.home() + "/.config/autostart").open(QIODevice::WriteOnly);
  const Answer blocked = answer(program, {"--autostart", "on"});
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_TRUE(blocked.err.contains("autostart")) << blocked.err.toStdString();
}

namespace {

class DialHandOver : public ModemProgramFixture {
protected:
  DialHandOver() { autoMinimize = 1; }

  // Closes the dialing window, which hangs the modem up.
  void closeDialingWindow() {
    QString phoneForm;
    ASSERT_TRUE(waitUntil([&] {
      phoneForm = x.viewableNamed("^ Telvarin$");
      return !phoneForm.isEmpty();
    })) << "the dialing window did not appear";
    x.run("wmctrl", {"-i", "-c", phoneForm});
    ASSERT_TRUE(waitUntil([&] { return x.viewableNamed("^ Telvarin$").isEmpty(); }));
  }

  static QByteArray dialOf(const QByteArray &digits) {
    const QByteArray dial = "ATDT" + digits + ";\r\n";
    return "ATV1Q0Z0\r\n" + dial + dial;
  }
};

} // namespace

TEST_F(DialHandOver, ANumberGoesToTheRunningCopyWhichDialsItAsItsDialButtonDoes) {
  program.start();
  QString window;
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));

  QProcess *second = program.startWith({"--dial", "+44 (20) 7946-0018"});
  ASSERT_TRUE(second->waitForFinished(30000));
  EXPECT_EQ(second->exitCode(), 0);
  const QByteArray first = dialOf("00442079460018");
  EXPECT_TRUE(waitUntil([&] { return received() == first; }, std::chrono::seconds(20))) << received().toStdString();
  closeDialingWindow();
  EXPECT_TRUE(waitUntil([&] { return received() == first + "ATH\r"; })) << received().toStdString();

  // A link with an extension; and a malformed number, which dials nothing.
  QProcess *link = program.startWith({"tel:+1-212-555-0100;ext=12"});
  ASSERT_TRUE(link->waitForFinished(30000));
  EXPECT_EQ(link->exitCode(), 0);
  const QByteArray both = first + "ATH\r" + dialOf("0012125550100,12");
  EXPECT_TRUE(waitUntil([&] { return received() == both; }, std::chrono::seconds(20))) << received().toStdString();
  closeDialingWindow();
  QProcess *bad = program.startWith({"--dial", "12; ATH"});
  ASSERT_TRUE(bad->waitForFinished(30000));
  EXPECT_EQ(bad->exitCode(), 1);
  EXPECT_TRUE(waitUntil([&] { return received() == both + "ATH\r"; })) << received().toStdString();
  EXPECT_EQ(x.windowsNamed("^ Telvarin {10}").size(), 1);
}

TEST_F(DialHandOver, WithNoCopyRunningTwoStartsAtOnceMakeOneCopyThatDialsOnce) {
  QProcess *a = program.startWith({"--dial", "2342342345"});
  QProcess *b = program.startWith({"--dial", "2342342345"});
  // One becomes the running copy and dials from the tray; the other hands
  // its number over and is told a dial is under way.
  const QByteArray once = dialOf("2342342345");
  EXPECT_TRUE(waitUntil([&] { return received() == once; }, std::chrono::seconds(30))) << received().toStdString();
  QProcess *handedOver = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (QProcess *p : {a, b})
          if (p->waitForFinished(100) || p->state() == QProcess::NotRunning) handedOver = p;
        return handedOver != nullptr;
      },
      std::chrono::seconds(30)));
  EXPECT_EQ(handedOver->exitCode(), 1);
  const QString window = program.mainWindow();
  ASSERT_FALSE(window.isEmpty());
  EXPECT_FALSE(x.isViewable(window)) << "a start that dials stays in the tray";
  closeDialingWindow();
  EXPECT_TRUE(waitUntil([&] { return received() == once + "ATH\r"; })) << received().toStdString();
  EXPECT_EQ(x.windowsNamed("^ Telvarin {10}").size(), 1);
}

namespace {

// A client of the running copy's socket that speaks to it directly, as any
// program of the same user could.
int connectTo(const QString &path, bool blocking = true) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
  const timeval wait{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 && errno != EINPROGRESS &&
      errno != EAGAIN) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends `line` and returns the answer line, or "<none>".
QByteArray ask(const QString &path, const QByteArray &line) {
  const int fd = connectTo(path);
  if (fd < 0) return "<no connection>";
  if (::send(fd, line.constData(), std::size_t(line.size()), MSG_NOSIGNAL) != line.size()) {
    ::close(fd);
    return "<not sent>";
  }
  QByteArray reply;
  char buffer[64];
  while (!reply.contains('\n')) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    reply.append(buffer, n);
  }
  ::close(fd);
  return reply.isEmpty() ? QByteArray("<none>") : reply;
}

// How many of the connections `fds` the other end has not closed (nor
// refused): accepted and kept, or still waiting to be accepted.
int stillOpen(const std::vector<int> &fds) {
  int open = 0;
  for (int fd : fds) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) == 0) ++open;
  }
  return open;
}

int openDescriptors(qint64 pid) {
  return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

} // namespace

TEST_F(DialHandOver, ALineThatIsNoNumberIsRefusedAndNothingIsDialled) {
  program.start();
  ASSERT_TRUE(waitUntil([&] { return !program.mainWindow().isEmpty(); }));
  const QString socket = program.runTimeFolder() + "telvarin-dial.socket";
  ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket); }));
  EXPECT_FALSE(QFileInfo::exists(folder() + "telvarin-dial.socket")) << "the socket is in the data folder";

  const struct {
    const char *what;
    QByteArray line;
  } refused[] = {
      {"an empty line", "\n"},
      {"blanks", "   \n"},
      {"255 digits", QByteArray(255, '7') + "\n"},
      {"61 digits, one more than the command line takes", QByteArray(61, '7') + "\n"},
      {"a modem command", "12; ATH\n"},
      {"no line end within the limit", QByteArray(400, '7')},
  };
  for (const auto &c : refused) EXPECT_EQ(ask(socket, c.line), "refused\n") << c.what;
  EXPECT_TRUE(holdsFor([&] { return received().isEmpty(); }, std::chrono::milliseconds(500)))
      << "something reached the modem: " << received().toStdString();

  // A socket removed from under the running copy is made again, and a
  // number as the command line reduces it is taken and dialled.
  ASSERT_TRUE(QFile::remove(socket));
  ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket); })) << "the socket was not made again";
  EXPECT_EQ(ask(socket, QByteArray(60, '7') + "\n"), "taken\n");
  const QByteArray dial = dialOf(QByteArray(60, '7'));
  EXPECT_TRUE(waitUntil([&] { return received() == dial; }, std::chrono::seconds(20))) << received().toStdString();
  closeDialingWindow();
}

TEST_F(DialHandOver, AFloodOfIdleConnectionsBeyondTheOpenFileLimitLeavesTheHandOverWorking) {
  program.start();
  ASSERT_TRUE(waitUntil([&] { return !program.mainWindow().isEmpty(); }));
  const QString socket = program.runTimeFolder() + "telvarin-dial.socket";
  ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket); }));
  // The program may open a few dozen files more than it has open now: the
  // flood is far beyond that.
  const qint64 pid = program.processes().front()->processId();
  const int limit = openDescriptors(pid) + 24;
  QProcess prlimit;
  prlimit.start("prlimit", {QStringLiteral("--pid=%1").arg(pid), QStringLiteral("--nofile=%1:%1").arg(limit)});
  ASSERT_TRUE(prlimit.waitForFinished(5000) && prlimit.exitCode() == 0) << prlimit.readAllStandardError().toStdString();

  rlimit own{};
  ::getrlimit(RLIMIT_NOFILE, &own);
  own.rlim_cur = own.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &own);
  std::vector<int> idle;
  for (int i = 0; i < limit * 4; ++i) {
    const int fd = connectTo(socket, false);
    if (fd >= 0) idle.push_back(fd);
    // A flood over a while, not all at once: a full queue refuses the rest.
    if (i % 16 == 15) QThread::msleep(20);
  }
  // The copy has taken in the whole flood once no more of it waits than the
  // few connections it keeps (8): it closed the others, which hang up here.
  waitUntil([&] { return stillOpen(idle) <= 8; }, std::chrono::seconds(20));

  QProcess *second = program.startWith({"--dial", "2342342345"});
  ASSERT_TRUE(second->waitForFinished(30000));
  EXPECT_EQ(second->exitCode(), 0) << "the running copy no longer took numbers";
  const QByteArray once = dialOf("2342342345");
  EXPECT_TRUE(waitUntil([&] { return received() == once; }, std::chrono::seconds(20))) << received().toStdString();
  closeDialingWindow();
  for (int fd : idle) ::close(fd);
  EXPECT_EQ(program.processes().front()->state(), QProcess::Running);
}

// The command line answers in the desktop's language where the program has
// a translation of it, and in English where the desktop asks for English
// first, whatever follows.
TEST(CommandLineAnswers, TheUsageAndItsComplaintsFollowTheDesktopsLanguage) {
  XSession x;
  Program program{x};
  const auto inLanguage = [&](const QString &lang, const QString &language, const QStringList &arguments) {
    qputenv("LANG", lang.toUtf8());
    qputenv("LANGUAGE", language.toUtf8());
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    Answer a = answer(program, arguments);
    qunsetenv("LANGUAGE");
    qunsetenv("LANG");
    return a;
  };
  const Answer english = inLanguage(QStringLiteral("C.UTF-8"), {}, {"--help"});
  ASSERT_TRUE(english.out.startsWith("Usage: telvarin")) << english.out.toStdString();
  const Answer german = inLanguage(QStringLiteral("de_DE.UTF-8"), {}, {"--help"});
  EXPECT_TRUE(german.out.contains("--dial")) << german.out.toStdString();
  EXPECT_NE(german.out, english.out) << "German shows the translation";
  const Answer french = inLanguage(QStringLiteral("fr_FR.UTF-8"), {}, {"--bogus"});
  EXPECT_TRUE(french.err.contains("--bogus")) << french.err.toStdString();
  EXPECT_FALSE(french.err.contains("unknown option")) << french.err.toStdString();
  // English asked for first wins over a translation asked for after it.
  const Answer englishFirst = inLanguage(QStringLiteral("de_DE.UTF-8"), QStringLiteral("en:de"), {"--help"});
  EXPECT_EQ(englishFirst.out, english.out);
}
