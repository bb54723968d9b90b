#pragma once
// Keeps one of the program's own windows out of the desktop's task bar.

#include "platform/x11/window_system.h"

namespace platform {

// Asks that `window` get no task-bar entry. Called before the window is
// first shown: the window manager reads the request as it maps the window,
// and the toolkit keeps it through later shows.
void keepOffTaskbar(WindowId window);

} // namespace platform
