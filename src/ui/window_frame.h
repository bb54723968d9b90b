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
// The frame of `window` if it is on the screen with one, else the last frame
// the window manager was seen to put around a window of the program (the
// main window hidden behind the contact editor keeps its frame), else none.
QMargins likelyOf(const QWidget &window);
// Remembers a frame the window manager told before any window was shown.
void remember(const QMargins &frame);
// `shown`'s outer top-left in screen pixels: its frame's corner when it has one.
QPoint outerTopLeft(const QWidget &shown);
// `window`'s client area with `frame` around it, in screen pixels.
QRect outerOf(const QWidget &window, const QMargins &frame);

// The client area's size for an outer size, and back.
QSize clientSize(QSize outer, const QMargins &frame);
QSize outerSize(QSize client, const QMargins &frame);

// The outer top-left that centres an outer size on `screen`.
QPoint centredOn(const QRect &screen, QSize outer);
// `outer` moved the least that puts it inside `area` (its left and top
// edges when it is larger): a place saved under another screen or scale
// must not leave the window out of reach.
QPoint keptInside(const QRect &outer, const QRect &area);
// Centres `window` by its outer rectangle on the primary screen, taking the
// frame it will likely get (likelyOf).
void centreOnScreen(QWidget &window);

// Puts `window`'s outer top-left at `outerTopLeft` (pixels), its client area
// where that frame leaves it.
void moveOuterTo(QWidget &window, QPoint outerTopLeft, const QMargins &frame);

} // namespace windowframe
