// The name search on the real main window: the panel, the keys, a match in
// a group no column shows, and the end of a pass with its message.

#include "support/main_window_fixture.h"

#include "platform/desktop/alert_sound.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <sys/stat.h>

namespace {

class NameSearchWindow : public MainWindowFixture {
protected:
  QLineEdit *finderText() const { return control<QLineEdit>("FinderText"); }
  QWidget *panel() const { return control("FinderFrame"); }
  QWindow *window() const { return edit->windowHandle(); }

  void key(Qt::Key k, const QString &text = {}) {
    QTest::keyPress(window(), k, Qt::NoModifier);
    QTest::keyRelease(window(), k, Qt::NoModifier);
    Q_UNUSED(text);
  }
  void type(const QString &text) {
    for (QChar c : text) QTest::keyClick(window(), c.toLatin1());
  }
  void mouseUp(const char *button) {
    QWidget *b = control(button);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
  }
  // Runs `whileUp` on the "Search complete !" message once it is up.
  void onMessage(std::function<void(QMessageBox *)> whileUp) {
    auto *poll = new QTimer(edit.get());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, whileUp] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      poll->stop();
      poll->deleteLater();
      whileUp(box);
    });
    poll->start();
  }
  bool highlighted(int column, int index) const {
    return slot(column, index)->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Highlight);
  }
};

TEST_F(NameSearchWindow, FindButtonAndSpaceOpenTheEmptyPanelWhereSpaceIsThenText) {
  open();
  EXPECT_FALSE(panel()->isVisible());
  key(Qt::Key_Space);
  ASSERT_TRUE(panel()->isVisible());
  EXPECT_EQ(finderText()->text(), "");
  EXPECT_TRUE(finderText()->hasFocus());
  EXPECT_EQ(edit->searchState().active, 1);

  type("a b");
  EXPECT_EQ(finderText()->text(), "a b");
  EXPECT_TRUE(panel()->isVisible());

  // FindBtn on an open panel selects its text for typing over.
  mouseUp("FindBtn");
  EXPECT_EQ(finderText()->selectedText(), "a b");
  EXPECT_TRUE(finderText()->hasFocus());
}

TEST_F(NameSearchWindow, EnterFindsAContactInAGroupNoColumnShowsAndEscapePutsColumn3Back) {
  put(1, 3, "Bob");
  put(2, 0, "Carl");
  put(0, 0, "Zed");
  put(7, 12, "Annie Hall", "555 1234", "annie@example.org");
  open();
  mouseUp("FindBtn");
  type("annie");
  key(Qt::Key_Return);

  EXPECT_EQ(session.columnGroups[2], 7);
  EXPECT_EQ(slot(3, 12)->text(), "Annie Hall");
  EXPECT_TRUE(highlighted(3, 12));
  EXPECT_EQ(control<QLabel>("CName")->text(), "Annie Hall");
  EXPECT_EQ(control<QLabel>("CPhone")->text(), "555 1234");
  EXPECT_TRUE(control("DialButton")->isVisible());
  EXPECT_EQ(edit->searchState().phase, 4);
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 3))) << "a group without a file was created";

  key(Qt::Key_Escape);
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_EQ(edit->searchState().active, 0);
  EXPECT_EQ(session.columnGroups[2], 2);
  EXPECT_EQ(slot(3, 0)->text(), "Carl");
  EXPECT_EQ(slot(3, 12)->text(), "");
  EXPECT_FALSE(highlighted(3, 12));
}

// The panel says which field of the contact shown holds the text.
TEST_F(NameSearchWindow, APanelLineSaysWhichFieldHoldsTheText) {
  put(0, 0, "Ada Lovelace", "020 7946 0018", "ada@analytical.example");
  {
    QFile notes(notesFilePath(folder(), 0, 0));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Analytical Society\r\n");
  }
  open();
  const struct {
    const char *text, *said;
  } cases[] = {
      {"ada", "Found in the name"},
      {"society", "Found in the notes"},
      {"7946", "Found in the number"},
      {"@analytical", "Found in the email address"},
  };
  for (const auto &c : cases) {
    mouseUp("FindBtn"); // opens the panel, or selects its text for typing over
    type(c.text);
    key(Qt::Key_Return);
    EXPECT_TRUE(highlighted(1, 0)) << c.text;
    EXPECT_EQ(control<QLabel>("FoundFieldLabel")->text(), c.said) << c.text;
    key(Qt::Key_Escape);
  }
}

TEST_F(NameSearchWindow, ADragClosesThePanelAndColumn3KeepsTheGroupOfTheLastMatch) {
  put(0, 0, "Zed");
  put(9, 2, "Ann");
  open();
  mouseUp("FindBtn");
  type("ann");
  key(Qt::Key_Return);
  ASSERT_EQ(session.columnGroups[2], 9);

  drag(slot(1, 0), slot(1, 5), Qt::RightButton);
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_EQ(edit->searchState().active, 0);
  EXPECT_EQ(session.columnGroups[2], 9);
  EXPECT_EQ(slot(3, 2)->text(), "Ann");
}

TEST_F(NameSearchWindow, TheEndOfAPassSoundsShowsTheMessageWithHousekeepingPausedAndPutsColumn3Back) {
  put(2, 4, "Carl");
  put(5, 1, "Ann");
  open();
  edit->startHousekeeping();
  auto *timer1 = edit->findChild<QTimer *>("Timer1");
  mouseUp("FindBtn");
  type("ann");
  key(Qt::Key_Return);
  ASSERT_EQ(session.columnGroups[2], 5);

  const int sounds = alertSoundCount();
  bool timerWhileUp = true;
  QString text, title;
  onMessage([&](QMessageBox *box) {
    timerWhileUp = timer1->isActive();
    text = box->text();
    title = box->windowTitle();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  key(Qt::Key_Return);
  EXPECT_EQ(text, "Search complete !");
  EXPECT_EQ(title, " Telvarin");
  EXPECT_EQ(alertSoundCount(), sounds + 1);
  EXPECT_FALSE(timerWhileUp);
  EXPECT_TRUE(timer1->isActive());
  EXPECT_EQ(session.columnGroups[2], 2);
  EXPECT_EQ(slot(3, 4)->text(), "Carl");
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_EQ(finderText()->selectedText(), "ann");

  // Closed with the mouse: the next Enter is ignored once, the one after
  // starts a new pass.
  key(Qt::Key_Return);
  EXPECT_EQ(session.columnGroups[2], 2);
  key(Qt::Key_Return);
  EXPECT_EQ(session.columnGroups[2], 5);
}

TEST_F(NameSearchWindow, AMessageClosedWithEnterLetsTheNextEnterSearch) {
  put(5, 1, "Ann");
  open();
  mouseUp("FindBtn");
  type("ann");
  key(Qt::Key_Return);
  ASSERT_EQ(session.columnGroups[2], 5);

  // The key goes down in the message box and comes up over the main window.
  onMessage([](QMessageBox *box) { QTest::keyPress(box->windowHandle(), Qt::Key_Return); });
  key(Qt::Key_Return);
  QTest::keyRelease(window(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(session.columnGroups[2], 2);
  EXPECT_EQ(edit->searchState().skipEnter, 0);

  key(Qt::Key_Return);
  EXPECT_EQ(session.columnGroups[2], 5);
}

TEST_F(NameSearchWindow, ABlankTextOnlyClearsTheHighlight) {
  put(0, 0, "Ann");
  open();
  point(1, 0);
  ASSERT_TRUE(highlighted(1, 0));
  mouseUp("FindBtn");
  type("   ");
  key(Qt::Key_Return);
  EXPECT_FALSE(highlighted(1, 0));
  EXPECT_EQ(edit->searchState().phase, 1);
  EXPECT_EQ(edit->searchState().nextSlot, 0);
}

} // namespace

namespace {

// Another member planted a FIFO where group 7's file should be: the search
// says once which file it passed over and finds the contact beyond it.
TEST_F(NameSearchWindow, AGroupFileThatIsNoFileIsSkippedAndSaidOnceWhileThePanelIsOpen) {
  put(9, 1, "Ann");
  ASSERT_EQ(::mkfifo(QFile::encodeName(groupFilePath(folder(), 7)).constData(), 0600), 0);
  open();
  mouseUp("FindBtn");
  type("ann");

  QStringList told;
  std::function<void(QMessageBox *)> answer = [&](QMessageBox *box) {
    told << box->objectName() + ": " + box->text();
    if (box->objectName() == "SearchSkippedBox")
      box->grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/search_skipped.png"));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  };
  onMessage(answer);
  key(Qt::Key_Return);
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0], "SearchSkippedBox: The group file " + groupFilePath(folder(), 7) +
                         " was skipped: it is not a regular file. The search goes on with the other groups.");
  EXPECT_EQ(session.columnGroups[2], 9) << "the walk stopped at the FIFO";

  // The rest of the pass and a second one pass the FIFO without a word.
  onMessage(answer);
  key(Qt::Key_Return);
  ASSERT_EQ(told.size(), 2);
  EXPECT_TRUE(told[1].startsWith("SearchCompleteBox: ")) << told[1].toStdString();
  key(Qt::Key_Return); // the one Enter ignored after the message
  key(Qt::Key_Return);
  EXPECT_EQ(told.size(), 2);
  EXPECT_EQ(session.columnGroups[2], 9);
  EXPECT_TRUE(QFileInfo(groupFilePath(folder(), 7)).exists()) << "the planted entry was removed";
}

} // namespace
