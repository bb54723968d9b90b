// When the screen-edge button watches the pointer: never while no edge is
// chosen, only while the housekeeping allows it, and again a second after a
// touch.

#include "activation/edge_button.h"
#include "activation/edge_form.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The first callback of the EdgeButton returns the fixture's chosen field, so each test sets the
// edge choice just by assigning to chosen.
struct EdgeWatch : ::testing::Test {
  EdgeChoice chosen;
  EdgeButton edge{{[this] { return chosen; }, {}, {}, {}}};

  // Every timer of the edge button that is running.
  QStringList runningTimers() const {
    QStringList running;
    for (const QTimer *t : edge.findChildren<QTimer *>())
      if (t->isActive()) running << (t->objectName().isEmpty() ? QStringLiteral("unnamed") : t->objectName());
    return running;
  }
};

// With no edge chosen, neither the start nor the housekeeping's leave starts any timer, and after
// 300 ms the form is still hidden.
TEST_F(EdgeWatch, NoTimerRunsWhileNoEdgeIsChosen) {
  EXPECT_EQ(runningTimers().join(QLatin1Char(',')).toStdString(), "") << "at start";
  edge.setWatching(true);
  EXPECT_EQ(runningTimers().join(QLatin1Char(',')).toStdString(), "") << "with the housekeeping's leave";
  QTest::qWait(300);
  EXPECT_FALSE(edge.form()->isVisible());
}

TEST_F(EdgeWatch, ThePointerIsWatchedOnlyWithAnEdgeChosenAndTheHousekeepingsLeave) {
  struct Case {
    EdgeChoice chosen;
    bool gate;
    bool watching;
  };
  // Watching needs both the housekeeping's gate and at least one chosen edge. The first flag alone
  // or the last flag alone is enough; four chosen edges without the gate are not.
  const Case cases[] = {
      {{}, true, false},
      {{true, false, false, false}, true, true},
      {{false, false, false, true}, true, true},
      {{true, true, true, true}, false, false},
      {{}, false, false},
  };
  for (const Case &c : cases) {
    chosen = c.chosen;
    edge.setWatching(c.gate);
    EXPECT_EQ(edge.isWatching(), c.watching) << c.chosen.top << c.chosen.right << " gate " << c.gate;
  }
}

// With the pointer on the top edge, a tick shows the form and pauses the watch, which resumes
// within 3 s. A second tick pauses it again, and turning the gate off during the pause keeps it
// off past 1.3 s.
TEST_F(EdgeWatch, ATouchRestsTheWatchForASecondUnlessTheHousekeepingEndsIt) {
  QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  chosen.top = true;
  edge.setWatching(true);
  QCursor::setPos(screen->geometry().center().x(), screen->geometry().top());
  ASSERT_EQ(QCursor::pos().y(), screen->geometry().top()) << "the platform cannot place the pointer";
  edge.tickEdge();
  EXPECT_TRUE(edge.form()->isVisible());
  EXPECT_FALSE(edge.isWatching());
  EXPECT_TRUE(QTest::qWaitFor([&] { return edge.isWatching(); }, 3000)) << "the watch never came back";

  edge.tickEdge();
  EXPECT_FALSE(edge.isWatching());
  edge.setWatching(false); // the program came to the front meanwhile
  QTest::qWait(1300);
  EXPECT_FALSE(edge.isWatching());
}

} // namespace
