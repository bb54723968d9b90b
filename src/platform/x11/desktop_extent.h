#pragma once
// The desktop a saved window place is checked against: every screen
// together, not only the primary one, so that a window left on a second
// monitor comes back there.

#include <QList>
#include <QRect>
#include <QSize>

namespace platform {

// From the desktop's origin (0, 0 on X11) to the right and bottom edges of
// the farthest screens, in pixels.
QSize desktopExtent(const QList<QRect> &screens);

} // namespace platform
