/*
 * Either variable alone marks a Wayland session; the session type is compared without regard to
 * case.
 */
#include "platform/desktop/desktop_session.h"

#include <QString>
#include <QtGlobal>

namespace platform {

bool isWaylandSession() {
  return qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0 ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace platform
