#include "dialing/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

qint64 QtDialClock::tickCount() {
  static QElapsedTimer sinceStart = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return sinceStart.elapsed();
}

void QtDialClock::processEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Without a short sleep the wait would spin a core for its whole length;
  // a millisecond keeps the windows as lively as the user can tell.
  QThread::msleep(1);
}

void waitProcessingEvents(DialClock &clock, int milliseconds, const std::function<bool()> &stopEarly) {
  const qint64 start = clock.tickCount();
  for (;;) {
    clock.processEvents();
    if (stopEarly && stopEarly()) return;
    const qint64 now = clock.tickCount();
    if (now > start + milliseconds || now < start) return;
  }
}

void Pause(DialClock &clock, int milliseconds) { waitProcessingEvents(clock, milliseconds); }
