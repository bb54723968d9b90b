#include "startup/single_instance.h"

#include "startup/caption_clock.h"

std::optional<QString> CheckSingleInstance(platform::WindowSystem &windows, const QDateTime &now) {
  const QString current = mainWindowCaption(CaptionClockText(now));
  platform::WindowId other = windows.findWindowByCaption(current);
  if (other == 0) other = windows.findWindowByCaption(previousMinuteCaption(now));
  if (other != 0) {
    windows.askToRestore(other);
    return std::nullopt;
  }
  return current;
}
