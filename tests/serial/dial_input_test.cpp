// While a dial runs, the program's windows take no user input: a click made
// during it opens nothing, then or later, and a second Dial changes nothing.

#include "dialing/dial_number.h"
#include "dialing/dialing_window.h"
#include "mainwindow/main_window.h"
#include "modem_rig.h"
#include "store/group_files.h"
#include "support/fake_window_system.h"
#include "ui/modal_registry.h"
#include "ui/mouse_up_button.h"
#include "ui/slot_label.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class DialFromTheWindows : public ModemRig {
protected:
  void open() {
    session.folders.privateData = privateData() + "/";
    session.folders.common = privateData() + "/Data/";
    session.settings.DataLocation = 0;
    session.settings.PrivateColumnGroups = {0, 1, 2};
    session.settings.ModemPort = 0;
    session.settings.AutoMinimize = 1;
    ContactRecord ann;
    ann.main = {0x00FFFFFF, ansi::padded("Ann"), ansi::padded("123"), ansi::padded("")};
    writeContact(session.folders.privateData, 0, 0, ann);
    edit = std::make_unique<MainWindow>(session, windows, pointing, modals);
    edit->selectDataSet();
    edit->setEditorOpener([this] { ++editorsOpened; });
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
  }
  void clickSlot() { QTest::mouseClick(edit->slotLabel(1, 0), Qt::LeftButton, {}, QPoint(10, 5)); }

  Session session;
  FakeWindowSystem windows;
  PointingState pointing;
  ModalRegistry modals;
  std::unique_ptr<MainWindow> edit;
  int editorsOpened = 0;
};

TEST_F(DialFromTheWindows, ClicksDuringADialOpenNothingAndASecondDialChangesNothing) {
  startModem(2, "OK");
  open();
  // The click itself works when no dial runs.
  clickSlot();
  ASSERT_EQ(editorsOpened, 1);
  editorsOpened = 0;

  bool busyPointer = false, shownAfterSecondDial = false, formSeen = false;
  // First event round of the dial: the wait for COM2's reply.
  QTimer::singleShot(0, [&] {
    const QCursor *cursor = QGuiApplication::overrideCursor();
    busyPointer = cursor && cursor->shape() == Qt::WaitCursor;
    clickSlot();
    QTest::keyClick(edit.get(), Qt::Key_F4, Qt::AltModifier);
    // The Dial button's handler itself, as if its release had got through.
    emit edit->findChild<MouseUpButton *>("DialButton")->mouseUp(Qt::LeftButton);
    shownAfterSecondDial = edit->isVisible();
  });
  QTimer closer;
  QElapsedTimer sinceClosed;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto *form = qobject_cast<DialingWindow *>(QApplication::activeModalWidget())) {
      formSeen = true;
      clickSlot();
      form->close();
      sinceClosed.start();
    }
  });
  closer.start(20);
  EXPECT_TRUE(dialNumber(session, "123", edit.get()));
  closer.stop();
  // Closing the window ends its wait (of 15 s otherwise).
  EXPECT_LT(sinceClosed.elapsed(), 10000);
  QTest::qWait(200); // anything kept back would arrive now

  EXPECT_TRUE(formSeen);
  EXPECT_TRUE(busyPointer);
  EXPECT_TRUE(shownAfterSecondDial) << "a refused dial hid the main window";
  EXPECT_EQ(editorsOpened, 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(received(2), "ATV1Q0Z0\r\nATDT123;\r\nATDT123;\r\nATH\r");

  // Input is back: the same click opens the editor again.
  clickSlot();
  EXPECT_EQ(editorsOpened, 1);
}

// The dialing window alone takes input during the dial: its button, and
// Escape, end it at once, while a click on the main window still opens
// nothing.
TEST_F(DialFromTheWindows, TheDialingWindowsButtonAndEscapeGetThroughAndNothingElse) {
  startModem(2, "OK");
  open();
  const std::pair<const char *, std::function<void(DialingWindow *)>> ways[] = {
      {"button", [](DialingWindow *form) { QTest::mouseClick(form->endButton(), Qt::LeftButton); }},
      {"Escape", [](DialingWindow *form) { QTest::keyClick(form, Qt::Key_Escape); }},
  };
  for (const auto &[name, way] : ways) {
    resetPorts();
    startModem(2, "OK");
    editorsOpened = 0;
    QTimer presser;
    QElapsedTimer sincePressed;
    QObject::connect(&presser, &QTimer::timeout, [&] {
      auto *form = qobject_cast<DialingWindow *>(QApplication::activeModalWidget());
      if (!form || sincePressed.isValid()) return;
      clickSlot();
      sincePressed.start();
      way(form);
    });
    presser.start(20);
    EXPECT_TRUE(dialNumber(session, "123", edit.get())) << name;
    presser.stop();
    ASSERT_TRUE(sincePressed.isValid()) << name;
    EXPECT_LT(sincePressed.elapsed(), 5000) << name << ": the dial waited on after the press";
    EXPECT_EQ(editorsOpened, 0) << name;
    EXPECT_EQ(received(2), "ATV1Q0Z0\r\nATDT123;\r\nATDT123;\r\nATH\r") << name;
  }
}

} // namespace
