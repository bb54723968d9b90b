/*
 * Builds this minute's caption and searches other windows for it or for the previous minute's
 * caption.
 */
#include "startup/single_instance.h"

#include "ui/caption_clock.h"

std::optional<QString> checkSingleInstance(platform::WindowSystem &windows, const QDateTime &now) {
  const QString current = mainWindowCaption(captionClockText(now));
  const platform::WindowId other = windows.findOtherWindow({current, previousMinuteCaption(now)});
  // A window id of 0 means no other copy matched.
  if (other != 0) {
    windows.askToRestore(other);
    return std::nullopt;
  }
  return current;
}
