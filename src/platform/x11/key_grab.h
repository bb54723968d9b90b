#pragma once
// One function key taken from every other program on the desktop: its
// presses come to us alone, whatever lock keys (Caps, Num, Scroll) are on.
// X11 stands behind it in the program; unit tests put a fake in its place.

#include <functional>
#include <memory>

namespace platform {

class KeyGrab {
public:
  // Called on the user-interface thread for each press (down) and release
  // (up) of a grabbed key.
  using KeyHandler = std::function<void(bool down)>;

  virtual ~KeyGrab() = default;
  // Takes F`n` (2 to 12). False when another program holds that key already;
  // then nothing of it is taken.
  virtual bool grab(int n) = 0;
  // Gives F`n` back to the other programs at once.
  virtual void release(int n) = 0;
  // Types F`n` as if on the keyboard; a grabbed key comes back to us.
  virtual void press(int n) = 0;
  void setHandler(KeyHandler handler) { handler_ = std::move(handler); }

protected:
  void report(bool down) {
    if (handler_) handler_(down);
  }

private:
  KeyHandler handler_;
};

std::unique_ptr<KeyGrab> createX11KeyGrab();

} // namespace platform
