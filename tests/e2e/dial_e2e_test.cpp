// The real program dials a fake modem on a pseudo-terminal when the user
// points at a contact and clicks its floating Dial button.

#include "support/modem_program_fixture.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class Dial : public ModemProgramFixture {
protected:
  const char *annNumber = "(234) 234-2345";

  Dial() { autoMinimize = 1; }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ModemProgramFixture::SetUp());
    ContactRecord ann;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded(annNumber), ansi::padded("")};
    writeContact(folder(), 0, 0, ann);

    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  }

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
  // The whole window, frame included, is 5820 twips wide, and at least 684
  // high: taller by the line of who is called, the wait and its button. Its
  // top is where the number alone would have been centred on the
  // 1280 × 1024 screen.
  const QRect outer = x.outerGeometry(phoneForm);
  EXPECT_NEAR(outer.width(), 5820 / 15, 1);
  EXPECT_GE(outer.height(), 684 / 15 - 1);
  EXPECT_NEAR(outer.left(), (19200 - 5820) / 2 / 15, 1);
  EXPECT_NEAR(outer.top(), (15360 - 684) / 2 / 15, 1);
  x.run("wmctrl", {"-i", "-c", phoneForm});

  EXPECT_TRUE(waitUntil([&] { return received() == expectedBeforeHangUp + "ATH\r"; })) << received().toStdString();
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
  ASSERT_TRUE(waitUntil([&] { return ports.received(1).startsWith("ATV1Q0Z0\r\n"); }));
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

// A number stored as phones and vCards write it, with a leading "+", is
// dialled with the international access prefix of PhoneLinks.ini, as the
// same number in a tel: link is.
class DialInternational : public Dial {
protected:
  DialInternational() { annNumber = "+852-2345-6789"; }
  void SetUp() override {
    QDir().mkpath(folder());
    QFile file(folder() + "PhoneLinks.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[PhoneLinks]\nInternationalPrefix=011\n");
    file.close();
    Dial::SetUp();
  }
};

TEST_F(DialInternational, TheMainWindowsDialButtonDialsALeadingPlusAsThePrefix) {
  clickDialOfFirstSlot();
  const QByteArray dial = "ATDT01185223456789;\r\n";
  EXPECT_TRUE(waitUntil([&] { return received() == "ATV1Q0Z0\r\n" + dial + dial; }, std::chrono::seconds(10)))
      << received().toStdString();
  QString phoneForm;
  ASSERT_TRUE(waitUntil([&] { return !(phoneForm = shownPhoneForm()).isEmpty(); }));
  x.run("wmctrl", {"-i", "-c", phoneForm});
  EXPECT_TRUE(waitUntil([&] { return received().endsWith("ATH\r"); })) << received().toStdString();
}

// A click that started a dial leaves nothing behind: once the failure's
// message is closed with Enter, moving the pointer over a contact (no click)
// opens nothing, try after try.
class DialWithoutModem : public Dial {
protected:
  DialWithoutModem() {
    withModem = false;
    autoMinimize = 0;
  }
};

TEST_F(DialWithoutModem, ThePointerOverAContactAfterTheClosedMessageOpensNothing) {
  for (int attempt = 1; attempt <= 20; ++attempt) {
    SCOPED_TRACE(attempt);
    clickDialOfFirstSlot();
    QString box;
    ASSERT_TRUE(waitUntil([&] { return !(box = shownPhoneForm()).isEmpty(); })) << "no \"Can't find a modem!\"";
    x.run("xdotool", {"windowactivate", "--sync", box});
    x.run("xdotool", {"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return shownPhoneForm().isEmpty(); })) << "the message stayed";
    // Only moves, over the name and off it and back.
    for (int pass = 0; pass < 3; ++pass) {
      moveTo(QPoint((36 + 36 + 300) / 15, (36 + 402 + 120) / 15));
      moveTo(QPoint((36 + 36 + 300) / 15, (36 + 402 + 120 + 300) / 15));
    }
    moveTo(QPoint((36 + 36 + 300) / 15, (36 + 402 + 120) / 15));
    ASSERT_FALSE(waitUntil([&] { return editorShown(); }, std::chrono::milliseconds(400)))
        << "the editor opened without a click";
  }
  EXPECT_TRUE(received().isEmpty());
}
