#pragma once
// What kind of desktop session the program runs in. On a Wayland session
// the program still runs through XWayland, but X11 sees the keyboard and
// the pointer only while they are over X windows: another program's key
// never reaches the key grab, and the screen edges never fire.

namespace platform {

// True when the session is Wayland's (XDG_SESSION_TYPE says so, or a
// Wayland display is named), whatever platform Qt was asked for.
bool isWaylandSession();

} // namespace platform
