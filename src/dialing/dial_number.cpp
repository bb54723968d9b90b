#include "dialing/dial_number.h"

#include "dialing/alert_sound.h"
#include "dialing/dial_sequence.h"
#include "dialing/phone_form.h"
#include "platform/linux_serial_port.h"
#include "startup/caption_clock.h"
#include "store/session.h"
#include "ui/busy_input_block.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

class WidgetDialUser : public DialUser {
public:
  WidgetDialUser(DialClock &clock, int captionHeight, QWidget *mainWindow, std::optional<BusyInputBlock> &busy)
      : clock_(clock), captionHeight_(captionHeight), mainWindow_(mainWindow), busy_(busy) {}

  void alert() override { PlayAsteriskSound(); }

  // The message ends the dial, and the user must be able to answer it.
  void message(const QString &text) override {
    busy_.reset();
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok, mainWindow_);
    box.exec();
  }

  void showDialingWindow(const QString &number) override {
    {
      PhoneForm form(number, clock_, captionHeight_, mainWindow_);
      form.run();
    }
    if (mainWindow_) mainWindow_->repaint();
  }

private:
  DialClock &clock_;
  int captionHeight_;
  QPointer<QWidget> mainWindow_;
  std::optional<BusyInputBlock> &busy_;
};

} // namespace

bool DialNumber(Session &session, const QString &number, QWidget *mainWindow) {
  if (dialUnderWay()) return false;
  platform::LinuxSerialPort port(session.folders.privateData);
  QtDialClock clock;
  // One block over the whole dial keeps the busy pointer up between its
  // waits, each of which would otherwise set and restore it.
  std::optional<BusyInputBlock> busy(std::in_place);
  WidgetDialUser user(clock, session.captionHeight, mainWindow, busy);
  const DialOutcome outcome = runDialSequence(port, clock, user, session.settings.ModemPort, number);
  return outcome == DialOutcome::Dialled || outcome == DialOutcome::LostBeforeHangUp;
}
