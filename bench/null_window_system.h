/*
 * Answers every query with nothing (no other program's window, no active window as 0, empty frame
 * margins) and ignores every request except activate, which only raises the given widget.
 */
#pragma once
// A window system without other programs, for windows on the offscreen platform.

#include "platform/window_system.h"

#include <QWidget>

class NullWindowSystem : public platform::WindowSystem {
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
