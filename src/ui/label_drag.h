#pragma once
// The program's one drag mechanism. A drag starts from inside a mouse-move
// handler while a button is held; an outline of the dragged control follows
// the pointer, and the release of the button that started it drops on the
// control under the pointer, whichever of the program's windows it lies in.
// Nothing is told while the drag passes over controls; the source gets no
// release of its own, and other buttons pressed meanwhile click nothing.

#include <QPoint>
#include <Qt>

class QWidget;

// A control that takes drops.
class DropTarget {
public:
  virtual ~DropTarget() = default;
  virtual void dragDrop(QWidget *source) = 0;
};

namespace labeldrag {

// Starts dragging `source` (its outline) from the pointer's place now.
// `held`: the buttons held as the drag starts, as the mouse move reported
// them; without it, those the window system reports held.
void begin(QWidget *source, Qt::MouseButtons held = Qt::NoButton);
bool active();
// The drop target at a global pointer position, if any: the widget there or
// the nearest of its parents that takes drops.
DropTarget *targetAt(QPoint globalPos);

} // namespace labeldrag
