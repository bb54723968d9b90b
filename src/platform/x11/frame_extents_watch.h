#pragma once
// Hears the window manager set the frame extents of one window, which it
// does in its own time after being asked (WindowSystem::requestFrameExtents).

#include "platform/x11/window_system.h"

#include <QAbstractNativeEventFilter>

#include <functional>

namespace platform {

class FrameExtentsWatch : public QAbstractNativeEventFilter {
public:
  // `changed` runs from the event loop each time the extents of `window` change.
  FrameExtentsWatch(WindowId window, std::function<void()> changed);
  ~FrameExtentsWatch() override;
  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
  WindowId window_;
  std::function<void()> changed_;
  quint32 atom_ = 0;
};

} // namespace platform
