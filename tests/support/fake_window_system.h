#pragma once
// A window system with no other programs, for tests on the offscreen platform.

#include "platform/x11/window_system.h"

#include <QWidget>

class FakeWindowSystem : public platform::WindowSystem {
public:
  platform::WindowId findOtherWindow(const QStringList &) override { return 0; }
  void askToRestore(platform::WindowId) override {}
  platform::WindowId activeWindow() override { return 0; }
  void activate(QWidget *window) override { window->raise(); }
  void setTopmost(platform::WindowId) override {}
  void clearTopmost(platform::WindowId) override {}
  QMargins frameExtents(platform::WindowId) override { return {}; }
  void requestFrameExtents(platform::WindowId) override {}
};
