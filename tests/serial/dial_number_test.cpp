// The entry the Dial buttons call, with its real message box.

#include "dialing/alert_sound.h"
#include "dialing/dial_number.h"
#include "modem_rig.h"
#include "startup/caption_clock.h"
#include "store/session.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class DialNumberEntry : public ModemRig {};

TEST_F(DialNumberEntry, NoModemIsToldInAMessageBoxAndASecondDialIsRefused) {
  Session session;
  session.folders.privateData = privateData() + "/";
  session.settings.ModemPort = 0;
  QWidget mainWindow;
  mainWindow.show();

  QString title, text;
  int buttons = 0;
  bool secondDial = true;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = int(box->buttons().size());
    secondDial = DialNumber(session, "1", &mainWindow);
    box->button(QMessageBox::Ok)->click();
  });
  const int alertsBefore = alertSoundCount();
  EXPECT_FALSE(DialNumber(session, "(234) 234 2345", &mainWindow));
  EXPECT_EQ(title, ProgramTitle);
  EXPECT_EQ(text, " Can't find a modem! ");
  EXPECT_EQ(buttons, 1);
  EXPECT_FALSE(secondDial);
  EXPECT_EQ(alertSoundCount(), alertsBefore + 1);
}

} // namespace
