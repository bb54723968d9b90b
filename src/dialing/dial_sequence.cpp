#include "dialing/dial_sequence.h"

#include "ui/number_filter.h"

#include <QCoreApplication>

#include <algorithm>

using platform::SerialOpenResult;
using platform::SerialPort;

namespace {

// A message of the sequence in the user's language.
QString shown(const QString &english) {
  return QCoreApplication::translate("DialSequence", english.toUtf8().constData());
}

bool underWay = false;

class UnderWay {
public:
  UnderWay() { underWay = true; }
  ~UnderWay() { underWay = false; }
  UnderWay(const UnderWay &) = delete;
  UnderWay &operator=(const UnderWay &) = delete;
};

enum class Attempt { Modem, NoModem, InUse };

// Writes all of `bytes`, letting the program's events run while the port's
// output is full. False when the port failed or did not take them in time.
bool send(SerialPort &port, DialClock &clock, const QByteArray &bytes) {
  constexpr int kOfferAgainMs = 10;
  const qint64 start = clock.tickCount();
  QByteArray rest = bytes;
  for (;;) {
    const qint64 taken = port.writeNow(rest);
    if (taken < 0) return false;
    rest.remove(0, taken);
    if (rest.isEmpty()) return true;
    const qint64 waited = clock.tickCount() - start;
    if (waited >= kWriteWaitMs) return false;
    clock.wait(int(std::min<qint64>(kOfferAgainMs, kWriteWaitMs - waited)));
  }
}

// Reads what waits at the port now into `reply`. False when the port failed.
bool readReply(SerialPort &port, ModemReply &reply) {
  const int waiting = port.bytesWaiting();
  if (waiting <= 0) return waiting == 0;
  QByteArray piece;
  if (!port.readWaiting(piece, kReplyReadLimit)) return false;
  reply.add(piece);
  return true;
}

// The pause after the initialisation, reading the reply as it comes.
bool awaitReply(SerialPort &port, DialClock &clock, ModemReply &reply) {
  const qint64 start = clock.tickCount();
  for (qint64 waited = 0; waited < kInitReplyWaitMs; waited = clock.tickCount() - start) {
    Pause(clock, int(std::min<qint64>(kReplyReadEveryMs, kInitReplyWaitMs - waited)));
    if (!readReply(port, reply)) return false;
  }
  return true;
}

// One port: open it, send the initialisation and look for "OK" in what came
// back. A fixed port counts as the modem whatever it answered.
Attempt tryPort(SerialPort &port, DialClock &clock, int comNumber, bool fixedPort) {
  switch (port.open(comNumber)) {
  case SerialOpenResult::InUse: return Attempt::InUse;
  case SerialOpenResult::Unusable: return Attempt::NoModem;
  case SerialOpenResult::Opened: break;
  }
  if (!port.discardInput() || !send(port, clock, kModemInit)) return Attempt::NoModem;
  ModemReply reply;
  if (!awaitReply(port, clock, reply)) return Attempt::NoModem;
  if (reply.saysReady() || fixedPort) return Attempt::Modem;
  return Attempt::NoModem;
}

} // namespace

void ModemReply::add(const QByteArray &piece) {
  if (ready_) return;
  tail_ += piece;
  ready_ = tail_.contains(kModemReady);
  tail_ = tail_.right(kModemReady.size() - 1);
}

QByteArray dialCommand(const QString &dialableNumber) {
  return QByteArrayLiteral("ATDT") + dialableNumber.toLatin1() + QByteArrayLiteral(";\r\n");
}

PortRange portsToTry(std::int16_t modemPort) {
  if (modemPort >= 1 && modemPort <= 16) return {modemPort, modemPort};
  return {1, 16};
}

bool dialUnderWay() { return underWay; }

DialUnderWayMark::DialUnderWayMark() { underWay = true; }
DialUnderWayMark::~DialUnderWayMark() { underWay = false; }

DialOutcome runDialSequence(SerialPort &port, DialClock &clock, DialUser &user, std::int16_t modemPort,
                            const QString &number, int *modemCom) {
  if (underWay) return DialOutcome::Refused;
  const UnderWay guard;
  const QString dialable = dialableCharacters(number);
  const PortRange range = portsToTry(modemPort);

  bool inUse = false;
  int modem = 0;
  for (int com = range.first; com <= range.last && modem == 0; ++com) {
    switch (tryPort(port, clock, com, range.fixed())) {
    case Attempt::Modem: modem = com; break;
    case Attempt::InUse: inUse = true; break;
    case Attempt::NoModem: break;
    }
  }
  if (modemCom) *modemCom = modem != 0 ? modem : range.fixed() ? range.first : 0;
  if (modem == 0) {
    port.close(); // let other programs have the last port tried at once
    user.alert();
    user.message(shown(inUse ? kModemEngagedText : kNoModemText));
    return inUse ? DialOutcome::ModemEngaged : DialOutcome::NoModem;
  }

  const QByteArray command = dialCommand(dialable);
  if (!send(port, clock, command) || !send(port, clock, command)) {
    port.close();
    user.alert();
    user.message(shown(kModemLostWhileDiallingText));
    return DialOutcome::LostWhileDialling;
  }
  user.showDialingWindow(dialable);
  const bool hungUp = send(port, clock, kHangUp);
  port.close();
  if (!hungUp) {
    user.alert();
    user.message(shown(kModemLostBeforeHangUpText));
    return DialOutcome::LostBeforeHangUp;
  }
  return DialOutcome::Dialled;
}
