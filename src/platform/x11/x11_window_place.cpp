/*
 * Asks the X server for the window's size, then for where its origin lies on the root window, with
 * one round trip each, and joins the two into a rectangle in screen pixels.
 */
#include "platform/x11/x11_window_place.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

QRect clientRectOnScreen(WindowId window) {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
  if (!conn || window == 0) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(conn, xcb_get_geometry(conn, window), nullptr), &std::free);
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
      xcb_translate_coordinates_reply(conn, xcb_translate_coordinates(conn, window, root, 0, 0), nullptr), &std::free);
  // Either reply missing, as when the window is already gone, gives an empty rectangle.
  if (!geometry || !origin) return {};
  // Point (0,0) of the window, translated to the root, is the client area's top-left corner:
  // origin (120, 80) with a 640 by 480 geometry gives QRect(120, 80, 640, 480).
  return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

} // namespace platform
