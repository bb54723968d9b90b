// The commands a desktop's keyboard shortcut runs where the program cannot
// grab a key itself (a Wayland session): `--toggle` does what the
// activation key does, `--show` brings the window up, each handed to the
// running copy, or starting the program with its window up when none runs.

#include "support/x_session.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class ShortcutCommands : public ::testing::Test {
protected:
  XSession x;
  Program program{x};

  // Runs a shortcut's command against the running copy: it ends at once.
  void runAgainstTheRunningCopy(const char *option) {
    QProcess *command = program.startWith({QString::fromLatin1(option)});
    ASSERT_TRUE(command->waitForFinished(10000)) << option << " kept running beside the running copy";
    EXPECT_EQ(command->exitCode(), 0) << option;
  }
  void activate(const QString &window) { x.run("xdotool", {"windowactivate", "--sync", window}); }
};

} // namespace

TEST_F(ShortcutCommands, ToggleAndShowAreDoneByTheRunningCopy) {
  const QString window = program.startShown();
  ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
  activate(window);

  runAgainstTheRunningCopy("--toggle");
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(window); })) << "--toggle left the window in front";
  runAgainstTheRunningCopy("--toggle");
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "--toggle did not bring the window back";

  x.run("wmctrl", {"-i", "-c", window}); // the close box puts it in the tray
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(window); }));
  runAgainstTheRunningCopy("--show");
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "--show did not bring the window up";
  // Shown already, it stays up.
  runAgainstTheRunningCopy("--show");
  EXPECT_TRUE(holdsFor([&] { return x.isViewable(window); }, std::chrono::milliseconds(500)));
  EXPECT_EQ(program.processes().front()->state(), QProcess::Running);
}

TEST_F(ShortcutCommands, ToggleWithNoCopyRunningStartsTheProgramWithItsWindowUp) {
  // A first run has been: a later start would stay in the tray.
  ASSERT_FALSE(program.startShown().isEmpty());
  QProcess *first = program.processes().front();
  first->kill();
  first->waitForFinished(5000);

  QProcess *started = program.startWith({QStringLiteral("--toggle")});
  QString window;
  EXPECT_TRUE(waitUntil([&] {
    window = program.mainWindow();
    return !window.isEmpty() && x.isViewable(window);
  })) << "--toggle with no copy running did not bring a window up";
  EXPECT_EQ(started->state(), QProcess::Running) << "the started copy did not stay";
}
