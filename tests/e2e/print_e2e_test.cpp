// The real program prints a contact's notes on the desktop's default
// printer: a private CUPS scheduler whose default queue writes each job it
// gets into a file, which is then read back as text.

#include "support/process_maps.h"
#include "support/required_package.h"
#include "support/x_session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace e2e;

namespace {

// A CUPS scheduler of the test's own, listening on a socket in a temporary
// folder, with one queue "notes" as the default printer. The queue's
// backend is a small script that saves the job as it comes (Qt sends PDF).
class PrivateCups {
public:
  PrivateCups() {
    requirePackageFile("/usr/sbin/cupsd", "cups-daemon");
    requirePackageFile("/usr/sbin/lpadmin", "cups-client");
    const QString root = dir_.path();
    for (const char *sub : {"spool", "cache", "state", "log", "conf", "bin/backend", "bin/filter", "bin/daemon", "out"})
      QDir().mkpath(root + "/" + sub);
    // The backend runs as the scheduler's unprivileged user.
    QFile::setPermissions(root + "/out", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(root, QFileDevice::Permissions(0x7755));
    write(root + "/conf/cupsd.conf",
          "Listen " + socket() +
              "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    QString files = "FileDevice No\nServerRoot " + root + "/conf\nServerBin " + root + "/bin\nRequestRoot " + root +
                    "/spool\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " + root +
                    "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root + "/log/page_log\n";
    if (::geteuid() == 0) files += "User lp\nGroup lp\n";
    write(root + "/conf/cups-files.conf", files);
    write(root + "/bin/backend/capture",
          "#!/bin/sh\n"
          "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
          "out=${DEVICE_URI#capture:}\n"
          "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
          "mv \"$out.part\" \"$out\"\n");
    QFile::setPermissions(root + "/bin/backend/capture", QFileDevice::Permissions(0x7555));
    QFile::link("/usr/lib/cups/daemon/cups-exec", root + "/bin/daemon/cups-exec");

    cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {"-f", "-c", root + "/conf/cupsd.conf", "-s", root + "/conf/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) return;
    qputenv("CUPS_SERVER", socket().toLocal8Bit());
    // The scheduler takes a moment to listen; lpadmin fails until it does.
    ready_ = waitUntil(
                 [&] {
                   return lpadmin({"-p", "notes", "-E", "-v", "capture:" + output()});
                 },
                 std::chrono::seconds(30)) &&
             lpadmin({"-d", "notes"});
  }
  ~PrivateCups() {
    qunsetenv("CUPS_SERVER");
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
  }
  bool ready() const { return ready_; }
  // The default queue refuses every job from now on, as `cupsreject` makes it.
  bool rejectJobs() const {
    QProcess p;
    p.start(QStringLiteral("cupsreject"), {"notes"});
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  QString output() const { return dir_.path() + "/out/job.pdf"; }
  QString errorLog() const {
    QFile f(dir_.path() + "/log/error_log");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).right(2000) : QString();
  }

private:
  QString socket() const { return dir_.path() + "/cups.sock"; }
  static void write(const QString &path, const QString &text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
  }
  static bool lpadmin(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("lpadmin"), args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  QTemporaryDir dir_;
  QProcess cupsd_;
  bool ready_ = false;
};

QString run(const QString &program, const QStringList &args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The first column's slot 3 and PrintBtn on a 96-dpi screen, in client
// pixels of their windows.
constexpr int kSlotX = (36 + 36 + 600) / 15;
constexpr int kSlotY = (36 + 1173 + 120) / 15;
constexpr int kPrintLeftX = (7884 + 150) / 15;
constexpr int kPrintY = (7740 + 150) / 15;

// In the shown main window `main`, writes notes into a new contact's editor
// and clicks Print over its left half (portrait). Returns the editor's window.
QString printNotesOfANewContact(const XSession &x, const QString &main) {
  if (!x.ready(main)) return {};

  x.run("xdotool", {"mousemove", "--window", main, QString::number(kSlotX), QString::number(kSlotY), "click", "1"});
  QString editor;
  if (!waitUntil([&] {
        const QStringList found = x.windowsNamed("^ ?Contact");
        editor = found.isEmpty() ? QString() : found.first();
        return !editor.isEmpty() && x.isViewable(editor);
      }) ||
      !x.ready(editor))
    return {};
  x.run("xdotool", {"type", "--delay", "20", "Jane Doe"});
  x.run("xdotool", {"mousemove", "--window", editor, "400", "120", "click", "1"});
  x.run("xdotool", {"type", "--delay", "20", "Met at the fair in Dunmore"});
  x.run("xdotool", {"key", "Return"});
  x.run("xdotool", {"key", "Return"});
  x.run("xdotool", {"type", "--delay", "20", "Call back on Tuesday about the order"});
  // Over the button's left half: portrait. Its help item shows meanwhile.
  x.run("xdotool", {"mousemove", "--window", editor, QString::number(kPrintLeftX), QString::number(kPrintY)});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/editor_print_help.png"));
  x.run("xdotool", {"click", "1"});
  return editor;
}

// Starts the program and prints a new contact's notes as above.
QString printNewContactsNotes(const XSession &x, Program &program) {
  const QString main = program.startShown();
  if (main.isEmpty()) return {};
  return printNotesOfANewContact(x, main);
}

} // namespace

TEST(PrintE2E, AContactsNotesPrintOnTheDefaultPrinter) {
  PrivateCups cups;
  ASSERT_TRUE(cups.ready()) << "the private print scheduler did not come up\n" << cups.errorLog().toStdString();
  XSession x;
  Program program{x};
  ASSERT_FALSE(printNewContactsNotes(x, program).isEmpty()) << "the contact editor did not open";

  ASSERT_TRUE(waitUntil([&] { return QFile::exists(cups.output()); }, std::chrono::seconds(60)))
      << "no job reached the printer\n"
      << cups.errorLog().toStdString();
  const QString text = run(QStringLiteral("pdftotext"), {"-layout", cups.output(), "-"});
  EXPECT_TRUE(text.contains(QStringLiteral("Met at the fair in Dunmore"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Call back on Tuesday about the order"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Jane Doe"))) << "only the notes are printed";
  const QString info = run(QStringLiteral("pdfinfo"), {cups.output()});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+(595|612)")))) << "portrait\n"
                                                                                            << info.toStdString();
  // The printed page, rasterised, to be looked at.
  run(QStringLiteral("pdftoppm"),
      {"-png", "-r", "60", "-singlefile", cups.output(), QStringLiteral(TELVARIN_SCREENSHOT_DIR "/printed_notes")});
}

TEST(PrintE2E, AQueueThatRefusesTheJobIsToldAndNothingIsPrinted) {
  PrivateCups cups;
  ASSERT_TRUE(cups.ready()) << "the private print scheduler did not come up\n" << cups.errorLog().toStdString();
  ASSERT_TRUE(cups.rejectJobs()) << "cupsreject failed";
  XSession x;
  Program program{x};
  ASSERT_FALSE(printNewContactsNotes(x, program).isEmpty()) << "the contact editor did not open";

  QString message;
  EXPECT_TRUE(
      waitUntil([&] { return !(message = x.viewableNamed("^ Telvarin$")).isEmpty(); }, std::chrono::seconds(30)))
      << "the refused job was not reported";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/print_refused.png"));
  EXPECT_FALSE(QFile::exists(cups.output()));
}

// Print support and CUPS (with what CUPS brings along) are mapped at the
// first print, not at start.
TEST(PrintE2E, ThePrintLibrariesAreMappedAtTheFirstPrintAndNotBefore) {
  PrivateCups cups;
  ASSERT_TRUE(cups.ready()) << "the private print scheduler did not come up\n" << cups.errorLog().toStdString();
  XSession x;
  Program program{x};
  const QString main = program.startShown();
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
  const qint64 pid = program.processes().front()->processId();
  const char *const printLibraries[] = {"libQt6PrintSupport.so", "libcups.so"};
  ASSERT_TRUE(mapsLibrary(pid, QStringLiteral("libQt6Widgets.so"))) << "the program's maps cannot be read";
  for (const char *library : printLibraries) EXPECT_FALSE(mapsLibrary(pid, library)) << library << " at start";

  ASSERT_FALSE(printNotesOfANewContact(x, main).isEmpty()) << "the contact editor did not open";
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(cups.output()); }, std::chrono::seconds(60)))
      << "no job reached the printer\n"
      << cups.errorLog().toStdString();
  for (const char *library : printLibraries) EXPECT_TRUE(mapsLibrary(pid, library)) << library << " after printing";
}
