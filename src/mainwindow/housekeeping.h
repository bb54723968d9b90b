#pragma once
// The main window's housekeeping: ending on request, saving the window's
// place, the caption clock, ending a twin copy, and deciding whether the
// screen-edge button should watch the pointer. Once a one-second tick; the
// window now runs the same round on the events that change its answers.

#include "platform/x11/window_system.h"

#include <QPoint>
#include <QString>

#include <functional>

// What the tick needs of the main window and the rest of the program.
class HousekeepingHost {
public:
  virtual ~HousekeepingHost() = default;
  virtual bool closeRequested() const = 0;
  // The editor saves as it closes. False when it stays open because its
  // save failed (a full disk): the program must not end under it.
  virtual bool closeEditorIfOpen() = 0;
  // The close request is dropped: the program goes on as before it came.
  virtual void cancelClose() = 0;
  virtual void endProgramAtOnce() = 0;
  virtual bool isNormalState() const = 0; // shown, neither minimised nor maximised
  virtual bool isMinimized() const = 0;
  virtual QPoint windowPosTwips() const = 0; // left, top
  virtual QPoint savedPosTwips() const = 0;
  virtual void savePosTwips(QPoint leftTop) = 0;
  virtual QString caption() const = 0;
  virtual void setCaption(const QString &caption) = 0;
  // A window of another program (ours are left out) with exactly this caption, or 0.
  virtual platform::WindowId findOtherWindowByCaption(const QString &caption) = 0;
  // The same, asked of the window system itself after every caption change
  // this copy made has reached it (the look above may answer from a view
  // that lags behind).
  virtual platform::WindowId findOtherWindowByCaptionNow(const QString &caption) = 0;
  virtual platform::WindowId activeWindow() = 0;
  virtual bool isOwnWindow(platform::WindowId window) const = 0;
  virtual void setEdgeWatching(bool on) = 0;
};

// The second-copy check: true when another window carries this copy's
// caption and this copy must end. Of two copies with one caption that check
// at the same time, at most one ends: each marks its own caption before it
// looks again, so a copy that finds its twin has not been found by it.
bool yieldsToTwin(HousekeepingHost &host);

class Housekeeping {
public:
  using Clock = std::function<QString()>; // the current caption clock text
  Housekeeping(HousekeepingHost &host, Clock clock);

  // The once-a-second round as the timer ran it.
  void tick();
  // The same round run when an event calls for it and at each minute's
  // start: the clock is looked at every time. False when it ended the program.
  bool round();

  // The round's steps one by one, for a caller that runs each when an event
  // says its answer may have changed rather than every second. The two that
  // can end the program say so.
  bool endIfRequested();
  void savePosition();
  void refreshClock(); // the caption clock, written when its text changed
  bool endIfTwin();
  void followForeground(); // and decides whether the edge button watches

  platform::WindowId lastForegroundWindow() const { return lastForeground_; }
  void setLastForegroundWindow(platform::WindowId w) { lastForeground_ = w; }

private:
  HousekeepingHost &host_;
  Clock clock_;
  int ticks_ = 0;
  QString lastClockText_;
  platform::WindowId lastForeground_ = 0;
};
