#pragma once
// The program's own windows, as the window system knows them.

#include "platform/x11/window_system.h"

namespace platform {

// True when `window` is one of this program's loaded top-level windows (the
// main window, an open dialog, the edge button); false for 0.
bool isProgramWindow(WindowId window);

} // namespace platform
