/*
 * Names the reserved request lines and sends each one over the dial socket with handToRunningCopy.
 * A request counts as heard only when the answer is Taken; Busy, Refused or no listener all give
 * false.
 */
#include "platform/running_copy/reload_channel.h"

#include "platform/running_copy/dial_channel.h"

namespace platform {

QString reloadRequestLine() { return QStringLiteral("reload-columns"); }

QString comeForwardRequestLine() { return QStringLiteral("come-forward"); }

QString toggleRequestLine() { return QStringLiteral("toggle"); }

bool askRunningCopyToToggle() {
  // An empty path means there is no run-time folder, so no copy can be listening and nothing is
  // sent.
  const QString path = dialSocketPath();
  return !path.isEmpty() && handToRunningCopy(path, toggleRequestLine()) == HandOver::Taken;
}

bool askRunningCopyToComeForward() {
  const QString path = dialSocketPath();
  return !path.isEmpty() && handToRunningCopy(path, comeForwardRequestLine()) == HandOver::Taken;
}

bool askRunningCopyToReload() {
  const QString path = dialSocketPath();
  return !path.isEmpty() && handToRunningCopy(path, reloadRequestLine()) == HandOver::Taken;
}

} // namespace platform
