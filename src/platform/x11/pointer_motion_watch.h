#pragma once
// Hears that the pointer moved, anywhere on the display, without asking the
// display while the pointer rests. While the pointer moves, it tells at most
// once per `restMs`; the events of the rest are read at once, so a moving
// mouse costs no more than a poll would.
//
// The X server's record of its input (the RECORD extension) tells of every
// move of the pointer, whichever window it is over and whoever moved it: a
// mouse, a tablet, a remote desktop's fake input, and a program that warps
// it (xdotool, a window manager, an accessibility tool); a device's moves
// come at once, with raw motion (XInput 2) beside the record, and a warp as
// soon as the server next answers anyone, the warping program as a rule.
// Where the server does not record, raw motion alone tells of a device's
// moves, but never of a warp: the caller then looks at the pointer itself
// now and then.

#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace platform {

class PointerMotionWatch {
public:
  enum class Source {
    Any,       // the record where the server has it, else raw motion
    RawMotion, // raw motion only
  };

  // Null when the display has neither source, their library is not
  // installed, or it is no X display: the caller falls back on looking at
  // the pointer itself.
  static std::unique_ptr<PointerMotionWatch> open(std::function<void()> moved, int restMs, Source source = Source::Any);
  ~PointerMotionWatch();
  PointerMotionWatch(const PointerMotionWatch &) = delete;
  PointerMotionWatch &operator=(const PointerMotionWatch &) = delete;

  // Off, the X server sends nothing at all.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // True when a pointer warped by a program is told too.
  bool toldOfWarps() const;

  struct Connection; // one source's own connection to the display

private:
  PointerMotionWatch(std::unique_ptr<Connection> connection, std::function<void()> moved, int restMs);
  void eventsArrived();
  void restOver();

  std::unique_ptr<Connection> conn_;
  std::function<void()> moved_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> rest_;
  bool enabled_ = false;
};

} // namespace platform
