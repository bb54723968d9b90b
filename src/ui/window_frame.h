#pragma once
// Windows are placed by their outer rectangle, caption bar and borders
// included, as their places are given. The window manager adds the frame
// only when a window is shown, so a window about to open takes the frame of
// a window of the program that is already on the screen: they all get the
// same kind.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace windowframe {

// The frame the window manager put around `shown`; none when it is not on
// the screen or the window manager has not told.
QMargins of(const QWidget &shown);
// `window`'s client area with `frame` around it, in screen pixels.
QRect outerOf(const QWidget &window, const QMargins &frame);

// The client area's size for an outer size, and back.
QSize clientSize(QSize outer, const QMargins &frame);
QSize outerSize(QSize client, const QMargins &frame);

// Puts `window`'s outer top-left at `outerTopLeft` (pixels), its client area
// where that frame leaves it.
void moveOuterTo(QWidget &window, QPoint outerTopLeft, const QMargins &frame);

} // namespace windowframe
