/*
 * Blocks user input across the whole application through one shared event filter, counted so that
 * nested BusyInputBlock objects install it once and remove it when the last one ends. The filter
 * swallows input events except those aimed at the window that BusyInputOpening names, so that
 * window's controls still work. While a block is active, the opening also switches the override
 * cursor from wait to busy and back.
 */
#include "ui/busy_input_block.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// These event types count as the user's; anything else, paints and timers among them, passes the
// filter.
bool isUserInput(QEvent::Type type) {
  switch (type) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::NonClientAreaMouseButtonPress:
  case QEvent::NonClientAreaMouseButtonRelease:
  case QEvent::NonClientAreaMouseButtonDblClick:
  case QEvent::NonClientAreaMouseMove:
  case QEvent::Wheel:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ShortcutOverride:
  case QEvent::Shortcut:
  case QEvent::InputMethod:
  case QEvent::ContextMenu:
  case QEvent::DragEnter:
  case QEvent::DragMove:
  case QEvent::Drop:
  case QEvent::TabletPress:
  case QEvent::TabletMove:
  case QEvent::TabletRelease:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TouchEnd:
  case QEvent::TouchCancel: return true;
  default: return false;
  }
}

// The window currently let through; as a QPointer, a deleted window reads as null and nothing is
// let through.
QPointer<QWidget> opening;

bool inOpening(QObject *target) {
  if (!opening) return false;
  if (auto *widget = qobject_cast<QWidget *>(target)) return widget->window() == opening;
  if (auto *window = qobject_cast<QWindow *>(target)) return window == opening->windowHandle();
  return false;
}

class InputDropper : public QObject {
public:
  bool eventFilter(QObject *target, QEvent *event) override { return isUserInput(event->type()) && !inOpening(target); }
};

int depth = 0;
InputDropper *dropper = nullptr;

} // namespace

BusyInputBlock::BusyInputBlock() {
  // Only the outermost block installs the filter and sets the cursor, but depth counts even when
  // no application exists.
  if (depth++ > 0) return;
  auto *app = QCoreApplication::instance();
  if (!app) return;
  dropper = new InputDropper;
  app->installEventFilter(dropper);
  if (qobject_cast<QGuiApplication *>(app)) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyInputBlock::~BusyInputBlock() {
  // A null dropper means the outermost block found no application, so there is nothing to remove.
  if (--depth > 0 || !dropper) return;
  if (auto *app = QCoreApplication::instance()) {
    app->removeEventFilter(dropper);
    if (qobject_cast<QGuiApplication *>(app)) QGuiApplication::restoreOverrideCursor();
  }
  delete dropper;
  dropper = nullptr;
}

bool BusyInputBlock::active() { return depth > 0; }

// Openings nest: each remembers the one it replaced and restores it when destroyed.
BusyInputOpening::BusyInputOpening(QWidget *window) : previous_(opening) {
  opening = window;
  if (depth > 0 && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    QGuiApplication::changeOverrideCursor(QCursor(Qt::BusyCursor));
}

BusyInputOpening::~BusyInputOpening() {
  opening = previous_;
  if (!opening && depth > 0 && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}
