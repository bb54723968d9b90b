/*
 * Dials one number for the Dial buttons and writes the attempt to the call log. dialNumber builds
 * a CallRecord and then takes one of two roads. With a phone chosen by `phoneSystem`, it logs an
 * unfinished line, hands the dial over and settles the record. Otherwise it runs runDialSequence
 * over a Linux serial port, with WidgetDialUser as its window and sound side, and maps the
 * DialOutcome to a CallOutcome for the log. WidgetDialUser carries back how long the dialing
 * window stood and whether the user closed it.
 */
#include "dialing/dial_number.h"

#include "calls/call_recorder.h"
#include "dialing/dial_sequence.h"
#include "dialing/dialing_window.h"
#include "dialing/international_prefix.h"
#include "dialing/number_to_dial.h"
#include "platform/desktop/alert_sound.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/linux_serial_port.h"
#include "store/session.h"
#include "ui/busy_input_block.h"
#include "ui/caption_clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// Holds references to the clock and to the caller's busy block, so it must not outlive the locals
// of dialNumber that made it.
class WidgetDialUser : public DialUser {
public:
  WidgetDialUser(DialClock &clock, int captionHeight, QWidget *mainWindow, std::optional<BusyInputBlock> &busy,
                 const QString &calleeName, const QString &calleeNumber)
      : clock_(clock), captionHeight_(captionHeight), mainWindow_(mainWindow), busy_(busy), calleeName_(calleeName),
        calleeNumber_(calleeNumber) {}

  void alert() override { playAsteriskSound(); }

  // The message ends the dial, and the user must be able to answer it.
  void message(const QString &text) override {
    // Resetting the shared optional drops the busy block so the message box can take input; a
    // second reset later in dialNumber then does nothing.
    busy_.reset();
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok, mainWindow_);
    box.exec();
  }

  void showDialingWindow(const QString &number) override {
    QElapsedTimer standing;
    standing.start();
    {
      // The inner scope destroys the window before the main window is repainted, so its area is
      // drawn without it.
      DialingWindow form(number, clock_, captionHeight_, mainWindow_);
      form.setCallee(calleeName_, calleeNumber_);
      form.run();
      closedByUser = form.userClosed();
    }
    windowMs = int(standing.elapsed());
    if (mainWindow_) mainWindow_->repaint();
  }

  // How long the dialing window stood, and whether the user closed it.
  int windowMs = 0;
  bool closedByUser = false;

private:
  DialClock &clock_;
  int captionHeight_;
  // Turns null if the main window is deleted while events run during the dial, which the repaint
  // check relies on.
  QPointer<QWidget> mainWindow_;
  std::optional<BusyInputBlock> &busy_;
  QString calleeName_, calleeNumber_;
};

// Both lost cases fall to ModemLost; Refused is never passed here, since dialNumber does not log a
// refused dial.
CallOutcome callOutcome(DialOutcome outcome) {
  switch (outcome) {
  case DialOutcome::Dialled: return CallOutcome::Dialled;
  case DialOutcome::NoModem: return CallOutcome::NoModem;
  case DialOutcome::ModemEngaged: return CallOutcome::ModemEngaged;
  default: return CallOutcome::ModemLost;
  }
}

} // namespace

bool dialNumber(Session &session, const QString &number, QWidget *mainWindow, const CallOrigin &origin,
                PhoneSystemRoad *phoneSystem) {
  // A second dial started from events during the first returns here with nothing logged.
  if (dialUnderWay()) return false;
  const QString dialled =
      numberToDial(number, QString::fromStdString(internationalPrefix(session.folders.privateData)));
  CallRecord record;
  record.started = QDateTime::currentDateTime();
  record.number = dialled;
  record.storedNumber = number.trimmed();
  record.origin = origin;
  // DataLocation 1 gives "common"; any other value gives "private".
  if (record.fromContact() && record.origin.dataSet.isEmpty())
    record.origin.dataSet = session.settings.DataLocation == 1 ? QStringLiteral("common") : QStringLiteral("private");
  const std::optional<QString> phone =
      phoneSystem ? phoneSystem->chosenPhone(session.folders.privateData) : std::nullopt;
  if (phone) {
    // Written before anything goes to the phone system, so that a program
    // ended in the middle of the dial leaves a line saying so.
    CallRecord unfinished = record;
    unfinished.outcome = CallOutcome::PhoneUnfinished;
    unfinished.device = *phone;
    recordCall(session.folders.privateData, unfinished);
    const bool through = phoneSystem->dial(session, number, dialled, mainWindow, record);
    settleCall(session.folders.privateData, record);
    return through;
  }
  platform::LinuxSerialPort port(session.folders.privateData);
  QtDialClock clock;
  // One block over the whole dial keeps the busy pointer up between its
  // waits, each of which would otherwise set and restore it.
  std::optional<BusyInputBlock> busy(std::in_place);
  WidgetDialUser user(clock, session.captionHeight, mainWindow, busy, record.fromContact() ? origin.name : QString(),
                      number);
  // The COM number tried or used lands in record.com, 0 when auto-find found no modem.
  const DialOutcome outcome = runDialSequence(port, clock, user, session.settings.ModemPort, dialled, &record.com);
  busy.reset();
  if (outcome != DialOutcome::Refused) {
    record.outcome = callOutcome(outcome);
    record.durationMs = user.windowMs;
    record.closedByUser = user.closedByUser;
    // Only a real COM number gets a device path.
    if (record.com > 0) record.device = platform::comDevicePath(record.com, session.folders.privateData);
    recordCall(session.folders.privateData, record);
  }
  // LostBeforeHangUp counts as through because the dialing window was shown before the hang-up
  // failed.
  return outcome == DialOutcome::Dialled || outcome == DialOutcome::LostBeforeHangUp;
}
