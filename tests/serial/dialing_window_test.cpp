// The dialing window between the dial command and the hang-up, on a real
// port with a fake modem and a clock the test moves.

#include "dialing/dialing_window.h"
#include "modem_rig.h"
#include "ui/caption_clock.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Fake milliseconds added on each clock tick; hang-up times are checked to within one step.
constexpr qint64 kStep = 50;

// A user whose showDialingWindow builds a real DialingWindow on the test's clock, runs it to its
// end and keeps what it showed.
class FormUser : public RecordingUser {
public:
  explicit FormUser(DialClock &clock) : clock_(clock) {}
  void showDialingWindow(const QString &number) override {
    RecordingUser::showDialingWindow(number);
    DialingWindow form(number, clock_, 0);
    // The SteppingClock starts at 1000, so shownAt is never 0 once set. dialAndHangUp relies on a
    // nonzero shownAt to know the window is up.
    shownAt = clock_.tickCount();
    label = form.label()->text();
    title = form.windowTitle();
    modal = form.isModal();
    form.setCallee(QStringLiteral("Ann Archer"), QStringLiteral("555 (main)"));
    callee = form.calleeLabel()->text();
    // Both lambdas capture the local form. They are valid only while run() is inside its loop and
    // are cleared right after, because calling them later would touch a destroyed window.
    focused = [&form] { return form.focusWidget() == form.endButton(); };
    stage = [&form] { return form.stageLabel()->text(); };
    form.run();
    focused = nullptr;
    stage = nullptr;
    userClosed = form.userClosed();
    stillVisible = form.isVisible();
  }
  qint64 shownAt = 0;
  QString label, title, callee;
  std::function<bool()> focused;
  std::function<QString()> stage;
  bool modal = false, userClosed = false, stillVisible = true;

private:
  DialClock &clock_;
};

class DialingWindowTest : public ModemRig {
protected:
  // Dials on a fixed port and returns the clock's time of the hang-up.
  // `act` is done to the window `after` ms (close it, by default).
  qint64 dialAndHangUp(std::optional<qint64> after, const std::function<void(QWidget *)> &act = &QWidget::close) {
    // A fake modem on COM3 answers OK. The real LinuxSerialPort is wrapped in an ObservedPort so
    // that each write is stamped with the fake time.
    startModem(3, "OK");
    auto real = makePort();
    bool acted = false;
    // Runs on every clock step. `act` fires at most once, on the first tick at least `after` ms
    // past shownAt. For example, with shownAt 1500 and after 2000 it fires at the first tick at or
    // past 3500. With nullopt it never fires, and the window runs its full time.
    clock.onTick = [&](qint64 now) {
      if (after && !acted && user.shownAt && now >= user.shownAt + *after)
        if (QWidget *form = QApplication::activeModalWidget()) {
          acted = true;
          act(form);
        }
    };
    ObservedPort port(real, clock);
    EXPECT_EQ(runDialSequence(port, clock, user, 3, "555"), DialOutcome::Dialled);
    EXPECT_EQ(received(3), "ATV1Q0Z0\r\nATDT555;\r\nATDT555;\r\nATH\r");
    // The hang-up instant is the time of the first write whose bytes equal kHangUp.
    for (const auto &note : port.notes)
      if (note.bytes == kHangUp) return note.at;
    ADD_FAILURE() << "no hang-up written";
    return 0;
  }
  SteppingClock clock{kStep};
  FormUser user{clock};
};

TEST_F(DialingWindowTest, ShowsTheNumberAndHangsUpAfterFifteenSeconds) {
  const qint64 hangUp = dialAndHangUp(std::nullopt);
  EXPECT_EQ(user.label, "Dialing.....555");
  EXPECT_EQ(user.title, ProgramTitle);
  EXPECT_TRUE(user.modal);
  EXPECT_FALSE(user.userClosed);
  EXPECT_FALSE(user.stillVisible);
  // With 50 ms steps, the hang-up lands between the window's full time and one step later.
  EXPECT_GE(hangUp - user.shownAt, kDialingWindowMs);
  EXPECT_LE(hangUp - user.shownAt, kDialingWindowMs + kStep);
}

TEST_F(DialingWindowTest, ClosingItHangsUpAtOnce) {
  const qint64 hangUp = dialAndHangUp(2000);
  EXPECT_TRUE(user.userClosed);
  EXPECT_FALSE(user.stillVisible);
  EXPECT_GE(hangUp - user.shownAt, 2000);
  EXPECT_LE(hangUp - user.shownAt, 2000 + kStep);
}

} // namespace

namespace {

TEST_F(DialingWindowTest, HiddenByTheProgramItHangsUpAtOnceMinimisedItStands) {
  // A hide by the program ends the window at once but is not counted as a user close.
  qint64 hangUp = dialAndHangUp(2000, &QWidget::hide);
  EXPECT_FALSE(user.userClosed);
  EXPECT_LE(hangUp - user.shownAt, 2000 + kStep);

  // Ends the first fake modem so COM3 can be started again for the second dial.
  resetPorts();
  // Minimising does not end the window; the dial waits out its full time.
  hangUp = dialAndHangUp(2000, &QWidget::showMinimized);
  EXPECT_GE(hangUp - user.shownAt, kDialingWindowMs);
}

} // namespace

namespace {

// Its one button has the focus; pressed, or Escape pressed, it hangs up at
// once, though the rest of the program takes no input during the dial.
TEST_F(DialingWindowTest, ItsButtonAndEscapeHangUpAtOnce) {
  // Each way must count as a user close and hang up within one step of being applied.
  const std::pair<const char *, std::function<void(QWidget *)>> ways[] = {
      {"button", [](QWidget *form) { QTest::mouseClick(form->findChild<QPushButton *>("EndButton"), Qt::LeftButton); }},
      {"Escape", [](QWidget *form) { QTest::keyClick(form, Qt::Key_Escape); }},
      {"Space on the focus", [](QWidget *form) { QTest::keyClick(form->focusWidget(), Qt::Key_Space); }},
  };
  for (const auto &[name, way] : ways) {
    resetPorts();
    const qint64 hangUp = dialAndHangUp(3000, way);
    EXPECT_TRUE(user.userClosed) << name;
    EXPECT_LE(hangUp - user.shownAt, 3000 + kStep) << name;
  }
}

TEST_F(DialingWindowTest, ShowsWhoIsCalledAndHowLongTheModemWaits) {
  QString stage;
  bool focused = false;
  // Acting at 100 ms reads the stage text and focus while the window is still running, then closes
  // it so the dial ends.
  dialAndHangUp(100, [&](QWidget *form) {
    stage = user.stage();
    focused = user.focused();
    form->close();
  });
  // The callee's name and number are joined by three spaces.
  EXPECT_EQ(user.callee, "Ann Archer   555 (main)");
  EXPECT_TRUE(focused);
  EXPECT_EQ(stage, "Pick up your handset: the modem lets go of the line in 15 s.");
}

} // namespace
