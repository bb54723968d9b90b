// The pointer's moves as a real X server tells of them: only while the
// watch is on, and a burst of moves as one; the record tells of a pointer
// a program warped too, raw motion only of a device's moves.

#include "support/x_client_fixture.h"

#include "platform/x11/pointer_motion_watch.h"

#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Source = platform::PointerMotionWatch::Source;

class PointerMotion : public XClientFixture {
protected:
  void SetUp() override {
    XClientFixture::SetUp();
    mouse = XOpenDisplay(x.display().toLocal8Bit().constData());
    ASSERT_NE(mouse, nullptr);
  }
  void TearDown() override {
    if (mouse) XCloseDisplay(mouse);
    XClientFixture::TearDown();
  }
  // Moves the pointer as a mouse does (a warp would send no raw motion).
  void moveTo(const std::vector<QPoint> &points) const {
    for (const QPoint &p : points) XTestFakeMotionEvent(mouse, -1, p.x(), p.y(), CurrentTime);
    XFlush(mouse);
  }
  // Moves it as a program does that puts the pointer somewhere and talks on
  // (as xdotool does when it closes its connection).
  void warpTo(QPoint p) const {
    XWarpPointer(mouse, None, DefaultRootWindow(mouse), 0, 0, 0, 0, p.x(), p.y());
    XSync(mouse, False);
  }

  Display *mouse = nullptr;
};

const struct {
  Source source;
  const char *name;
  bool toldOfWarps;
} kSources[] = {{Source::Any, "the record", true}, {Source::RawMotion, "raw motion", false}};

} // namespace

TEST_F(PointerMotion, MovesAreToldOnlyWhileTheWatchIsOnAndABurstOnlyOnceOrTwice) {
  for (const auto &c : kSources) {
    SCOPED_TRACE(c.name);
    int told = 0;
    const auto watch = platform::PointerMotionWatch::open([&told] { ++told; }, 100, c.source);
    ASSERT_TRUE(watch) << "the X server has neither RECORD nor XInput 2";
    EXPECT_EQ(watch->toldOfWarps(), c.toldOfWarps);

    moveTo({{10, 10}, {20, 20}});
    QTest::qWait(300);
    EXPECT_EQ(told, 0) << "told while off";

    watch->setEnabled(true);
    moveTo({{200, 200}});
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told > 0; }, 5000)) << "a move was not told";

    const int before = told;
    std::vector<QPoint> burst;
    for (int i = 0; i < 40; ++i) burst.push_back({300 + i, 300});
    moveTo(burst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told > before; }, 5000));
    QTest::qWait(400);
    EXPECT_LE(told - before, 2) << "forty moves sent at once";

    watch->setEnabled(false);
    const int whenOff = told;
    moveTo({{400, 400}, {410, 410}});
    QTest::qWait(300);
    EXPECT_EQ(told, whenOff) << "told after the watch went off";

    // Off and on again, as the edge rests after a touch.
    watch->setEnabled(true);
    moveTo({{420, 420}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return told > whenOff; }, 5000)) << "not told after the watch came back";
  }
}

// xdotool's mousemove, a window manager or an accessibility tool warps the
// pointer: the edge must hear of that without looking for itself.
TEST_F(PointerMotion, AWarpedPointerIsToldWhereTheServerRecordsItsInput) {
  int told = 0;
  const auto watch = platform::PointerMotionWatch::open([&told] { ++told; }, 100);
  ASSERT_TRUE(watch) << "the X server has neither RECORD nor XInput 2";
  ASSERT_TRUE(watch->toldOfWarps()) << "Xvfb records its input";
  watch->setEnabled(true);
  warpTo({640, 0});
  EXPECT_TRUE(QTest::qWaitFor([&told] { return told > 0; }, 5000)) << "the warp was not told";
}
