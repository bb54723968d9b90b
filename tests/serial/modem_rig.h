#pragma once
// A private data folder whose sixteen COM numbers point nowhere, into which
// tests link fake modems and ports held by other programs, plus the
// observers a dial test needs: a user that records what it was shown, a
// clock the test controls, and a port that timestamps what passes through.

#include "dialing/dial_sequence.h"
#include "platform/serial/linux_serial_port.h"
#include "support/fake_serial_ports.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

class RecordingUser : public DialUser {
public:
  void alert() override { events.push_back(QStringLiteral("alert")); }
  void message(const QString &text) override { events.push_back(QStringLiteral("message:") + text); }
  void showDialingWindow(const QString &number) override {
    events.push_back(QStringLiteral("window:") + number);
    if (whileWindowShows) whileWindowShows();
  }
  QStringList events;
  std::function<void()> whileWindowShows;
};

// Fake time: a wait runs rounds of event processing, each moving the time on
// by `step` ms and letting `onTick` act (close a window, ...). A short real
// sleep in each gives the modem processes time to answer.
class SteppingClock : public DialClock {
public:
  explicit SteppingClock(qint64 step = 1) : step_(step) {}
  qint64 tickCount() override { return now_; }
  void wait(int milliseconds) override;
  void endWait() override { ended_ = true; }
  std::function<void(qint64)> onTick;

private:
  qint64 step_;
  qint64 now_ = 1000;
  bool ended_ = false;
};

// The real port, with every operation noted at the clock's time.
class ObservedPort : public platform::SerialPort {
public:
  ObservedPort(platform::SerialPort &real, DialClock &clock) : real_(real), clock_(clock) {}
  struct Note {
    qint64 at;
    QString what; // "open 3", "close", "write", "read"
    QByteArray bytes;
  };
  std::vector<Note> notes;

  platform::SerialOpenResult open(int com) override;
  void close() override;
  bool isOpen() const override { return real_.isOpen(); }
  bool discardInput() override { return real_.discardInput(); }
  int bytesWaiting() override { return real_.bytesWaiting(); }
  bool readWaiting(QByteArray &into, int limit) override;
  qint64 writeNow(const QByteArray &bytes) override;

private:
  platform::SerialPort &real_;
  DialClock &clock_;
};

class ModemRig : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Points all sixteen COM numbers at nothing and ends every helper.
  void resetPorts();
  QString privateData() const { return data_.path(); }
  QString lockFolder() const { return locks_.path(); }

  // Starts a fake modem on COMn answering "OK", "ok", "none" or "garbage".
  void startModem(int com, const QString &answer, const QStringList &extra = {});
  // Starts a program holding COMn by "flock", "exclusive" or "uucp".
  void holdPort(int com, const QString &how);
  // What the modem on COMn has received, once it ends with `tail` (or after
  // a few seconds without it).
  QByteArray received(int com, const QByteArray &tail = kHangUp) const;
  QByteArray receivedSoFar(int com) const;
  QProcess &process(int com) { return ports_.process(com); }

  platform::LinuxSerialPort makePort() const { return platform::LinuxSerialPort(privateData(), lockFolder()); }

private:
  QTemporaryDir data_;
  QTemporaryDir locks_;
  FakeSerialPorts ports_{data_.path(), data_.path()};
};
