#pragma once
// Finding a top-level window by its caption on an X display. However many
// windows the desktop holds, this is one batch of requests: the window
// manager's client list and the root's children together, then both names
// of every window together, each batch sent whole before any reply is read.

#include "platform/window_system.h"

#include <QStringList>

#include <functional>
#include <vector>

#include <xcb/xcb.h>

namespace platform {

class X11CaptionLookup {
public:
  X11CaptionLookup(xcb_connection_t *connection, xcb_window_t root);

  // A window whose caption is exactly captions[0], else one whose caption is
  // captions[1], and so on; windows for which `skip` holds are left out. 0
  // when none has any of them.
  WindowId find(const QStringList &captions, const std::function<bool(WindowId)> &skip) const;

  // Every top-level client window: those the window manager manages, and the
  // withdrawn (hidden) ones, which stay children of the root.
  std::vector<xcb_window_t> topLevelWindows() const;

private:
  xcb_atom_t atom(const char *name) const;

  xcb_connection_t *conn_;
  xcb_window_t root_;
  xcb_atom_t clientList_ = 0, netWmName_ = 0, utf8_ = 0;
};

} // namespace platform
