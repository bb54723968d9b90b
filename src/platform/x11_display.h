#pragma once
// Whether the X11 display the program would open is there, asked before
// Qt opens it: Qt gives up on a missing display by aborting.

#include <QString>

#include <optional>

namespace platform {

// Nothing when the display named by $DISPLAY answers; else why not, in words
// for the user.
std::optional<QString> x11DisplayMissing();

} // namespace platform
