// The call log's file is read and written through Qt SQL in a module the
// real program loads at its first dial: the program maps neither Qt SQL nor
// its SQLite driver before, both after; without a sound module the dial
// still goes out and the user is told the log is unavailable.

#include "support/broken_module.h"
#include "support/fake_serial_ports.h"
#include "support/modem_program_fixture.h"
#include "support/private_data_set.h"
#include "support/process_maps.h"

#include "store/settings.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const char *const kSqlLibraries[] = {"libQt6Sql.so", "libqsqlite.so"};

class CallsModule : public ModemProgramFixture {
protected:
  // Waits for the dialing window of a dial of `digits`, closes it and waits
  // for the hang-up.
  void closeDialingWindowOf(const QByteArray &digits) {
    ASSERT_TRUE(waitUntil([&] { return received().contains("ATDT" + digits + ";"); }, std::chrono::seconds(20)))
        << "modem got: " << received().toStdString();
    QString phoneForm;
    ASSERT_TRUE(waitUntil([&] { return !(phoneForm = x.viewableNamed("^ Telvarin$")).isEmpty(); }))
        << "the dialing window did not appear";
    dialingWindow = phoneForm;
    x.run("wmctrl", {"-i", "-c", phoneForm});
    ASSERT_TRUE(waitUntil([&] { return received().endsWith("ATH\r"); }, std::chrono::seconds(20)))
        << "modem got: " << received().toStdString();
  }

  QString dialingWindow;
};

TEST_F(CallsModule, QtSqlIsMappedAtTheFirstDialAndNotBefore) {
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  const qint64 pid = program.processes().front()->processId();
  ASSERT_TRUE(mapsLibrary(pid, QStringLiteral("libQt6Widgets.so"))) << "the program's maps cannot be read";
  for (const char *library : kSqlLibraries) EXPECT_FALSE(mapsLibrary(pid, library)) << library << " at start";

  // A number handed over by a second start: the running copy dials it.
  ASSERT_TRUE(program.startWith({"--dial", "555-0100"})->waitForFinished(10000));
  ASSERT_NO_FATAL_FAILURE(closeDialingWindowOf("5550100"));
  for (const char *library : kSqlLibraries)
    EXPECT_TRUE(waitUntil([&] { return mapsLibrary(pid, library); })) << library << " after the first dial";
  EXPECT_TRUE(waitUntil([&] { return QFileInfo(folder() + "Calls.sqlite").size() > 0; })) << "the dial was not written";
}

TEST_F(CallsModule, WithoutASoundModuleTheDialGoesOutAndTheLogIsToldUnavailable) {
  for (const BrokenModule &c : kBrokenModules) {
    SCOPED_TRACE(c.name);
    const QString module = program.programFolder() + "telvarin-calls.so";
    ASSERT_TRUE(plantBrokenModule(module, c, QStringLiteral(NOT_A_MODULE)));
    ASSERT_TRUE(ports.pointAllNowhere());
    ASSERT_TRUE(ports.startModem(3, "OK"));

    // Started as the program is, with its standard error kept: the first
    // copy dials a number from its command line.
    QProcess telvarin;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.insert("HOME", program.home());
    env.remove("XDG_DATA_HOME");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_RUNTIME_DIR", QFileInfo(program.home()).path());
    telvarin.setProcessEnvironment(env);
    telvarin.start(program.programFolder() + "telvarin", {"--dial", "555-0199"});
    ASSERT_TRUE(telvarin.waitForStarted(5000));
    ASSERT_NO_FATAL_FAILURE(closeDialingWindowOf("5550199"));

    // The notice comes once the dial is over, in a window of the program's
    // caption that is not the dialing window.
    QString notice;
    EXPECT_TRUE(waitUntil([&] {
      for (const QString &w : x.windowsNamed("^ Telvarin$"))
        if (w != dialingWindow && x.isViewable(w)) notice = w;
      return !notice.isEmpty();
    })) << "no notice";
    x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/calls_module_%1.png").arg(c.name));
    EXPECT_FALSE(QFile::exists(folder() + "Calls.sqlite")) << "a log was made without its module";

    telvarin.terminate();
    if (!telvarin.waitForFinished(5000)) telvarin.kill();
    telvarin.waitForFinished(5000);
    const QString errors = QString::fromLocal8Bit(telvarin.readAllStandardError());
    EXPECT_TRUE(errors.contains("telvarin: the call log support cannot be loaded: ")) << errors.toStdString();
    EXPECT_EQ(errors.count("call log support cannot be loaded"), 1) << errors.toStdString();
  }
}

} // namespace
