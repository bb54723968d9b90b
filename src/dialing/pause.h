#pragma once
// The waits of a dial. They run the program's events on a local event loop,
// so the windows repaint and the timers go on, while the user's input is
// kept away from every window (ui/busy_input_block.h): nothing can start a
// second dial, open an editor or close the program in the middle of one.

#include <QtGlobal>

class QEventLoop;

// The tick count the waits are measured on, and the wait itself. The program
// uses QtDialClock; tests give a clock of their own so that a 15-second wait
// takes no time.
class DialClock {
public:
  virtual ~DialClock() = default;
  // Milliseconds from an arbitrary start; never runs backwards.
  virtual qint64 tickCount() = 0;
  // Runs the program's events (no user input) for `milliseconds`, or until
  // endWait is called from one of them.
  virtual void wait(int milliseconds) = 0;
  // Ends the wait under way, if any.
  virtual void endWait() = 0;
};

// A monotonic clock; each wait is a local event loop that a timer ends.
class QtDialClock : public DialClock {
public:
  qint64 tickCount() override;
  void wait(int milliseconds) override;
  void endWait() override;

private:
  QEventLoop *loop_ = nullptr;
};

// Waits `milliseconds` while the windows stay alive.
void Pause(DialClock &clock, int milliseconds);
