// The real program dials a fake modem on a pseudo-terminal when the user
// points at a contact and clicks its floating Dial button.

#include "support/x_session.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class Dial : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QString window;
  std::unique_ptr<QProcess> modem;

  QString folder() const { return program.privateDataFolder(); }
  QString record() const { return program.home() + "/modem.bytes"; }

  void SetUp() override {
    QDir().mkpath(folder() + "ports");
    // Every COM number points nowhere, so that the search never touches a
    // real serial port of this machine; the fake modem takes COM3.
    for (int n = 1; n <= 16; ++n)
      QFile::link(folder() + "no-such-device", folder() + QStringLiteral("ports/com%1").arg(n));
    QFile::remove(folder() + "ports/com3");
    modem = std::make_unique<QProcess>();
    modem->start(QStringLiteral(FAKE_MODEM), {folder(), "3", record(), "OK"});
    ASSERT_TRUE(modem->waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(folder() + "ports/com3").isSymLink(); }));

    SettingsRecord s;
    s.DataLocation = 0;
    s.AutoMinimize = 1;
    s.WindowLeft = 100 * 15;
    s.WindowTop = 80 * 15;
    SaveSettings(folder(), s);
    ContactRecord ann;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded("(234) 234-2345"), ansi::padded("")};
    writeContact(folder(), 0, 0, ann);

    program.start();
    ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
    ASSERT_TRUE(program.start()->waitForFinished(10000)); // brings the hidden window up
    ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  }

  void TearDown() override {
    modem->terminate();
    modem->waitForFinished(3000);
  }

  void moveTo(QPoint p) { x.moveTo(window, p); }
  QByteArray received() const { return program.readFile(record()); }
};

} // namespace

TEST_F(Dial, TheFloatingDialButtonDialsTheContactAndHangsUpWhenTheWindowCloses) {
  // Slot 0 of column 1, then its Dial button flush with the slot's right end.
  moveTo(QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
  moveTo(QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
  moveTo(QPoint((36 + 36 + 2568 - 300) / 15, (36 + 402 + 30 + 120) / 15));
  x.run("xdotool", {"click", "1"});

  const QByteArray dial = "ATDT2342342345;\r\n";
  const QByteArray expectedBeforeHangUp = "ATV1Q0Z0\r\n" + dial + dial;
  EXPECT_TRUE(waitUntil([&] { return received() == expectedBeforeHangUp; }, std::chrono::seconds(10)))
      << received().toStdString();

  QString phoneForm;
  ASSERT_TRUE(waitUntil([&] {
    const QStringList found = x.windowsNamed("^ Telvarin$");
    for (const QString &w : found)
      if (x.isViewable(w)) phoneForm = w;
    return !phoneForm.isEmpty();
  })) << "the dialing window did not appear";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/dialing.png"));
  // The whole window, frame included, is 5820 × 684 twips, centred on the
  // 1280 × 1024 screen.
  const QRect outer = x.outerGeometry(phoneForm);
  EXPECT_NEAR(outer.width(), 5820 / 15, 1);
  EXPECT_NEAR(outer.height(), 684 / 15, 1);
  EXPECT_NEAR(outer.left(), (19200 - 5820) / 2 / 15, 1);
  EXPECT_NEAR(outer.top(), (15360 - 684) / 2 / 15, 1);
  x.run("wmctrl", {"-i", "-c", phoneForm});

  EXPECT_TRUE(waitUntil([&] { return received() == expectedBeforeHangUp + "ATH\r"; }))
      << received().toStdString();
  // With auto-minimise on, the main window goes to the tray afterwards.
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(window); }));
}
