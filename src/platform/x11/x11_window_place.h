#pragma once
// Where one of the program's own windows really stands: asked of the X
// server, since the toolkit's own record of a new window's place may lag
// behind the window manager's placing of it.

#include "platform/x11/window_system.h"

#include <QRect>

namespace platform {

// The window's client area in screen pixels; empty without an X display.
QRect clientRectOnScreen(WindowId window);

} // namespace platform
