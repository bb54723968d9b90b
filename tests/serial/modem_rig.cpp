/*
 * Gives the dial tests fake time, a logged port and a fixture that keeps the machine's own serial
 * ports out of the way. SteppingClock advances fake time in fixed steps while still processing
 * real Qt events, so windows and timers react during a dial. ObservedPort forwards each call to
 * the real port and records it with the clock's time. The fixture points every COM number away
 * from real hardware, starts fake modems or port holders on request, and checks that no lock files
 * remain afterwards. `received` polls what a fake modem has captured, because the modem answers
 * from outside the test.
 */
#include "modem_rig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <QCoreApplication>

// ended_ is cleared first so an endWait from an earlier wait cannot cut this one short. For
// example, with now 1000, step 50 and wait(120), the clock ticks to 1050, 1100 and 1150, then
// stops; it overshoots by less than one step.
void SteppingClock::wait(int milliseconds) {
  ended_ = false;
  const qint64 until = now_ + milliseconds;
  while (now_ < until && !ended_) {
    now_ += step_;
    if (onTick) onTick(now_);
    QCoreApplication::processEvents();
    // At least a real millisecond per look: a fake modem on a busy machine
    // then has as long to answer as it would against the real clock.
    QThread::usleep(1000);
  }
}

platform::SerialOpenResult ObservedPort::open(int com) {
  notes.push_back({clock_.tickCount(), QStringLiteral("open %1").arg(com), {}});
  return real_.open(com);
}

void ObservedPort::close() {
  notes.push_back({clock_.tickCount(), QStringLiteral("close"), {}});
  real_.close();
}

// Reading into a local keeps only this call's bytes in the note, while `into` is still appended to
// as the caller expects.
bool ObservedPort::readWaiting(QByteArray &into, int limit) {
  QByteArray got;
  const bool ok = real_.readWaiting(got, limit);
  notes.push_back({clock_.tickCount(), QStringLiteral("read"), got});
  into += got;
  return ok;
}

qint64 ObservedPort::writeNow(const QByteArray &bytes) {
  const qint64 taken = real_.writeNow(bytes);
  // Only the bytes the port took are noted; a failed write of -1 is noted with no bytes.
  notes.push_back({clock_.tickCount(), QStringLiteral("write"), bytes.left(std::max<qint64>(taken, 0))});
  return taken;
}

void ModemRig::SetUp() {
  ASSERT_TRUE(data_.isValid() && locks_.isValid());
  resetPorts();
}

void ModemRig::TearDown() {
  // The helpers are stopped first so they release their locks before the lock folder is checked.
  ports_.stopAll();
  EXPECT_TRUE(QDir(lockFolder()).isEmpty()) << "lock files left behind";
}

void ModemRig::resetPorts() {
  // Real serial hardware on this machine stays out of every test.
  ASSERT_TRUE(ports_.pointAllNowhere());
}

void ModemRig::startModem(int com, const QString &answer, const QStringList &extra) {
  EXPECT_TRUE(ports_.startModem(com, answer, extra)) << "no fake modem on COM" << com;
}

void ModemRig::holdPort(int com, const QString &how) {
  EXPECT_TRUE(ports_.holdPort(com, how, lockFolder())) << "nobody holds COM" << com;
}

QByteArray ModemRig::receivedSoFar(int com) const { return ports_.received(com); }

QByteArray ModemRig::received(int com, const QByteArray &tail) const {
  QElapsedTimer waited;
  waited.start();
  QByteArray got = receivedSoFar(com);
  // Polls every 5 ms for up to 3 real seconds. Without the tail it returns what arrived, so the
  // caller's expectation shows the partial data.
  while (!got.endsWith(tail) && waited.elapsed() < 3000) {
    QThread::msleep(5);
    got = receivedSoFar(com);
  }
  return got;
}
