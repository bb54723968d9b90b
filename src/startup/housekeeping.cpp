#include "startup/housekeeping.h"

#include "startup/caption_clock.h"

bool yieldsToTwin(HousekeepingHost &host) {
  const QString caption = host.caption();
  // Most ticks find no twin, and then leave the caption alone.
  if (host.findOtherWindowByCaption(caption) == 0) return false;
  host.setCaption(caption + QStringLiteral("."));
  if (host.findOtherWindowByCaptionNow(caption) != 0) return true;
  host.setCaption(caption);
  return false;
}

Housekeeping::Housekeeping(HousekeepingHost &host, Clock clock) : host_(host), clock_(std::move(clock)) {}

void Housekeeping::tick() {
  if (host_.closeRequested()) {
    host_.closeEditorIfOpen();
    host_.endProgramAtOnce();
    return;
  }

  if (host_.isNormalState()) {
    const QPoint now = host_.windowPosTwips();
    if (now != host_.savedPosTwips()) host_.savePosTwips(now);
  }

  // The clock is looked at every sixth tick and written only when it changed.
  if (++ticks_ > 5) {
    ticks_ = 0;
    const QString text = clock_();
    if (text != lastClockText_) {
      lastClockText_ = text;
      host_.setCaption(mainWindowCaption(text));
    }
  }

  // Two copies started together may both have passed the start-up check;
  // whichever ticks first while they carry the same caption ends itself.
  if (yieldsToTwin(host_)) {
    host_.endProgramAtOnce();
    return;
  }

  lastForeground_ = host_.activeWindow();
  host_.setEdgeWatching(!host_.isOwnWindow(lastForeground_) || host_.isMinimized());
}
