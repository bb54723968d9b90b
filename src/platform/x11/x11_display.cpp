/*
 * Checks, before Qt connects, whether the display in $DISPLAY accepts a connection, keeping a
 * translated reason when it is unset or refuses.
 */
#include "platform/x11/x11_display.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace platform {

X11DisplayCheck::X11DisplayCheck() {
  const QString name = qEnvironmentVariable("DISPLAY");
  if (name.isEmpty()) {
    missing_ = QCoreApplication::translate("X11Display", "no X11 display is set (DISPLAY is empty)");
    return;
  }
  // A null name makes xcb read $DISPLAY itself.
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_) != 0)
    missing_ = QCoreApplication::translate("X11Display", "the X11 display %1 cannot be opened").arg(name);
}

X11DisplayCheck::~X11DisplayCheck() {
  if (connection_) xcb_disconnect(connection_);
}

} // namespace platform
