// The real program dials a fake modem on a pseudo-terminal when the user
// points at a contact and clicks its floating Dial button.

#include "support/private_data_set.h"
#include "support/x_session.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QThread>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class Dial : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QString window;
  std::unique_ptr<QProcess> modem;
  std::vector<std::unique_ptr<QProcess>> silentModems;
  // Set by a test's constructor before SetUp runs.
  std::int16_t autoMinimize = 1;
  QList<int> silentPorts; // COM numbers whose modem never answers: each costs the search its wait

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
    for (int com : silentPorts) {
      QFile::remove(folder() + QStringLiteral("ports/com%1").arg(com));
      auto &p = silentModems.emplace_back(std::make_unique<QProcess>());
      p->start(QStringLiteral(FAKE_MODEM), {folder(), QString::number(com), silentRecord(com), "none"});
      ASSERT_TRUE(p->waitForStarted(5000));
      ASSERT_TRUE(waitUntil([&] { return QFileInfo(folder() + QStringLiteral("ports/com%1").arg(com)).isSymLink(); }));
    }

    SettingsRecord s;
    s.AutoMinimize = autoMinimize;
    e2e::savePrivateSettings(folder(), s);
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
    for (auto &p : silentModems) {
      p->terminate();
      p->waitForFinished(3000);
    }
  }

  QString silentRecord(int com) const { return program.home() + QStringLiteral("/silent%1.bytes").arg(com); }
  // Points at slot 0 of column 1, then releases the mouse over its Dial
  // button, flush with the slot's right end.
  void clickDialOfFirstSlot() {
    moveTo(QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
    moveTo(QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
    moveTo(QPoint((36 + 36 + 2568 - 300) / 15, (36 + 402 + 30 + 120) / 15));
    x.run("xdotool", {"click", "1"});
  }
  // A left click on the name of slot 0 of column 1, which opens the contact editor.
  void clickFirstSlotName() {
    moveTo(QPoint((36 + 36 + 300) / 15, (36 + 402 + 120) / 15));
    x.run("xdotool", {"click", "1"});
  }
  bool editorShown() const {
    for (const QString &w : x.windowsNamed("^Contact - Ann Archer$"))
      if (x.isViewable(w)) return true;
    return false;
  }
  QString shownPhoneForm() const {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (x.isViewable(w)) return w;
    return {};
  }

  void moveTo(QPoint p) { x.moveTo(window, p); }
  QByteArray received() const { return program.readFile(record()); }
};

} // namespace

TEST_F(Dial, TheFloatingDialButtonDialsTheContactAndHangsUpWhenTheWindowCloses) {
  clickDialOfFirstSlot();

  const QByteArray dial = "ATDT2342342345;\r\n";
  const QByteArray expectedBeforeHangUp = "ATV1Q0Z0\r\n" + dial + dial;
  EXPECT_TRUE(waitUntil([&] { return received() == expectedBeforeHangUp; }, std::chrono::seconds(10)))
      << received().toStdString();

  QString phoneForm;
  ASSERT_TRUE(waitUntil([&] { return !(phoneForm = shownPhoneForm()).isEmpty(); }))
      << "the dialing window did not appear";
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

// While the modem is searched for (two silent modems before the one that
// answers) and while the dialing window stands, the program's windows take no
// input: a click on a contact opens its editor neither then nor afterwards.
class DialWhileBusy : public Dial {
protected:
  DialWhileBusy() {
    autoMinimize = 0;
    silentPorts = {1, 2};
  }
};

TEST_F(DialWhileBusy, AClickOnAContactDuringTheDialOpensNothing) {
  clickDialOfFirstSlot();
  ASSERT_TRUE(waitUntil([&] { return program.readFile(silentRecord(1)).startsWith("ATV1Q0Z0\r\n"); }));
  clickFirstSlotName(); // while COM1 and COM2 are tried

  QString phoneForm;
  ASSERT_TRUE(waitUntil([&] { return !(phoneForm = shownPhoneForm()).isEmpty(); }))
      << "the dialing window did not appear";
  clickFirstSlotName(); // under the dialing window
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/dialing_busy.png"));
  x.run("wmctrl", {"-i", "-c", phoneForm});
  EXPECT_TRUE(waitUntil([&] { return received().endsWith("ATH\r"); })) << received().toStdString();

  EXPECT_FALSE(waitUntil([&] { return editorShown(); }, std::chrono::seconds(3)))
      << "a click made during the dial opened the editor";
  EXPECT_TRUE(x.isViewable(window));
  // Input is back: the same click now opens the editor.
  clickFirstSlotName();
  EXPECT_TRUE(waitUntil([&] { return editorShown(); }));
}
