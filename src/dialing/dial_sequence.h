#pragma once
// What the modem sees when the user dials: find the modem, send the dial
// command, let the dialing window stand, hang up. Plain logic over a serial
// port, a clock and the user-facing parts, so it runs without a display.

#include "dialing/pause.h"
#include "platform/serial/serial_port.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

inline const QByteArray kModemInit = QByteArrayLiteral("ATV1Q0Z0\r\n");
inline const QByteArray kHangUp = QByteArrayLiteral("ATH\r");
inline const QByteArray kModemReady = QByteArrayLiteral("OK"); // exact case
constexpr int kInitReplyWaitMs = 350;
constexpr int kDialingWindowMs = 15000;
// A port that will not take a command within this time is given up, as one
// whose modem does not answer is.
constexpr int kWriteWaitMs = kInitReplyWaitMs;
// The reply is read this often during the wait for it, so that a modem that
// says more than the port holds before its "OK" is still heard.
constexpr int kReplyReadEveryMs = 25;
// The most read from a port at one time; a port that floods the line is not
// read further until the next look.
constexpr int kReplyReadLimit = 16384;

// In English; shown through translation.
inline const QString kModemEngagedText = QStringLiteral(QT_TRANSLATE_NOOP("DialSequence", " The modem is engaged! "));
inline const QString kNoModemText = QStringLiteral(QT_TRANSLATE_NOOP("DialSequence", " Can't find a modem! "));
// A port that fails once the modem has been chosen (a USB modem pulled out).
inline const QString kModemLostWhileDiallingText =
    QStringLiteral(QT_TRANSLATE_NOOP("DialSequence", " The modem stopped answering while dialling! "));
inline const QString kModemLostBeforeHangUpText =
    QStringLiteral(QT_TRANSLATE_NOOP("DialSequence", " The modem stopped answering before it could hang up! "));

// "ATDT", the number, ";", CR LF. The ";" returns the modem to command mode
// after dialling, so the call goes on through the handset.
QByteArray dialCommand(const QString &dialableNumber);

// Looks for "OK" in a reply read piece by piece, keeping only the tail that
// may begin one, so a long reply costs no memory.
class ModemReply {
public:
  void add(const QByteArray &piece);
  bool saysReady() const { return ready_; }

private:
  QByteArray tail_;
  bool ready_ = false;
};

// The windows and sounds the dial shows the user.
class DialUser {
public:
  virtual ~DialUser() = default;
  virtual void alert() = 0;
  // A message box with an OK button only, titled with the program's title.
  virtual void message(const QString &text) = 0;
  // Shows the dialing window for `number` modally and returns when it has
  // closed (after kDialingWindowMs at most).
  virtual void showDialingWindow(const QString &number) = 0;
};

enum class DialOutcome {
  Dialled,           // dial command sent, window shown, hung up
  ModemEngaged,      // no modem answered and a tried port was in use
  NoModem,           // no modem answered and no tried port was in use
  LostWhileDialling, // the chosen port failed while the dial command was written
  LostBeforeHangUp,  // the chosen port failed at the hang-up
  Refused,           // another dial was still under way
};

// COM ports tried for a ModemPort setting: 0 (or a value no port has) means
// COM1 to COM16 in order, n the one port COMn.
struct PortRange {
  int first = 1;
  int last = 16;
  bool fixed() const { return first == last; }
};
PortRange portsToTry(std::int16_t modemPort);

// Runs one dial of `number`, which is reduced to its dialable characters
// first. Leaves the port closed whatever happens. Only one dial runs at a
// time: a call made while another is under way (from the events processed
// during its waits) returns Refused at once and touches nothing.
// `modemCom`, when given, receives the COM number dialled on (or the fixed
// port that failed; 0 when auto-find found none).
DialOutcome runDialSequence(platform::SerialPort &port, DialClock &clock, DialUser &user, std::int16_t modemPort,
                            const QString &number, int *modemCom = nullptr);

bool dialUnderWay();

// Marks a dial by another road (the phone system) as under way for as long
// as it lives, so that the one-dial-at-a-time rule holds across roads.
class DialUnderWayMark {
public:
  DialUnderWayMark();
  ~DialUnderWayMark();
  DialUnderWayMark(const DialUnderWayMark &) = delete;
  DialUnderWayMark &operator=(const DialUnderWayMark &) = delete;
};
