// The entry the Dial buttons call, with its real message box.

#include "dialing/dial_number.h"
#include "dialing/dialing_window.h"
#include "modem_rig.h"
#include "platform/desktop/alert_sound.h"
#include "store/session.h"
#include "ui/caption_clock.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Uses the ModemRig fixture as it is: its SetUp points every COM number nowhere, so only a port
// given a fake modem answers.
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
  // The message box is modal, so the dial below blocks inside the box's event loop. A zero-delay
  // timer is how the test reads the box and tries a second dial while the first is still waiting
  // on it.
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = int(box->buttons().size());
    // A dial started while the first dial's message is still open is expected to return false
    // rather than dial.
    secondDial = dialNumber(session, "1", &mainWindow);
    // The message ends the dial: the user's click reaches it.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // If the simulated click did not close the box, clicking Ok directly lets the outer dialNumber
    // return, so the test fails instead of hanging.
    if (box->isVisible()) {
      ADD_FAILURE() << "the message box took no click";
      box->button(QMessageBox::Ok)->click();
    }
  });
  // Read before the dial so that exactly one alert sound for the failed dial can be checked.
  const int alertsBefore = alertSoundCount();
  EXPECT_FALSE(dialNumber(session, "(234) 234 2345", &mainWindow));
  EXPECT_EQ(title, ProgramTitle);
  EXPECT_EQ(text, " Can't find a modem! ");
  EXPECT_EQ(buttons, 1);
  EXPECT_FALSE(secondDial);
  EXPECT_EQ(alertSoundCount(), alertsBefore + 1);
}

TEST_F(DialNumberEntry, DialsShowsTheDialingWindowAndHangsUpWhenTheUserClosesIt) {
  startModem(2, "OK");
  Session session;
  session.folders.privateData = privateData() + "/";
  session.settings.ModemPort = 2;
  QWidget mainWindow;
  mainWindow.show();

  QString shown;
  QTimer closer;
  // Polls every 20 ms because the dialing window appears only after the modem has answered. It
  // reads the label and then closes the window, as a user would.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto *form = qobject_cast<DialingWindow *>(QApplication::activeModalWidget())) {
      shown = form->findChild<QLabel *>("Label1")->text();
      form->close();
    }
  });
  closer.start(20);
  // The brackets, spaces and dash are dropped, so "(234) 234-2345" is dialled as 2342342345.
  EXPECT_TRUE(dialNumber(session, "(234) 234-2345", &mainWindow));
  EXPECT_EQ(shown, "Dialing.....2342342345");
  EXPECT_EQ(received(2), "ATV1Q0Z0\r\nATDT2342342345;\r\nATDT2342342345;\r\nATH\r");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
