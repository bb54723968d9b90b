#pragma once
// The window system as the program needs it: other programs' top-level
// windows found by caption, asking a running copy to come forward, and which
// window has the focus. X11 stands behind it in the program; tests may put a
// fake in its place.

#include <QMargins>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

using WindowId = quint32; // an X11 window id; 0 means none

// What changed on the desktop, as a watcher of the other windows is told.
enum class DesktopChange {
  Captions,     // a top-level window came, went or was renamed
  ActiveWindow, // another window took the keyboard focus
};

class WindowSystem {
public:
  virtual ~WindowSystem() = default;
  // A top-level window of another program (the program's own windows are
  // left out) whose caption is exactly captions[0], else captions[1], and
  // so on; 0 when none carries any of them.
  virtual WindowId findOtherWindow(const QStringList &captions) = 0;
  // From the next findOtherWindow on, answers come from a view of the other
  // windows kept current as they change, so that a look no longer asks the
  // display about every window: for a caller that looks every second. A
  // single look is cheaper without it. `changed`, when given, hears of each
  // change as the display tells of it (several at once come as one), so
  // that a caller need not look again until something changed.
  virtual void watchOtherWindows(std::function<void(DesktopChange)> changed = {}) { (void)changed; }
  // findOtherWindow asked of the display itself, never of the kept view: it
  // answers after every change this program made to its own windows'
  // captions has taken effect.
  virtual WindowId findOtherWindowNow(const QStringList &captions) { return findOtherWindow(captions); }
  // Asks the copy of this program that owns `window` to restore its window
  // to normal state and bring it to the front.
  virtual void askToRestore(WindowId window) = 0;
  // The window that has the keyboard focus, or 0.
  virtual WindowId activeWindow() = 0;
  // Brings one of our own windows to the front and gives it the focus. The
  // window manager answers in its own time: this returns once it has, or
  // once it has plainly refused, so that activeWindow() tells the outcome.
  virtual void activate(QWidget *window) = 0;
  // Puts `window` into, or takes it out of, the always-on-top band, without
  // moving, resizing or activating it.
  virtual void setTopmost(WindowId window) = 0;
  virtual void clearTopmost(WindowId window) = 0;
  // The window manager's frame around `window` (caption bar and borders).
  virtual QMargins frameExtents(WindowId window) = 0;
  virtual void requestFrameExtents(WindowId window) = 0;
  // Sends what is queued, so that other programs see our windows now.
  virtual void flush() {}
};

std::unique_ptr<WindowSystem> createX11WindowSystem();

// The message a running copy receives in askToRestore.
constexpr const char *kRestoreAtomName = "_TELVARIN_RESTORE";

} // namespace platform
