#include "dialing/dial_sequence.h"

#include "dialing/number_filter.h"

using platform::SerialOpenResult;
using platform::SerialPort;

namespace {

bool underWay = false;

class UnderWay {
public:
  UnderWay() { underWay = true; }
  ~UnderWay() { underWay = false; }
  UnderWay(const UnderWay &) = delete;
  UnderWay &operator=(const UnderWay &) = delete;
};

enum class Attempt { Modem, NoModem, InUse };

// One port: open it, send the initialisation and look for "OK" in what came
// back. A fixed port counts as the modem whatever it answered.
Attempt tryPort(SerialPort &port, DialClock &clock, int comNumber, bool fixedPort) {
  switch (port.open(comNumber)) {
  case SerialOpenResult::InUse: return Attempt::InUse;
  case SerialOpenResult::Unusable: return Attempt::NoModem;
  case SerialOpenResult::Opened: break;
  }
  if (!port.discardInput() || !port.write(kModemInit)) return Attempt::NoModem;
  Pause(clock, kInitReplyWaitMs);
  const int waiting = port.bytesWaiting();
  if (waiting < 0) return Attempt::NoModem;
  QByteArray reply;
  if (waiting > 0 && !port.readWaiting(reply, kReplyReadLimit)) return Attempt::NoModem;
  if (reply.contains(kModemReady) || fixedPort) return Attempt::Modem;
  return Attempt::NoModem;
}

} // namespace

QByteArray dialCommand(const QString &dialableNumber) {
  return QByteArrayLiteral("ATDT") + dialableNumber.toLatin1() + QByteArrayLiteral(";\r\n");
}

PortRange portsToTry(std::int16_t modemPort) {
  if (modemPort >= 1 && modemPort <= 16) return {modemPort, modemPort};
  return {1, 16};
}

bool dialUnderWay() { return underWay; }

DialOutcome runDialSequence(SerialPort &port, DialClock &clock, DialUser &user, std::int16_t modemPort,
                            const QString &number) {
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
  if (modem == 0) {
    port.close(); // let other programs have the last port tried at once
    user.alert();
    user.message(inUse ? kModemEngagedText : kNoModemText);
    return inUse ? DialOutcome::ModemEngaged : DialOutcome::NoModem;
  }

  const QByteArray command = dialCommand(dialable);
  if (!port.write(command) || !port.write(command)) {
    port.close();
    user.alert();
    user.message(kModemLostWhileDiallingText);
    return DialOutcome::LostWhileDialling;
  }
  user.showDialingWindow(dialable);
  const bool hungUp = port.write(kHangUp);
  port.close();
  if (!hungUp) {
    user.alert();
    user.message(kModemLostBeforeHangUpText);
    return DialOutcome::LostBeforeHangUp;
  }
  return DialOutcome::Dialled;
}
