#pragma once
// Mouse events sent straight to a widget, in its own pixels (which may be
// fractional), as the window system would deliver them.

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

namespace mouse {

inline void send(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton) {
  send(w, QEvent::MouseButtonPress, QPointF(10, 5), button, button);
  send(w, QEvent::MouseButtonRelease, QPointF(10, 5), button, Qt::NoButton);
}

// A whole drag: press on `from`, move away, release over `to`.
inline void drag(QWidget *from, QWidget *to, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF start(10, 5);
  send(from, QEvent::MouseButtonPress, start, button, button);
  send(from, QEvent::MouseMove, start + QPointF(20, 20), Qt::NoButton, button);
  const QPointF over = from->mapFromGlobal(to->mapToGlobal(QPointF(10, 5)));
  send(from, QEvent::MouseMove, over, Qt::NoButton, button);
  send(from, QEvent::MouseButtonRelease, over, button, Qt::NoButton);
  QApplication::processEvents();
}

} // namespace mouse
