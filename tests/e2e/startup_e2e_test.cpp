// The real program under a private X display: first run, data files, the
// caption, a second start, the close box and the saved window place.

#include "support/x_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The window place this test reads back from Dial.ini; both fields stay 0 unless the file is at
// least 42 bytes long.
struct DialIni {
  int top = 0, left = 0;
};

// Reads two little-endian 32-bit integers: top from bytes 0 to 3 and left from bytes 4 to 7. A
// file still being written, shorter than 42 bytes, reads as 0,0, so the poll at the window-move
// test simply tries again.
DialIni parse(const QByteArray &b) {
  DialIni d;
  if (b.size() < 42) return d;
  d.top = qFromLittleEndian<qint32>(b.constData());
  d.left = qFromLittleEndian<qint32>(b.constData() + 4);
  return d;
}

// Every file below `folder` with its size and modification time.
QStringList listing(const QString &folder) {
  // Recurses into each folder instead of listing it, and includes hidden entries. A line reads
  // "path size mtime-in-ms", so a rewrite that keeps a file's size still changes its line.
  QStringList out;
  QDir dir(folder);
  for (const QFileInfo &f : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (f.isDir()) {
      out += listing(f.filePath());
      continue;
    }
    out << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
  }
  return out;
}

// Each test gets its own X session and program. x is declared before program, so it is built first
// and destroyed last, and program can use it for its whole life.
class Startup : public ::testing::Test {
protected:
  XSession x;
  Program program{x};

  // Uses EXPECT rather than ASSERT because ASSERT_* can only be used in a function returning void;
  // callers that need a window ASSERT on the empty result themselves.
  QString startAndWaitForWindow() {
    const QString window = program.startShown();
    EXPECT_FALSE(window.isEmpty()) << "the main window did not appear";
    return window;
  }
  QString dataFolder() const { return program.dataFolder(); }
};

} // namespace

TEST_F(Startup, FirstRunCreatesABlankDataSetAndShowsTheClockInTheCaption) {
  const QString window = startAndWaitForWindow();
  // The window does not wait for the files: they are made once it is up.
  EXPECT_TRUE(waitUntil([&] {
    // Dial.ini is always 42 bytes here, and a group file is 30 records of 4784 bytes each, which
    // is 143520.
    return program.readFile(program.privateDataFolder() + "Dial.ini").size() == 42 &&
           program.readFile(dataFolder() + "Group2.dat").size() == 143520;
  })) << "the first run's files were not made";
  const QByteArray ini = program.readFile(program.privateDataFolder() + "Dial.ini");
  ASSERT_EQ(ini.size(), 42);

  const QString folder = dataFolder();
  // One group name entry is 60 spaces plus 8 bytes, 68 in all; Groupnames.dat holds 100 of them,
  // 6800 bytes.
  QByteArray blankName = QByteArray(60, ' ') + QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8);
  EXPECT_EQ(program.readFile(folder + "Groupnames.dat"), blankName.repeated(100));
  // One blank record: 4 + 180 + 25 × 4 + 4500 = 4784 bytes. Thirty of them give the 143520 bytes
  // checked above.
  QByteArray blankContact = QByteArray("\xFF\xFF\xFF\0", 4) + QByteArray(180, ' ');
  for (int k = 0; k < 25; ++k) blankContact += QByteArray("\xFF\xFF\xFF\0", 4);
  blankContact += QByteArray(4500, ' ');
  // Only groups 0 to 2 are made on a first run; Group3.dat must not exist.
  for (int g = 0; g < 3; ++g)
    EXPECT_EQ(program.readFile(folder + QStringLiteral("Group%1.dat").arg(g)), blankContact.repeated(30)) << g;
  EXPECT_FALSE(QFileInfo::exists(folder + "Group3.dat"));

  // The caption is " Telvarin", ten spaces, the weekday, two spaces, the day with its ordinal
  // suffix, the month's short name, a two-digit year, three spaces, then a 12-hour clock where the
  // hour may also read 00.
  static const QRegularExpression caption(
      "^ Telvarin {10}(Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday)  ([1-9]|[12][0-9]|3[01])"
      "(st|nd|rd|th) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{2}   ([1-9]|1[0-2]|00):[0-5][0-9]$");
  const QString name = x.windowName(window);
  EXPECT_TRUE(caption.match(name).hasMatch()) << name.toStdString();

  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/first_run.png"));
}

TEST_F(Startup, CloseBoxHidesAndASecondStartBringsTheWindowBack) {
  const QString window = startAndWaitForWindow();
  QProcess *first = program.processes().front();
  // wmctrl -c asks the window to close, just as the close box does, so the program gets to choose
  // to hide instead of quitting.
  x.run("wmctrl", {"-i", "-c", window}); // the close box
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(window); })) << "the close box did not hide the window";
  // The process must still be running for a whole 300 ms, not just at one instant.
  EXPECT_TRUE(holdsFor([&] { return first->state() == QProcess::Running; }, std::chrono::milliseconds(300)))
      << "the close box ended the program";

  // Every file under the home and program folders, taken before the second start, so the test can
  // show that the second start wrote nothing.
  const QStringList before = listing(program.home()) + listing(program.programFolder());
  QProcess *second = program.start();
  ASSERT_TRUE(second->waitForFinished(10000)) << "the second copy kept running";
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the first copy did not come back";
  EXPECT_EQ(first->state(), QProcess::Running);
  const QStringList after = listing(program.home()) + listing(program.programFolder());
  // Only the running copy's own saves may have touched Dial.ini meanwhile.
  auto withoutSettings = [](QStringList l) {
    // The trailing space in "/Dial.ini " matches only the file itself, because the listing puts a
    // space after the path; a Dial.ini.set-aside-* entry would still be compared.
    l.removeIf([](const QString &s) { return s.contains("/Dial.ini "); });
    return l;
  };
  EXPECT_EQ(withoutSettings(after), withoutSettings(before));
}

TEST_F(Startup, MovingTheWindowSavesItsPlaceAndALaterRunStartsHidden) {
  const QString window = startAndWaitForWindow();
  // Moves the window to x = 200, y = 150 in pixels; the saved values are compared against pixels
  // times 15.
  x.run("xdotool", {"windowmove", window, "200", "150"});
  DialIni saved;
  EXPECT_TRUE(waitUntil(
      [&] {
        saved = parse(program.readFile(program.privateDataFolder() + "Dial.ini"));
        // Allows a gap of less than 600 in either direction: left must be between 2400 and 3600
        // (exclusive), and top between 1650 and 2850.
        return std::abs(saved.left - 200 * 15) < 40 * 15 && std::abs(saved.top - 150 * 15) < 40 * 15;
      },
      std::chrono::seconds(5)))
      << "Dial.ini holds left " << saved.left << " top " << saved.top;

  // SIGKILL gives no chance to save on exit, so the place read back can only come from the save
  // made while the window moved.
  program.processes().front()->kill();
  program.processes().front()->waitForFinished(3000);
  QProcess *again = program.start();
  QString second;
  ASSERT_TRUE(waitUntil([&] {
    second = program.mainWindow();
    return !second.isEmpty();
  }));
  EXPECT_TRUE(holdsFor([&] { return again->state() == QProcess::Running && !x.isViewable(second); },
                       std::chrono::milliseconds(500)))
      << "a later run must start hidden, and keep running";
}

namespace {

// The environment of process `pid`, one NAME=value a line.
QStringList environmentOf(qint64 pid) {
  // /proc/<pid>/environ holds NAME=value entries separated by NUL bytes; a process that has ended,
  // or a file that cannot be read, gives an empty list.
  QFile f(QStringLiteral("/proc/%1/environ").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\0'), Qt::SkipEmptyParts);
}

// Session bus daemons started for a program on `display`: a bus the
// desktop starts on demand carries the display it was started for.
QStringList busDaemonsFor(const QString &display) {
  QStringList found;
  // entryList also returns non-numeric entries such as "self"; they are skipped because their comm
  // either fails to open or is not "dbus-daemon".
  for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm("/proc/" + pid + "/comm");
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "dbus-daemon") continue;
    // Requires an exact DISPLAY=<display> entry, so ":1" does not match ":10".
    if (environmentOf(pid.toLongLong()).contains("DISPLAY=" + display)) found << pid;
  }
  return found;
}

} // namespace

TEST_F(Startup, TheProgramRunsOnTheTestsOwnSessionBusAndLeavesNoBusBehind) {
  // A display number is used again by later tests: a bus some earlier
  // program left behind for it is not this program's.
  const QStringList before = busDaemonsFor(x.display());
  const QString window = startAndWaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  QProcess *copy = program.processes().front();
  const QStringList environment = environmentOf(copy->processId());
  ASSERT_FALSE(environment.isEmpty());
  EXPECT_TRUE(std::any_of(environment.begin(), environment.end(), [](const QString &e) {
    // "DBUS_SESSION_BUS_ADDRESS=" is 25 characters long, so size > 25 requires a value that is not
    // empty.
    return e.startsWith("DBUS_SESSION_BUS_ADDRESS=") && e.size() > 25;
  })) << "no session bus: the test is not run under dbus-run-session";
  copy->kill();
  copy->waitForFinished(5000);
  // Bus daemons seen before the start are removed from the list; the joined string is empty only
  // if the program left none of its own, and on failure it names the pids.
  QStringList left = busDaemonsFor(x.display());
  for (const QString &pid : before) left.removeAll(pid);
  EXPECT_EQ(left.join(QLatin1Char(',')).toStdString(), "");
}

namespace {

// Dial.ini planted as something the program never wrote: it is set aside
// (the entry itself, never what a link names), the user is told, the
// program starts with its defaults, and a --dial reaches it as ever.
TEST(StartupPlantedSettings, ALinkAFifoOrAFolderAsDialIniIsSetAsideAndTheStartGoesOn) {
  // Every case shares one X session, but each builds its own Program and data folders.
  XSession x;
  const struct {
    const char *what;
    std::function<bool(const QString &ini, const QString &elsewhere)> plant;
  } cases[] = {
      {"a link", [](const QString &ini, const QString &elsewhere) { return QFile::link(elsewhere, ini); }},
      {"a FIFO",
       [](const QString &ini, const QString &) { return ::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0; }},
      {"a folder", [](const QString &ini, const QString &) { return QDir().mkdir(ini); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Program program{x};
    const QString ini = program.privateDataFolder() + "Dial.ini";
    const QString elsewhere = program.home() + "/notes.txt";
    QDir().mkpath(program.privateDataFolder());
    QFile other(elsewhere);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("the user's own notes");
    other.close();
    ASSERT_TRUE(c.plant(ini, elsewhere));

    // Windows already named exactly " Telvarin" are left out, so only a new, viewable one counts
    // as the notice.
    const QStringList before = x.windowsNamed("^ Telvarin$");
    EXPECT_FALSE(program.startShown().isEmpty()) << "the program did not start";
    QString notice;
    EXPECT_TRUE(waitUntil([&] {
      for (const QString &w : x.windowsNamed("^ Telvarin$"))
        if (!before.contains(w) && x.isViewable(w)) notice = w;
      return !notice.isEmpty();
    })) << "the user was not told";
    // QDir::System is needed for a FIFO to be listed; just one set-aside entry must exist,
    // whatever the planted kind was.
    const QStringList aside =
        QDir(program.privateDataFolder()).entryList({"Dial.ini.set-aside-*"}, QDir::AllEntries | QDir::System);
    EXPECT_EQ(aside.size(), 1);
    // The program's own Dial.ini is a plain 42-byte file, not a link, and it replaces the entry
    // that was set aside.
    EXPECT_TRUE(waitUntil([&] {
      return QFileInfo(ini).isFile() && !QFileInfo(ini).isSymLink() && QFileInfo(ini).size() == 42;
    })) << "no settings of the program's own were saved";
    EXPECT_EQ(program.readFile(elsewhere), "the user's own notes");

    // A --dial start against the copy that has been running must end with exit code 0 within 30 s.
    QProcess *dial = program.startWith({"--dial", "555-0100"});
    EXPECT_TRUE(dial->waitForFinished(30000)) << "--dial did not end";
    EXPECT_EQ(dial->exitCode(), 0);
  }
}

} // namespace
