#pragma once
// When the main window's housekeeping round runs: at each minute's start,
// for the caption clock, and soon after any event that may change what it
// finds. A message box the window shows holds the round back meanwhile.

#include <QObject>

#include <functional>

class QTimer;

class HousekeepingSchedule : public QObject {
public:
  // `round` runs the round; false when it ended the program.
  HousekeepingSchedule(std::function<bool()> round, QObject *parent);

  // The first round at once, then one at each minute's start.
  void start();
  bool started() const { return started_; }
  // The round now, and the next one at the next minute's start.
  void runRound();
  // Runs the round within `ms` milliseconds, or sooner if it is due sooner.
  void wake(int ms = 0);
  // No more rounds (the program is ending).
  void stop();

  // While a message box is up no round starts: one that waits under the box
  // must not let a second one in. What runs when the box has gone:
  enum class AfterPause {
    HeldRound, // the round the pause held back, at once
    Minute,    // the round at the minute's start it was waiting for
  };
  class Pause {
  public:
    Pause(HousekeepingSchedule &schedule, AfterPause after);
    ~Pause();
    Pause(const Pause &) = delete;
    Pause &operator=(const Pause &) = delete;

  private:
    HousekeepingSchedule &schedule_;
    AfterPause after_;
    bool wasRunning_;
  };

private:
  std::function<bool()> round_;
  QTimer *timer1_ = nullptr; // the minute's round
  QTimer *wake_ = nullptr;   // the round an event asked for
  bool started_ = false;
};
