#include "mainwindow/housekeeping.h"

#include "ui/caption_clock.h"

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
  if (endIfRequested()) return;
  savePosition();
  // The clock is looked at every sixth tick and written only when it changed.
  if (++ticks_ > 5) {
    ticks_ = 0;
    refreshClock();
  }
  if (endIfTwin()) return;
  followForeground();
}

bool Housekeeping::round() {
  if (endIfRequested()) return false;
  savePosition();
  refreshClock();
  if (endIfTwin()) return false;
  followForeground();
  return true;
}

bool Housekeeping::endIfRequested() {
  if (!host_.closeRequested()) return false;
  if (!host_.closeEditorIfOpen()) {
    host_.cancelClose(); // the user's text is still only in the editor
    return false;
  }
  host_.endProgramAtOnce();
  return true;
}

void Housekeeping::savePosition() {
  if (!host_.isNormalState()) return;
  const QPoint now = host_.windowPosTwips();
  if (now != host_.savedPosTwips()) host_.savePosTwips(now);
}

void Housekeeping::refreshClock() {
  const QString text = clock_();
  if (text == lastClockText_) return;
  lastClockText_ = text;
  host_.setCaption(mainWindowCaption(text));
}

bool Housekeeping::endIfTwin() {
  // Two copies started together may both have passed the start-up check;
  // whichever looks first while they carry the same caption ends itself.
  if (!yieldsToTwin(host_)) return false;
  host_.endProgramAtOnce();
  return true;
}

void Housekeeping::followForeground() {
  lastForeground_ = host_.activeWindow();
  host_.setEdgeWatching(!host_.isOwnWindow(lastForeground_) || host_.isMinimized());
}
