#include "modem_rig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <QCoreApplication>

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

bool ObservedPort::readWaiting(QByteArray &into, int limit) {
  QByteArray got;
  const bool ok = real_.readWaiting(got, limit);
  notes.push_back({clock_.tickCount(), QStringLiteral("read"), got});
  into += got;
  return ok;
}

qint64 ObservedPort::writeNow(const QByteArray &bytes) {
  const qint64 taken = real_.writeNow(bytes);
  notes.push_back({clock_.tickCount(), QStringLiteral("write"), bytes.left(std::max<qint64>(taken, 0))});
  return taken;
}

void ModemRig::SetUp() {
  ASSERT_TRUE(data_.isValid() && locks_.isValid());
  resetPorts();
}

void ModemRig::TearDown() {
  stopHelpers();
  EXPECT_TRUE(QDir(lockFolder()).isEmpty()) << "lock files left behind";
}

void ModemRig::stopHelpers() {
  for (auto &[com, p] : processes_) {
    p->closeWriteChannel();
    if (!p->waitForFinished(2000)) p->kill();
    p->waitForFinished(2000);
  }
  processes_.clear();
}

void ModemRig::resetPorts() {
  stopHelpers();
  // Real serial hardware on this machine stays out of every test.
  QDir(privateData()).mkdir(QStringLiteral("ports"));
  for (int com = 1; com <= 16; ++com) {
    const QString link = privateData() + QStringLiteral("/ports/com%1").arg(com);
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(privateData() + QStringLiteral("/absent/com%1").arg(com), link));
  }
}

QProcess *ModemRig::startHelper(int com, const QString &program, const QStringList &args) {
  QFile::remove(privateData() + QStringLiteral("/ports/com%1").arg(com));
  auto p = std::make_unique<QProcess>();
  p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p->start(program, args);
  EXPECT_TRUE(p->waitForStarted(5000));
  EXPECT_TRUE(p->waitForReadyRead(5000));
  EXPECT_TRUE(p->readLine().startsWith("ready"));
  QProcess *raw = p.get();
  processes_[com] = std::move(p);
  return raw;
}

void ModemRig::startModem(int com, const QString &answer, const QStringList &extra) {
  startHelper(com, QStringLiteral(FAKE_MODEM),
              QStringList{privateData(), QString::number(com), privateData() + QStringLiteral("/modem%1.bin").arg(com),
                          answer} +
                  extra);
}

void ModemRig::holdPort(int com, const QString &how) {
  startHelper(com, QStringLiteral(PORT_HOLDER), {privateData(), QString::number(com), how, lockFolder()});
}

QByteArray ModemRig::receivedSoFar(int com) const {
  QFile f(privateData() + QStringLiteral("/modem%1.bin").arg(com));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ModemRig::received(int com, const QByteArray &tail) const {
  QElapsedTimer waited;
  waited.start();
  QByteArray got = receivedSoFar(com);
  while (!got.endsWith(tail) && waited.elapsed() < 3000) {
    QThread::msleep(5);
    got = receivedSoFar(com);
  }
  return got;
}
