// The data folder on a network or FUSE mount, where the kernel tells no
// file event for writes made on another machine: a bindfs mount of a real
// folder stands in for the share, and writes straight to the real folder
// stand in for the other machine. The shown window follows them without
// anybody touching it, and a window brought up from the tray shows what
// was written while it was away. Needs root to mount; skipped otherwise.

#include "support/required_package.h"
#include "support/slot_places.h"
#include "support/small_windows.h"
#include "support/x_session.h"

#include "store/group_files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace e2e;

namespace {

ContactRecord coloured(const char *name, Colour colour) {
  ContactRecord r = blankContactRecord();
  r.main = {colour, ansi::padded(QString::fromLatin1(name)), ansi::padded(QStringLiteral("77")), ansi::blank()};
  return r;
}

class NetworkShare : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QTemporaryDir server; // the share's folder on the file server
  bool mounted = false;

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting the share needs root";
    requirePackageFile(QStringLiteral("/usr/bin/bindfs"), "bindfs");
    ASSERT_TRUE(QDir().mkpath(share()));
    int exitCode = -1;
    x.run("bindfs", {server.path(), share()}, &exitCode);
    ASSERT_EQ(exitCode, 0) << "bindfs could not mount the share (is /dev/fuse there?)";
    mounted = true;
  }
  void TearDown() override {
    for (QProcess *p : program.processes()) {
      p->kill();
      p->waitForFinished(5000);
    }
    if (mounted) x.run("umount", {share()});
  }
  // An administrator's program (root here) uses the common data set, the
  // one an office keeps on a share.
  QString share() const { return program.commonDataFolder(); }
  QString serverFolder() const { return server.path() + "/"; }
  QRgb shown(const QString &window, int row) const { return slotColourShown(x, window, 1, row); }
};

} // namespace

TEST_F(NetworkShare, TheShownWindowFollowsAnotherMachinesWrite) {
  const QString window = program.startShown();
  ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
  ASSERT_TRUE(x.still()) << "the window kept changing";
  ASSERT_EQ(shown(window, 3), 0xFFFFFFu) << "an empty row shows white";

  writeContact(serverFolder(), 0, 3, coloured("Rita", 0x000000FF));
  EXPECT_TRUE(waitUntil([&] { return shown(window, 3) == 0xFF0000u; }, std::chrono::seconds(3)))
      << "the window still shows the row as it was";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/network_share_first_start.png"));

  // Options says it beside the folders, in the data location's help.
  x.run("xdotool", {"windowactivate", "--sync", window});
  x.run("xdotool", {"key", "ctrl+o"});
  QString options;
  ASSERT_TRUE(waitUntil([&] { return !(options = x.viewableNamed("^ Option(s|en)$")).isEmpty(); })) << "no Options";
  ASSERT_TRUE(x.ready(options));
  x.moveTo(options, QPoint((120 + 5160 / 2) / 15, (2760 + 1020 / 2) / 15)); // the data location's frame
  ASSERT_TRUE(x.still());
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/network_share_options.png"));
}

TEST_F(NetworkShare, AWindowBroughtUpShowsWhatWasWrittenWhileItWasAway) {
  const QString window = program.startShown();
  ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
  x.run("wmctrl", {"-i", "-c", window}); // the close box puts it in the tray
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(window); })) << "the close box did not hide the window";

  writeContact(serverFolder(), 0, 5, coloured("Gus", 0x0000FF00));
  QProcess *again = program.start(); // a second start brings the first forward
  ASSERT_TRUE(again->waitForFinished(10000));
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the window did not come back";
  EXPECT_TRUE(waitUntil([&] { return shown(window, 5) == 0x00FF00u; }, std::chrono::seconds(3)))
      << "the window came up showing the row as it was before it went away";
}
