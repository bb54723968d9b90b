#include "dialing/dial_number.h"

#include "dialing/alert_sound.h"
#include "dialing/dial_sequence.h"
#include "dialing/phone_form.h"
#include "platform/linux_serial_port.h"
#include "startup/caption_clock.h"
#include "store/session.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

class WidgetDialUser : public DialUser {
public:
  WidgetDialUser(DialClock &clock, int captionHeight, QWidget *mainWindow)
      : clock_(clock), captionHeight_(captionHeight), mainWindow_(mainWindow) {}

  void alert() override { PlayAsteriskSound(); }

  void message(const QString &text) override {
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
};

} // namespace

bool DialNumber(Session &session, const QString &number, QWidget *mainWindow) {
  if (dialUnderWay()) return false;
  platform::LinuxSerialPort port(session.folders.privateData);
  QtDialClock clock;
  WidgetDialUser user(clock, session.captionHeight, mainWindow);
  const DialOutcome outcome = runDialSequence(port, clock, user, session.settings.ModemPort, number);
  return outcome == DialOutcome::Dialled || outcome == DialOutcome::LostBeforeHangUp;
}
