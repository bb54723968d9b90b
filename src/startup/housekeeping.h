#pragma once
// The main window's one-second housekeeping tick: ending on request, saving
// the window's place, the caption clock, ending a twin copy, and deciding
// whether the screen-edge button should watch the pointer.

#include "platform/window_system.h"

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
  virtual platform::WindowId activeWindow() = 0;
  virtual bool isOwnWindow(platform::WindowId window) const = 0;
  virtual void setEdgeWatching(bool on) = 0;
};

class Housekeeping {
public:
  using Clock = std::function<QString()>; // the current caption clock text
  Housekeeping(HousekeepingHost &host, Clock clock);

  void tick();
  platform::WindowId lastForegroundWindow() const { return lastForeground_; }
  void setLastForegroundWindow(platform::WindowId w) { lastForeground_ = w; }

private:
  HousekeepingHost &host_;
  Clock clock_;
  int ticks_ = 0;
  QString lastClockText_;
  platform::WindowId lastForeground_ = 0;
};
