// The pointer's moves as a real X server tells of them: only while the
// watch is on, and a burst of moves as one.

#include "support/x_client_fixture.h"

#include "platform/pointer_motion_watch.h"

#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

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
  // Moves the pointer as a mouse does (a warp would send no motion at all).
  void moveTo(const std::vector<QPoint> &points) const {
    for (const QPoint &p : points) XTestFakeMotionEvent(mouse, -1, p.x(), p.y(), CurrentTime);
    XFlush(mouse);
  }

  Display *mouse = nullptr;
};

} // namespace

TEST_F(PointerMotion, MovesAreToldOnlyWhileTheWatchIsOnAndABurstOnlyOnceOrTwice) {
  int told = 0;
  const auto watch = platform::PointerMotionWatch::open([&told] { ++told; }, 100);
  ASSERT_TRUE(watch) << "the X server has no XInput 2";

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
}
