#pragma once
// Whether the X11 display the program would open is there, asked before
// Qt opens it: Qt gives up on a missing display by aborting.

#include <QString>

#include <optional>

struct xcb_connection_t;

namespace platform {

class X11DisplayCheck {
public:
  // Connects to the display named by $DISPLAY.
  X11DisplayCheck();
  // Holds the connection until now: a bare X server resets when its last
  // client leaves, and would then turn Qt's own connection away.
  ~X11DisplayCheck();
  X11DisplayCheck(const X11DisplayCheck &) = delete;
  X11DisplayCheck &operator=(const X11DisplayCheck &) = delete;

  // Nothing when the display answers; else why not, in words for the user.
  std::optional<QString> missing() const { return missing_; }

private:
  xcb_connection_t *connection_ = nullptr;
  std::optional<QString> missing_;
};

} // namespace platform
