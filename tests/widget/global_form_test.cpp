// GlobalForm over the real main window: the fields, their focus moves and
// filters, and a change run from each half with its report.

#include "support/main_window_fixture.h"

#include "bulk/global_form.h"
#include "platform/desktop/alert_sound.h"
#include "ui/ansi_input.h"
#include "ui/caption_clock.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Opens the real main window, then builds a GlobalForm over the session and its edit and waits
// until it is exposed.
class GlobalFormWindow : public MainWindowFixture {
protected:
  std::unique_ptr<GlobalForm> form;

  void openForm() {
    open();
    form = std::make_unique<GlobalForm>(session, *edit);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  template <typename T = QLineEdit> T *field(const char *name) const {
    return form->findChild<T *>(QString::fromLatin1(name));
  }
  // Closes the next message box with OK and returns its text.
  QString answerMessage(const std::function<void()> &action) {
    QString text;
    auto *poll = new QTimer(form.get());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &text] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      poll->stop();
      poll->deleteLater();
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    poll->start();
    action();
    return text;
  }
  // A right-button press and release; the OK buttons act on this as a click.
  void mouseUp(QWidget *w) {
    QTest::mousePress(w, Qt::RightButton);
    QTest::mouseRelease(w, Qt::RightButton);
  }
};

TEST_F(GlobalFormWindow, ControlsCarryTheirNamesAndCaptions) {
  openForm();
  EXPECT_EQ(form->windowTitle(), " Telvarin - Number/Address Changes");
  EXPECT_EQ(field<QGroupBox>("Frame1")->title(), " Change Phone Number ");
  EXPECT_EQ(field<QGroupBox>("Frame2")->title(), " Change Email Address");
  EXPECT_EQ(field<QLabel>("label1_0")->text(), "Old Number");
  EXPECT_EQ(field<QLabel>("label1_1")->text(), "New Number");
  EXPECT_EQ(field<QLabel>("label1_2")->text(), "New Address");
  EXPECT_EQ(field<QLabel>("label1_3")->text(), "Old Address");
  for (const char *name : {"OldN", "NewN", "OldA", "NewA"}) EXPECT_EQ(field(name)->maxLength(), 60) << name;
  EXPECT_EQ(field<QPushButton>("OKN")->text(), "OK");
  EXPECT_EQ(field<QPushButton>("OKE")->text(), "OK");
}

TEST_F(GlobalFormWindow, NumberBoxesRefuseLettersAndEveryBoxMovesTheFocusWithEnterAndTheArrows) {
  openForm();
  QLineEdit *oldN = field("OldN"), *newN = field("NewN"), *oldA = field("OldA"), *newA = field("NewA");
  oldN->setFocus();
  const int sounds = alertSoundCount();
  // The x is refused with exactly one alert sound; the brackets, digits, space and dash are kept.
  QTest::keyClicks(oldN, "(5x5) 1-2");
  EXPECT_EQ(oldN->text(), "(55) 1-2");
  EXPECT_EQ(alertSoundCount(), sounds + 1);
  QTest::keyClicks(oldA, "Ann@x.org");
  EXPECT_EQ(oldA->text(), "Ann@x.org");

  struct Move {
    QLineEdit *from;
    Qt::Key key;
    QLineEdit *to;
  };
  newN->setText("999");
  // Return and Down go from an old box to a new one, and Up goes back. On arrival the whole text
  // is selected, which is why NewN is given text first.
  const Move moves[] = {{oldN, Qt::Key_Return, newN}, {newN, Qt::Key_Up, oldN}, {oldN, Qt::Key_Down, newN},
                        {oldA, Qt::Key_Return, newA}, {newA, Qt::Key_Up, oldA}, {oldA, Qt::Key_Down, newA}};
  for (const Move &m : moves) {
    m.from->setFocus();
    QTest::keyClick(m.from, m.key);
    EXPECT_TRUE(m.to->hasFocus()) << m.from->objectName().toStdString() << " " << m.key;
    EXPECT_EQ(m.to->selectedText(), m.to->text()) << "the whole text is selected";
  }
  // Up in an old box and Down in a new one stay where they are.
  newN->setFocus();
  QTest::keyClick(newN, Qt::Key_Down);
  EXPECT_TRUE(newN->hasFocus());
  EXPECT_TRUE(form->isVisible());
  QTest::keyClick(newN, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible()) << "Escape closes the window as its close box does";
}

TEST_F(GlobalFormWindow, OKNChangesNumbersReportsTheCountAndRefreshesTheColumns) {
  put(0, 0, "Ann", "555-0101", "ann@x.org");
  put(4, 3, "Bob", "(555) 01 01");
  open();
  form = std::make_unique<GlobalForm>(session, *edit);
  form->show();
  // Both "555-0101" and "(555) 01 01" match "5550101". The new number is stored trimmed, as "777
  // 1".
  field("OldN")->setText("5550101");
  field("NewN")->setText("  777 1");
  const int sounds = alertSoundCount();
  const QString report = answerMessage([&] { mouseUp(field<QPushButton>("OKN")); });
  EXPECT_EQ(report, " 2 changes made.");
  EXPECT_EQ(alertSoundCount(), sounds + 1);
  EXPECT_EQ(readContact(folder(), 0, 0).main.number, ansi::padded("777 1"));
  EXPECT_EQ(readContact(folder(), 4, 3).main.number, ansi::padded("777 1"));
  // The main window's slot tag is refreshed to the new number, a NUL character, then the email.
  EXPECT_EQ(slot(1, 0)->tag(), QString("777 1") + QChar(0) + "ann@x.org");
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 3)));
  // The boxes keep what was typed, for a repeat or a correction.
  EXPECT_EQ(field("OldN")->text(), "5550101");
  EXPECT_TRUE(form->isVisible());
}

TEST_F(GlobalFormWindow, OKEAnswersTheMouseAndTheKeyboard) {
  put(1, 2, "Ann", "", "Old@x.org");
  openForm();
  field("OldA")->setText("old@X.org");
  field("NewA")->setText(" new@x.org ");
  auto *ok = field<QPushButton>("OKE");
  EXPECT_EQ(answerMessage([&] { QTest::mouseClick(ok, Qt::LeftButton); }), " 1 changes made.");
  EXPECT_EQ(readContact(folder(), 1, 2).main.email, ansi::padded("new@x.org"));

  field("OldA")->setText("new@x.org");
  field("NewA")->setText("third@x.org");
  ok->setFocus();
  // Return on the focused OK button runs the change just as a click does.
  EXPECT_EQ(answerMessage([&] { QTest::keyClick(ok, Qt::Key_Return); }), " 1 changes made.");
  EXPECT_EQ(readContact(folder(), 1, 2).main.email, ansi::padded("third@x.org"));

  // Enter in a field never runs a change.
  field("OldA")->setText("third@x.org");
  field("NewA")->setText("fourth@x.org");
  field("OldA")->setFocus();
  // No message box comes up, so the text is empty and the stored address stays unchanged.
  EXPECT_EQ(answerMessage([&] { QTest::keyClick(field("OldA"), Qt::Key_Return); }), "");
  EXPECT_EQ(readContact(folder(), 1, 2).main.email, ansi::padded("third@x.org"));
}

} // namespace
