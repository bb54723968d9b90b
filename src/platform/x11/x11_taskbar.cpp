/*
 * Asks the window manager to leave a window off its taskbar by adding the skip-taskbar atom to the
 * window's _NET_WM_STATE list, over Qt's own X connection. Nothing is done outside an X11
 * application, for window 0, or when either atom cannot be interned.
 */
#include "platform/x11/x11_taskbar.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Interns the name with one round trip, giving XCB_ATOM_NONE when no reply comes.
xcb_atom_t atom(xcb_connection_t *conn, const char *name) {
  auto *reply = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, false, std::strlen(name), name), nullptr);
  const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return a;
}

} // namespace

void keepOffTaskbar(WindowId window) {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
  if (!conn || window == 0) return;
  const xcb_atom_t state = atom(conn, "_NET_WM_STATE");
  const xcb_atom_t skip = atom(conn, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;

  // States already asked for stay.
  std::vector<xcb_atom_t> states;
  if (auto *reply =
          xcb_get_property_reply(conn, xcb_get_property(conn, false, window, state, XCB_ATOM_ATOM, 0, 64), nullptr)) {
    const auto *v = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    states.assign(v, v + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
    std::free(reply);
  }
  // Already listed: returning leaves the property untouched rather than listing the state twice.
  for (xcb_atom_t a : states)
    if (a == skip) return;
  states.push_back(skip);
  xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                      states.data());
  xcb_flush(conn);
}

} // namespace platform
