#include "dialing/pause.h"

#include "ui/busy_input_block.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <utility>

qint64 QtDialClock::tickCount() {
  static QElapsedTimer sinceStart = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return sinceStart.elapsed();
}

void QtDialClock::wait(int milliseconds) {
  // Input is dropped rather than excluded from the loop: excluded input would
  // be delivered after the dial, and a click made during it would then still
  // open what the user clicked.
  const BusyInputBlock block;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QEventLoop *outer = std::exchange(loop_, &loop);
  timer.start(std::max(milliseconds, 0));
  loop.exec();
  loop_ = outer;
}

void QtDialClock::endWait() {
  if (loop_) loop_->quit();
}

void Pause(DialClock &clock, int milliseconds) { clock.wait(milliseconds); }
