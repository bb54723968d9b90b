#pragma once
// Waits that keep the program's windows alive: pending window events are
// processed throughout, so timers and repaints go on.

#include <QtGlobal>

#include <functional>

// The tick count the waits run on, and the event processing they do while
// waiting. The program uses QtDialClock; tests give a clock of their own so
// that a 15-second wait takes no time.
class DialClock {
public:
  virtual ~DialClock() = default;
  // Milliseconds from an arbitrary start; never runs backwards in the program.
  virtual qint64 tickCount() = 0;
  // Handles the window events that are pending, waiting for one briefly at most.
  virtual void processEvents() = 0;
};

// A monotonic clock with the application's event loop.
class QtDialClock : public DialClock {
public:
  qint64 tickCount() override;
  void processEvents() override;
};

// Processes events until more than `milliseconds` have passed, `stopEarly`
// says so, or the tick count has gone back below its start.
void waitProcessingEvents(DialClock &clock, int milliseconds, const std::function<bool()> &stopEarly = {});

// Waits `milliseconds` while processing window events.
void Pause(DialClock &clock, int milliseconds);
