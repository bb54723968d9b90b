// A start's deferred work waits for the window's first frame when the window
// is shown, and no longer than the longest wait; otherwise it runs at once.

#include "ui/first_frame.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CountingWindow : public QWidget {
public:
  int paints = 0;

protected:
  void paintEvent(QPaintEvent *) override { ++paints; }
};

struct Record {
  std::vector<int> order;
  std::vector<int> paintsSeen;
};

std::vector<std::function<void()>> jobsRecording(Record &run, CountingWindow &window, int count) {
  std::vector<std::function<void()>> jobs;
  for (int i = 0; i < count; ++i)
    jobs.push_back([&run, &window, i] {
      run.order.push_back(i);
      run.paintsSeen.push_back(window.paints);
    });
  return jobs;
}

} // namespace

TEST(FirstFrame, AWindowShownAfterTheJobsWereAskedForPaintsBeforeTheyRunInTheirOrder) {
  CountingWindow window;
  window.resize(200, 100);
  Record run;
  runAfterFirstFrame(window, jobsRecording(run, window, 3), 10000); // as a start asks, before it shows
  window.show();
  EXPECT_TRUE(run.order.empty()); // nothing runs inside the call
  ASSERT_TRUE(QTest::qWaitFor([&] { return run.order.size() == 3; }, 5000));
  EXPECT_EQ(run.order, (std::vector<int>{0, 1, 2}));
  for (int seen : run.paintsSeen) EXPECT_GE(seen, 1);
}

TEST(FirstFrame, AWindowHiddenMinimisedOrAlreadyOnTheScreenRunsTheJobsOnTheNextRound) {
  const struct {
    const char *what;
    void (*prepare)(QWidget &);
  } cases[] = {
      {"hidden", [](QWidget &) {}},
      {"minimised", [](QWidget &w) { w.showMinimized(); }},
      {"on the screen",
       [](QWidget &w) {
         w.show();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    CountingWindow window;
    window.resize(200, 100);
    c.prepare(window);
    Record run;
    runAfterFirstFrame(window, jobsRecording(run, window, 2), 10000);
    EXPECT_TRUE(run.order.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.order.size() == 2; }, 1000));
    EXPECT_EQ(run.order, (std::vector<int>{0, 1}));
  }
}

TEST(FirstFrame, AWindowNeverPaintedHoldsTheJobsBackOnlyUntilTheLongestWait) {
  // Shown, but not on the screen and its paints never coming (as under a
  // window manager that has not mapped it yet): a filter installed after the
  // wait's own sees the paints first and drops them.
  struct DropPaints : QObject {
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
  } dropPaints;
  CountingWindow window;
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.resize(200, 100);
  Record run;
  runAfterFirstFrame(window, jobsRecording(run, window, 1), 300);
  QTimer::singleShot(0, &window, [&] { window.installEventFilter(&dropPaints); });
  window.show();
  QTest::qWait(100);
  EXPECT_TRUE(run.order.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return run.order.size() == 1; }, 5000));
  EXPECT_EQ(window.paints, 0);
  window.removeEventFilter(&dropPaints);
}

TEST(FirstFrame, JobsOfAWindowClosedForGoodBeforeItsFirstFrameAreDropped) {
  Record run;
  {
    auto window = std::make_unique<CountingWindow>();
    window->show();
    runAfterFirstFrame(*window, jobsRecording(run, *window, 1), 50);
  }
  QTest::qWait(200);
  EXPECT_TRUE(run.order.empty());
}
