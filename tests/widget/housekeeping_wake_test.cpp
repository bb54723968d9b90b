// The main window's housekeeping runs on events and at each minute's start,
// not every second: the caption clock is set when it starts, the window's
// place is saved soon after a move, and nothing else wakes it meanwhile.

#include "support/child_process.h"
#include "support/main_window_fixture.h"

#include "platform/desktop/twips.h"
#include "ui/caption_clock.h"

#include <QTimer>

using HousekeepingWake = MainWindowFixture;

TEST_F(HousekeepingWake, TheRoundRunsAtStartAndThenWaitsForTheNextMinute) {
  open();
  auto *timer1 = control<QTimer>("Timer1");
  ASSERT_NE(timer1, nullptr);
  edit->startHousekeeping();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit->windowTitle().startsWith(ProgramTitle + QString(10, ' ')); }, 2000));
  EXPECT_TRUE(edit->windowTitle().endsWith(captionClockText().right(5).trimmed())) << edit->windowTitle().toStdString();
  ASSERT_TRUE(timer1->isActive());
  EXPECT_GT(timer1->remainingTime(), 0);
  EXPECT_LE(timer1->remainingTime(), 60000 + 100);
}

TEST_F(HousekeepingWake, AMovedWindowHasItsPlaceSavedWithinASecond) {
  open();
  edit->startHousekeeping();
  QTest::qWait(50);
  const QPoint to = edit->pos() + QPoint(45, 30);
  edit->move(to);
  const QPoint twips = Twips::fromPixels(edit->pos());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return session.settings.WindowLeft == twips.x() && session.settings.WindowTop == twips.y(); }, 2000))
      << session.settings.WindowLeft << "," << session.settings.WindowTop << " instead of " << twips.x() << ","
      << twips.y();
}

// The tray menu's Close chosen while the start's work after the first frame
// is still queued (the first round not yet run) ends the program at once,
// not when that work is done. The program ends by _exit: in a child.
TEST_F(HousekeepingWake, ACloseBeforeTheFirstRoundEndsTheProgramAtOnce) {
  open();
  const ChildEnd end = runInChildWithin(10, [&] {
    edit->requestClose();
    QTest::qWait(3000); // what a start's queued work may take
    return 7;           // still running: the close waited
  });
  EXPECT_FALSE(end.killed);
  EXPECT_EQ(end.exitCode, 0) << "the close waited for the first round";
}

TEST(CaptionClock, TheNextMinuteStartsWhenTheSecondsRunOut) {
  struct Case {
    QTime now;
    int ms;
  };
  const Case cases[] = {{QTime(2, 7, 0, 0), 60000}, {QTime(2, 7, 59, 999), 1}, {QTime(23, 59, 30, 500), 29500}};
  for (const Case &c : cases) EXPECT_EQ(msUntilNextMinute(c.now), c.ms) << c.now.toString().toStdString();
}

#include "mainwindow/housekeeping_schedule.h"

// The schedule alone, with a round that only counts.
struct HousekeepingScheduleRounds : ::testing::Test {
  int rounds = 0;
  HousekeepingSchedule schedule{[this] { return ++rounds, true; }, nullptr};
  QTimer *timer1() { return schedule.findChild<QTimer *>("Timer1"); }
};

TEST_F(HousekeepingScheduleRounds, AWakeBeforeTheStartRunsNothingAndTheStartRunsOneRound) {
  schedule.wake(0);
  QTest::qWait(50);
  EXPECT_EQ(rounds, 0);
  schedule.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rounds == 1; }, 2000));
  QTest::qWait(50);
  EXPECT_EQ(rounds, 1);
  EXPECT_TRUE(timer1()->isActive());
}

TEST_F(HousekeepingScheduleRounds, APauseHoldsEveryRoundBackAndThenRunsTheHeldRoundOrWaitsForTheMinute) {
  schedule.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rounds == 1; }, 2000));
  {
    HousekeepingSchedule::Pause pause(schedule, HousekeepingSchedule::AfterPause::HeldRound);
    schedule.wake(0);
    QTest::qWait(400); // past a retry
    EXPECT_EQ(rounds, 1);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return rounds >= 2; }, 2000));
  QTest::qWait(400); // the wake asked for under the pause has had its round too
  const int before = rounds;
  { HousekeepingSchedule::Pause pause(schedule, HousekeepingSchedule::AfterPause::Minute); }
  QTest::qWait(100);
  EXPECT_EQ(rounds, before);
  EXPECT_TRUE(timer1()->isActive());
  EXPECT_GT(timer1()->remainingTime(), 0);
}

TEST_F(HousekeepingScheduleRounds, ARoundThatEndedTheProgramSchedulesNoOther) {
  HousekeepingSchedule ending{[this] { return ++rounds, false; }, nullptr};
  ending.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return rounds == 1; }, 2000));
  EXPECT_FALSE(ending.findChild<QTimer *>("Timer1")->isActive());
}
