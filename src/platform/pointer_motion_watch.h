#pragma once
// Hears that the pointer moved, anywhere on the display, without asking the
// display while the pointer rests: the X server sends raw motion events
// (XInput 2) to a connection of its own. While the pointer moves, it tells
// at most once per `restMs`; the events of the rest are read at once, so a
// moving mouse costs no more than a poll would.

#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace platform {

class PointerMotionWatch {
public:
  // Null when the display has no XInput 2, libXi is not installed, or it is
  // no X display: the caller
  // falls back on looking at the pointer itself.
  static std::unique_ptr<PointerMotionWatch> open(std::function<void()> moved, int restMs);
  ~PointerMotionWatch();
  PointerMotionWatch(const PointerMotionWatch &) = delete;
  PointerMotionWatch &operator=(const PointerMotionWatch &) = delete;

  // Off, the X server sends nothing at all.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

private:
  struct Connection;
  PointerMotionWatch(std::unique_ptr<Connection> connection, std::function<void()> moved, int restMs);
  void eventsArrived();
  void restOver();
  bool drain(); // true when any motion was among the events read

  std::unique_ptr<Connection> conn_;
  std::function<void()> moved_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> rest_;
  bool enabled_ = false;
};

} // namespace platform
