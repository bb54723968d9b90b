// The caption height asked of a real window manager (icewm) without waiting:
// the style's stands in at first, the window manager's answer replaces it,
// and that answer is the frame the window manager really draws.

#include "support/x_client_fixture.h"

#include "platform/desktop/twips.h"
#include "platform/x11/frame_extents_watch.h"
#include "startup/caption_height.h"

#include <QWidget>

namespace {

class CaptionHeight : public XClientFixture {};

} // namespace

TEST_F(CaptionHeight, TheWindowManagersAnswerComesWithoutWaitingAndMatchesItsFrame) {
  auto windows = platform::createX11WindowSystem();
  int answered = 0;
  CaptionHeightProbe probe(*windows, [&](int twips) { answered = twips; });
  const int first = probe.twips();
  EXPECT_GT(first, 0);

  ASSERT_TRUE(e2e::waitUntil([&] {
    QApplication::processEvents();
    return answered != 0;
  })) << "the window manager's answer never reached the probe";
  EXPECT_EQ(probe.twips(), answered);

  // A captioned window the window manager really frames.
  QWidget shown;
  shown.setWindowTitle(QStringLiteral("Framed"));
  shown.resize(300, 200);
  shown.show();
  const auto id = platform::WindowId(shown.winId());
  QMargins frame;
  ASSERT_TRUE(e2e::waitUntil([&] {
    QApplication::processEvents();
    frame = windows->frameExtents(id);
    return !frame.isNull();
  }));
  EXPECT_EQ(answered, int(Twips::fromPixels(frame.top() + frame.bottom()) + 0.5));
  EXPECT_GT(frame.top(), frame.bottom()) << "a caption bar lies above";
}

// A window manager quick enough to answer before the start looks: the look
// finds the answer, and the notice of it, coming later, still tells it.
TEST_F(CaptionHeight, AnAnswerFoundByALookBeforeItsNoticeIsStillTold) {
  auto windows = platform::createX11WindowSystem();
  int answered = 0;
  CaptionHeightProbe probe(*windows, [&](int twips) { answered = twips; });
  // The answer lands on the display while no event of this client is handled.
  ASSERT_TRUE(e2e::waitUntil([&] { return !probe.frame().isNull(); }));
  const int looked = probe.twips();
  ASSERT_EQ(answered, 0) << "told before the event loop ran";
  ASSERT_TRUE(e2e::waitUntil([&] {
    QApplication::processEvents();
    return answered != 0;
  })) << "the answer the look found was never told";
  EXPECT_EQ(answered, looked);
}

TEST_F(CaptionHeight, TheStylesHeightStandsInUntilTheAnswerComes) {
  // A window system that never answers: the style's height, at once.
  class Silent : public platform::WindowSystem {
  public:
    platform::WindowId findOtherWindow(const QStringList &) override { return 0; }
    void askToRestore(platform::WindowId) override {}
    platform::WindowId activeWindow() override { return 0; }
    void activate(QWidget *) override {}
    void setTopmost(platform::WindowId) override {}
    void clearTopmost(platform::WindowId) override {}
    QMargins frameExtents(platform::WindowId) override { return {}; }
    void requestFrameExtents(platform::WindowId) override { ++requests; }
    int requests = 0;
  } silent;
  bool answered = false;
  CaptionHeightProbe probe(silent, [&](int) { answered = true; });
  EXPECT_EQ(probe.twips(), styleCaptionHeight());
  EXPECT_EQ(silent.requests, 1) << "asked once";
  e2e::waitUntil(
      [] {
        QApplication::processEvents();
        return false;
      },
      std::chrono::milliseconds(300));
  EXPECT_FALSE(answered);
  EXPECT_EQ(probe.twips(), styleCaptionHeight());
}
