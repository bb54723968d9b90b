#pragma once
// Finding a top-level window by its caption on an X display. However many
// windows the desktop holds, this is one batch of requests: the window
// manager's client list and the root's children together, then both names
// of every window together, each batch sent whole before any reply is read.

#include "platform/x11/window_system.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

#include <xcb/xcb.h>

namespace platform {

// The windows the window manager made itself (a frame around each window
// it manages, its panels): no program's caption is on them, and on a busy
// desktop they are half of all the root's children.
struct WindowManagerWindows {
  // What the ids of its windows have in common (the part the display gives
  // each of its clients); 0 when no window manager has shown itself, and
  // then no window counts as its.
  uint32_t ids = 0;
  uint32_t idMask = 0;    // the part of an id its client chooses
  xcb_window_t check = 0; // the window by which it names itself on the root

  bool made(xcb_window_t window) const { return ids != 0 && (window & ~idMask) == ids; }
};

// The top-level client windows of a display: those the window manager
// manages, and the withdrawn (hidden) ones, which stay children of the root
// (the window manager's own children of the root left out).
struct TopLevelWindows {
  std::vector<xcb_window_t> managed; // the window manager's client list
  std::vector<xcb_window_t> rootChildren;
  WindowManagerWindows windowManager;
};

// A window whose caption (UTF-8) is exactly captions[0], else one whose
// caption is captions[1], and so on, among `windows` with their `names`
// (same order); windows for which `skip` holds are left out. 0 when none.
WindowId firstWindowCaptioned(const QStringList &captions, const std::vector<xcb_window_t> &windows,
                              const std::vector<QByteArray> &names, const std::function<bool(WindowId)> &skip);

class X11CaptionLookup {
public:
  X11CaptionLookup(xcb_connection_t *connection, xcb_window_t root);

  // A window whose caption is exactly captions[0], else one whose caption is
  // captions[1], and so on; windows for which `skip` holds are left out. 0
  // when none has any of them.
  WindowId find(const QStringList &captions, const std::function<bool(WindowId)> &skip) const;

  // Both lists asked together.
  TopLevelWindows topLevels() const;
  // Every top-level client window, managed or withdrawn, each once and in
  // ascending order.
  std::vector<xcb_window_t> topLevelWindows() const;
  std::vector<xcb_window_t> managedWindows() const;
  // The caption of each window as UTF-8, empty for a window without a name
  // or one that is gone; both names of all of them asked in one batch.
  std::vector<QByteArray> captionsOf(const std::vector<xcb_window_t> &windows) const;

  // The window manager as it names itself on the root now.
  WindowManagerWindows windowManager() const;

  xcb_atom_t clientListAtom() const { return clientList_; }
  xcb_atom_t supportingCheckAtom() const { return supportingCheck_; }
  xcb_atom_t netWmNameAtom() const { return netWmName_; }

private:
  // The ids of the window manager that announces itself on the root, as
  // the window standards have it: the window the root names must name
  // itself too, so that a stale or borrowed name leaves nothing out.
  WindowManagerWindows windowManagerOf(const xcb_get_property_reply_t *rootCheck) const;

  xcb_connection_t *conn_;
  xcb_window_t root_;
  xcb_atom_t clientList_ = 0, netWmName_ = 0, utf8_ = 0, supportingCheck_ = 0;
};

} // namespace platform
