#include "ui/window_frame.h"

#include "platform/x11/window_system.h"
#include "platform/x11/x11_window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include <memory>

namespace windowframe {

namespace {

QMargins &lastSeen() {
  static QMargins frame;
  return frame;
}

} // namespace

QMargins of(const QWidget &shown) {
  if (!shown.isVisible()) return {};
  // Asked of the window manager itself: the toolkit learns a frame late and
  // may still hold a guess while the window is new.
  static const std::unique_ptr<platform::WindowSystem> windows = platform::createX11WindowSystem();
  const QMargins frame = windows->frameExtents(platform::WindowId(shown.winId()));
  remember(frame);
  return frame;
}

QMargins likelyOf(const QWidget &window) {
  const QMargins frame = of(window);
  if (!frame.isNull()) return frame;
  if (!lastSeen().isNull()) return lastSeen();
  // No window manager told of a frame: the toolkit's own, where the platform
  // draws one itself.
  if (!window.isVisible()) return {};
  const QRect outer = window.frameGeometry(), client = window.geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                  outer.bottom() - client.bottom());
}

void remember(const QMargins &frame) {
  if (!frame.isNull()) lastSeen() = frame;
}

QPoint outerTopLeft(const QWidget &shown) { return outerOf(shown, likelyOf(shown)).topLeft(); }

QRect outerOf(const QWidget &window, const QMargins &frame) {
  QRect client = window.isVisible() ? platform::clientRectOnScreen(platform::WindowId(window.winId())) : QRect();
  if (client.isEmpty()) client = window.geometry();
  return client.marginsAdded(frame);
}

QSize clientSize(QSize outer, const QMargins &frame) { return outer.shrunkBy(frame); }

QSize outerSize(QSize client, const QMargins &frame) { return client.grownBy(frame); }

QPoint keptInside(const QRect &outer, const QRect &area) {
  const int left = std::max(area.left(), std::min(outer.left(), area.left() + area.width() - outer.width()));
  const int top = std::max(area.top(), std::min(outer.top(), area.top() + area.height() - outer.height()));
  return QPoint(left, top);
}

void centreOnScreen(QWidget &window) {
  const QMargins frame = likelyOf(window);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  moveOuterTo(window, centredOn(screen, outerSize(window.size(), frame)), frame);
}

QPoint centredOn(const QRect &screen, QSize outer) {
  return screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

void moveOuterTo(QWidget &window, QPoint outerTopLeft, const QMargins &frame) {
  // The client area's own place: a window not yet shown has no frame for
  // the window system to reckon a frame position with.
  // Under a window manager's frame, a window not yet on the display is placed
  // by the toolkit's own frame position, which it keeps in step with that
  // frame (and so knows where the window's controls are on the screen); one
  // that is there already has no frame for the toolkit to reckon with yet.
  if (!frame.isNull() && !window.testAttribute(Qt::WA_WState_Created)) window.move(outerTopLeft);
  else window.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

} // namespace windowframe
