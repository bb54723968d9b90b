/*
 * Checks that $DISPLAY is set, then opens and at once closes a throwaway xcb connection to it.
 * Either failure is turned into a message for the user.
 */
#include "platform/x11_display.h"

#include <xcb/xcb.h>

namespace platform {

std::optional<QString> x11DisplayMissing() {
  const QString name = qEnvironmentVariable("DISPLAY");
  if (name.isEmpty()) return QStringLiteral("no X11 display is set (DISPLAY is empty)");
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(c) != 0;
  xcb_disconnect(c);
  if (failed) return QStringLiteral("the X11 display %1 cannot be opened").arg(name);
  return std::nullopt;
}

} // namespace platform
