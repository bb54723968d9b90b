// A second start at the turn of an hour or a day finds the running copy
// whose caption still shows the minute before. Each copy runs on a fake
// clock preloaded into it; timers keep the real monotonic clock.

#include "support/other_windows.h"
#include "support/x_session.h"

#include <QDir>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

QString fakeClockLibrary() {
  for (const QString &dir : QDir("/usr/lib").entryList({"*-linux-gnu*"}, QDir::Dirs))
    if (QFile::exists("/usr/lib/" + dir + "/faketime/libfaketime.so.1"))
      return "/usr/lib/" + dir + "/faketime/libfaketime.so.1";
  return QFile::exists("/usr/lib/faketime/libfaketime.so.1") ? "/usr/lib/faketime/libfaketime.so.1" : QString();
}

// The local clock set to `when`; it stands still there when `frozen`.
QProcessEnvironment clockAt(const QString &when, bool frozen) {
  QProcessEnvironment env;
  env.insert("LD_PRELOAD", fakeClockLibrary());
  env.insert("FAKETIME", (frozen ? "" : "@") + when);
  env.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
  env.insert("TZ", "UTC");
  return env;
}

} // namespace

TEST(SecondStartE2E, AtTheTurnOfAnHourOrADayFindsTheCopyStillShowingTheMinuteBefore) {
  ASSERT_FALSE(fakeClockLibrary().isEmpty()) << "libfaketime is not installed";
  struct Case {
    const char *first, *second, *shown;
  };
  const Case cases[] = {
      {"2026-12-14 09:59:50", "2026-12-14 10:00:01", "Monday  14th Dec 26   9:59"},
      {"2026-12-14 23:59:50", "2026-12-15 00:00:01", "Monday  14th Dec 26   11:59"},
  };
  XSession x;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.second);
    Program program(x);
    // The first copy stays in its last minute: a caption refresh cannot
    // bring it to the second copy's minute however slowly things start.
    const QString window = program.startShown(clockAt(c.first, true));
    ASSERT_FALSE(window.isEmpty()) << "the first copy's window did not appear";
    EXPECT_TRUE(x.windowName(window).endsWith(c.shown)) << x.windowName(window).toStdString();
    QProcess *first = program.processes().front();
    x.run("wmctrl", {"-i", "-c", window}); // into the tray
    ASSERT_TRUE(waitUntil([&] { return !x.isViewable(window); }));

    QProcess *second = program.start(clockAt(c.second, false));
    ASSERT_TRUE(second->waitForFinished(15000)) << "the second copy did not find the first and kept running";
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the first copy did not come back";
    EXPECT_EQ(program.mainWindow(), window);
    // Its next housekeeping ticks find no twin to end itself for.
    EXPECT_FALSE(first->waitForFinished(3000));
    EXPECT_EQ(first->state(), QProcess::Running);
  }
}

TEST(SecondStartE2E, ARunningCopyEndsOnceAnotherWindowCarriesItsCaption) {
  // Two copies started together can both pass the start-up check; the one
  // whose housekeeping tick then sees the other's caption ends. Here the
  // other window comes, or takes the caption, while the copy already runs.
  ASSERT_FALSE(fakeClockLibrary().isEmpty()) << "libfaketime is not installed";
  enum class How { AppearsWithdrawn, AppearsManaged, RenamedInto };
  struct Case {
    How how;
    const char *what;
  };
  const Case cases[] = {{How::AppearsWithdrawn, "a hidden window appears"},
                        {How::AppearsManaged, "a shown window appears"},
                        {How::RenamedInto, "a window is renamed"}};
  XSession x;
  OtherWindows others(x.display().toLocal8Bit().constData());
  others.resize(30);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Program program(x);
    // A clock that stands still keeps the caption the same throughout.
    const QString window = program.startShown(clockAt("2026-12-14 10:30:00", true));
    ASSERT_FALSE(window.isEmpty()) << "the copy's window did not appear";
    QProcess *copy = program.processes().front();
    const QByteArray caption = x.windowName(window).toUtf8();
    ASSERT_TRUE(caption.endsWith("Monday  14th Dec 26   10:30")) << caption.toStdString();
    // Its ticks, which have begun to look, find nothing among its own
    // windows and the others.
    EXPECT_FALSE(copy->waitForFinished(2500)) << "the copy ended with no twin about";

    using Kind = OtherWindows::NameKind;
    xcb_window_t twin = 0;
    if (c.how == How::RenamedInto) {
      twin = others.addNamed(" Telvarin, not yet", Kind::NetWmName, true);
      EXPECT_FALSE(copy->waitForFinished(2500)) << "the copy ended for a caption that is not its own";
      others.rename(twin, caption, Kind::NetWmName);
    } else {
      twin = others.addNamed(caption, Kind::NetWmName, c.how == How::AppearsManaged);
    }
    EXPECT_TRUE(copy->waitForFinished(15000)) << "the copy kept running beside a window with its caption";
    EXPECT_EQ(copy->exitCode(), 0);
    others.destroy(twin); // else the next copy would take it for a running one and not start
  }
}
