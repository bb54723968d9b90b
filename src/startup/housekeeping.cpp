#include "startup/housekeeping.h"

#include "startup/caption_clock.h"

Housekeeping::Housekeeping(HousekeepingHost &host, Clock clock) : host_(host), clock_(std::move(clock)) {}

void Housekeeping::tick() {
  if (host_.closeRequested()) {
    if (!host_.closeEditorIfOpen()) {
      host_.cancelClose(); // the user's text is still only in the editor
      return;
    }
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
  if (host_.findOtherWindowByCaption(host_.caption()) != 0) {
    host_.endProgramAtOnce();
    return;
  }

  lastForeground_ = host_.activeWindow();
  host_.setEdgeWatching(!host_.isOwnWindow(lastForeground_) || host_.isMinimized());
}
