// The keyboard's road through the windows: the main window's slots by arrow
// keys (shown as pointing shows them) and the keys that act on them, the
// buttons by Tab and Space, the notes box's Tab, the picker's arrows.

#include "support/contact_editor_fixture.h"
#include "support/mouse_events.h"

#include "groups/group_picker.h"
#include "ui/help_panel.h"
#include "ui/mouse_up_button.h"
#include "ui/notes_box.h"
#include "ui/option_buttons.h"
#include "ui/pointer_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

// Drives the main window from the keyboard by sending key events to its native window; hovered
// reads the slot the keyboard stands on.
class MainWindowKeys : public MainWindowFixture {
protected:
  QWindow *window() const { return edit->windowHandle(); }
  // Sends the press and then the release, as a user's stroke would; the modal-box test below shows
  // that a release whose press came before a box acts on nothing.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyPress(window(), k, modifiers);
    QTest::keyRelease(window(), k, modifiers);
  }
  QString shownName() const { return control<QLabel>("CName")->text(); }
  SlotRef hovered() const { return pointing.hovered(); }
};

} // namespace

TEST_F(MainWindowKeys, ArrowsShowEachSlotAsPointingAtItDoes) {
  put(0, 0, "Ann", "555 1", "ann@x.org");
  put(0, 1, "Bob");
  put(1, 1, "Cid", "555 3");
  open();

  key(Qt::Key_Down); // the first key lands on the first slot
  EXPECT_EQ(hovered(), (SlotRef{1, 0}));
  EXPECT_EQ(shownName(), "Ann");
  EXPECT_TRUE(control("DialButton")->isVisible());
  EXPECT_TRUE(control("EmailButton")->isVisible());
  EXPECT_EQ(pointing.highlighted().list, 1);
  // isKeyboardCurrent marks the slot the keyboard is on, apart from the highlight.
  EXPECT_TRUE(slot(1, 0)->isKeyboardCurrent());

  key(Qt::Key_Down);
  EXPECT_EQ(shownName(), "Bob");
  EXPECT_FALSE(control("DialButton")->isVisible()) << "no number, no Dial button";
  // Moving on takes the keyboard mark off the slot left behind.
  EXPECT_FALSE(slot(1, 0)->isKeyboardCurrent());

  key(Qt::Key_Right);
  EXPECT_EQ(hovered(), (SlotRef{2, 1}));
  EXPECT_EQ(shownName(), "Cid");
  EXPECT_TRUE(control("DialButton")->isVisible());

  // End goes to index 29, the last slot of the column, which is empty here.
  key(Qt::Key_End);
  EXPECT_EQ(hovered(), (SlotRef{2, 29}));
  EXPECT_EQ(shownName(), "");
  EXPECT_EQ(pointing.highlighted().list, 0) << "an empty slot is not highlighted";
  EXPECT_EQ(edit->helpPanel()->heading()->text(), "Keyboard") << "quick help lists the keys";
}

TEST_F(MainWindowKeys, EnterAndF2OpenTheEditorOnTheSlotAsAClickDoes) {
  put(0, 0, "Ann");
  open();
  std::vector<SlotRef> opened;
  // The opener records the editor's slot at each call, so the vector lists, in order, where each
  // key opened it.
  edit->setEditorOpener([&] { opened.push_back(pointing.editorSlot()); });
  // Before any arrow key no slot is current, so this Enter opens nothing.
  key(Qt::Key_Return);
  EXPECT_TRUE(opened.empty()) << "no slot chosen yet";
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  // Right moves to (2, 0), an empty slot; F2 still opens the editor there.
  key(Qt::Key_Right);
  key(Qt::Key_F2);
  EXPECT_EQ(opened, (std::vector<SlotRef>{{1, 0}, {2, 0}}));
}

TEST_F(MainWindowKeys, AHeadersMenuOpensOnItsFirstItemSoThatTheFirstKeyActs) {
  open();
  key(Qt::Key_Down);
  key(Qt::Key_Up); // the first column's header
  // What the menu shows as current, and where Down takes it, once it is up.
  QString current, afterDown;
  // Polls every 20 ms for a visible popup menu; when it finds one it stops itself, records the
  // current item, presses Down, records again and closes the menu. Its stopping is what the wait
  // below looks for.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    look.stop();
    current = menu->activeAction() ? menu->activeAction()->text() : QString();
    QTest::keyClick(menu, Qt::Key_Down);
    afterDown = menu->activeAction() ? menu->activeAction()->text() : QString();
    menu->close();
  });
  look.start(20);
  key(Qt::Key_F2);
  // Up to 3 s for the timer to stop; if it is still running, no menu ever showed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !look.isActive(); }, 3000)) << "F2 opened no menu";
  EXPECT_EQ(current, "Rename…") << "Enter would pick nothing";
  EXPECT_EQ(afterDown, "Choose group…");
}

TEST_F(MainWindowKeys, TheWindowsMenuOpensOnItsFirstItem) {
  open();
  // A menu owned by the test and handed to the window; Shift+F10 must show it with its first
  // action current.
  QMenu windowMenu;
  windowMenu.addAction("Import…");
  windowMenu.addAction("Export…");
  edit->setWindowMenu(&windowMenu);
  key(Qt::Key_F10, Qt::ShiftModifier);
  // Waits up to 3 s for the menu to show.
  ASSERT_TRUE(QTest::qWaitFor([&] { return windowMenu.isVisible(); }, 3000));
  ASSERT_NE(windowMenu.activeAction(), nullptr) << "Enter would pick nothing";
  EXPECT_EQ(windowMenu.activeAction()->text(), "Import…");
  QTest::keyClick(&windowMenu, Qt::Key_Down);
  EXPECT_EQ(windowMenu.activeAction()->text(), "Export…");
  windowMenu.close();
}

TEST_F(MainWindowKeys, TheSearchKeepsItsKeysWhileItsPanelIsOpen) {
  put(0, 4, "Zed");
  open();
  int opened = 0;
  edit->setEditorOpener([&] { ++opened; });
  // Space opens the finder; the letters typed next go to its search rather than to the slots.
  key(Qt::Key_Space);
  ASSERT_TRUE(control("FinderFrame")->isVisible());
  for (char c : QByteArray("zed")) QTest::keyClick(window(), c);
  key(Qt::Key_Return); // finds, opens nothing
  EXPECT_EQ(opened, 0);
  // The find moves the keyboard onto Zed's slot, (1, 4), without opening it.
  EXPECT_EQ(hovered(), (SlotRef{1, 4}));
  key(Qt::Key_F2); // the found contact, from the keyboard
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(pointing.editorSlot(), (SlotRef{1, 4}));
}

TEST_F(MainWindowKeys, TheEnterThatClosesSearchCompleteOpensNoContact) {
  put(0, 4, "Zed");
  open();
  int opened = 0;
  edit->setEditorOpener([&] { ++opened; });
  key(Qt::Key_Down); // the keyboard on a slot, as a user who looked around first
  key(Qt::Key_Space);
  for (char c : QByteArray("zed")) QTest::keyClick(window(), c);
  key(Qt::Key_Return); // finds Zed
  ASSERT_EQ(hovered(), (SlotRef{1, 4}));
  // The next Enter ends the search; Enter closes its message.
  int boxes = 0;
  // Polls every 10 ms for a modal message box; it counts the box, stops, and answers it with
  // Return, so the box is closed by an Enter that must open nothing.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      ++boxes;
      closer.stop();
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  closer.start();
  key(Qt::Key_Return);
  // Gives the box time to appear and be closed before the counts are read.
  QTest::qWait(50);
  EXPECT_EQ(boxes, 1) << "\"Search complete !\" was shown";
  EXPECT_EQ(opened, 0) << "the Enter that closed the message opened the contact";
  key(Qt::Key_Return); // the search starts over and finds Zed again
  EXPECT_EQ(hovered(), (SlotRef{1, 4}));
  EXPECT_EQ(opened, 0);
}

// A release that belongs to a press made before a modal box came is no
// click: nor is one without a press at all.
TEST_F(MainWindowKeys, AReleaseWhosePressCameBeforeAModalBoxOpensNothing) {
  put(0, 0, "Ann", "555 1");
  open();
  int opened = 0;
  edit->setEditorOpener([&] { ++opened; });
  // A press with the left button held, and no release until the box has come and gone.
  mouse::send(slot(1, 0), QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton);
  {
    QMessageBox box(QMessageBox::NoIcon, "t", " Can't find a modem! ", QMessageBox::Ok, edit.get());
    // A zero-delay single shot runs once exec's loop is turning, so Return closes the box and exec
    // returns.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
    box.exec();
  }
  mouse::send(slot(1, 0), QEvent::MouseButtonRelease, QPointF(10, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(opened, 0) << "the release of a press from before the box opened the editor";
  // A second release, this time with no press before it at all.
  mouse::send(slot(1, 0), QEvent::MouseButtonRelease, QPointF(10, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(opened, 0) << "a release without a press opened the editor";
  // A whole click still opens it.
  mouse::click(slot(1, 0));
  EXPECT_EQ(opened, 1);

  // Keys too: Enter pressed before a box and let go after it is no key-up.
  key(Qt::Key_Down);
  // Only the press of Enter reaches the window before the box.
  QTest::keyPress(window(), Qt::Key_Return);
  {
    QMessageBox box(QMessageBox::NoIcon, "t", "Search complete !", QMessageBox::Ok, edit.get());
    // This box is accepted directly, not by a key, so no key reaches it.
    QTimer::singleShot(0, &box, [&box] { box.accept(); });
    box.exec();
  }
  // The matching release after the box is gone must not open the editor.
  QTest::keyRelease(window(), Qt::Key_Return);
  EXPECT_EQ(opened, 1);
}

TEST_F(MainWindowKeys, DeleteDropsTheContactOnTheTrash) {
  put(0, 2, "Ann", "555 1");
  open();
  // Three Downs: the first lands on index 0 and the next two reach index 2, where Ann is.
  for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
  ASSERT_EQ(shownName(), "Ann");
  key(Qt::Key_Delete);
  EXPECT_EQ(slot(1, 2)->text(), "");
  // The stored name is blank once its shown text is trimmed on the right.
  EXPECT_TRUE(ansi::trimRight(ansi::shownText(readContact(folder(), 0, 2).main.name)).isEmpty());
  EXPECT_EQ(shownName(), "") << "the slot is shown as it is now";
}

TEST_F(MainWindowKeys, CtrlShiftArrowsMoveTheContactAsADragDoes) {
  put(0, 0, "Ann", "555 1");
  put(1, 1, "Bob");
  open();
  key(Qt::Key_Down);
  // Ctrl+Shift+Down moves Ann from (1, 0) to (1, 1), both on screen and in the file.
  key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(slot(1, 0)->text(), "");
  EXPECT_EQ(slot(1, 1)->text(), "Ann");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(readContact(folder(), 0, 1).main.name)), "Ann");
  EXPECT_EQ(hovered(), (SlotRef{1, 1})) << "the keyboard goes with the contact";

  key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier); // Bob is there
  // Neither contact moves when the target slot is taken.
  EXPECT_EQ(slot(1, 1)->text(), "Ann");
  EXPECT_EQ(slot(2, 1)->text(), "Bob");
  key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier); // the window's edge
  EXPECT_EQ(slot(1, 1)->text(), "Ann");
}

TEST_F(MainWindowKeys, CtrlCCopiesTheKeyboardsContactEvenAfterTheHighlightWasCleared) {
  put(0, 0, "Ann", "555 1", "ann@x.org");
  open();
  key(Qt::Key_Down);
  edit->clearHighlight(); // as the editor does when it closes
  key(Qt::Key_C, Qt::ControlModifier);
  // The copy sits in the session's entry clipboard; fields are compared as shown text, trimmed on
  // the right.
  EXPECT_EQ(ansi::trimRight(ansi::shownText(session.entryClipboard.name)), "Ann");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(session.entryClipboard.number)), "555 1");
}

namespace {

class EditorKeys : public ContactEditorFixture {};

// The names of the controls Tab passes through, from `first` round to it.
QStringList tabRound(QWidget *first) {
  QStringList names;
  first->setFocus();
  // Starting from first, records each focus holder's object name and presses Tab, stopping when
  // focus comes back to first; 60 steps cap a round that never returns, and that round then fails
  // the comparison.
  for (int i = 0; i < 60; ++i) {
    QWidget *now = QApplication::focusWidget();
    names << now->objectName();
    QTest::keyClick(now, Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  return names;
}

} // namespace

TEST_F(EditorKeys, TabReachesEveryControlAndTheColoursAreOneStopWithArrows) {
  put(0, 0, "Ann", "555 1", "ann@x.org");
  open();
  openEditorOn(1, 0);
  auto *name = editor->findChild<QWidget *>("Contact");
  // The colours are one stop, the chosen one, as a row of option buttons is.
  const QStringList expected{"Contact",    "Number",  "DialButtonM", "Email",    "EmailButtonM", "ColorOption_0",
                             "ShowName_0", "Text1_0", "BoldCheck",   "PrintBtn", "SaveCBtn",     "SaveBtn"};
  const QStringList round = tabRound(name);
  EXPECT_EQ(round, expected) << qPrintable(round.join(' '));

  // ColorOption_0 and ColorOption_1 are the first two colours; the descriptions below name them
  // white and light red.
  auto *white = editor->findChild<MouseUpButton *>("ColorOption_0");
  auto *lightRed = editor->findChild<MouseUpButton *>("ColorOption_1");
  white->setFocus();
  // Right moves the focus and the choice together.
  QTest::keyClick(white, Qt::Key_Right);
  EXPECT_TRUE(lightRed->hasFocus());
  EXPECT_TRUE(lightRed->isChecked());
  EXPECT_EQ(lightRed->accessibleDescription(), "Colour: light red, chosen");
  EXPECT_EQ(white->accessibleDescription(), "Colour: white");
  editor->closeEditor();
  // The saved colour is palette entry 1, the same index as ColorOption_1; the Space test uses
  // entry 13 with ColorOption_13.
  EXPECT_EQ(readContact(folder(), 0, 0).main.colour, kHighlightPalette[1]);
}

TEST_F(EditorKeys, SpaceChoosesAColourAsAReleaseOverItDoes) {
  put(0, 0, "Ann");
  open();
  openEditorOn(1, 0);
  auto *lightBlue = editor->findChild<MouseUpButton *>("ColorOption_13");
  lightBlue->setFocus();
  QTest::keyClick(lightBlue, Qt::Key_Space);
  EXPECT_TRUE(lightBlue->isChecked());
  EXPECT_EQ(lightBlue->accessibleDescription(), "Colour: light blue, chosen");
  EXPECT_TRUE(editor->findChild<QWidget *>("Number")->hasFocus()) << "the release moves on to the first empty field";
  editor->closeEditor();
  EXPECT_EQ(readContact(folder(), 0, 0).main.colour, kHighlightPalette[13]);
}

TEST_F(EditorKeys, TabAndShiftTabLeaveTheNotesAndCtrlTabTypesATab) {
  put(0, 0, "Ann");
  open();
  openEditorOn(1, 0);
  NotesBox *notes = editor->notesBox();
  notes->setFocus();
  QTest::keyClicks(notes, "a");
  // Ctrl+Tab types a tab character into the notes instead of moving focus.
  QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClicks(notes, "b");
  EXPECT_EQ(notes->notes(), "a\tb");
  EXPECT_TRUE(notes->hasFocus());
  // Plain Tab leaves the notes for the next stop after them, BoldCheck.
  QTest::keyClick(notes, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "BoldCheck");
  notes->setFocus();
  // Shift+Tab arrives as Backtab and goes back to ShowName_0, the stop before the notes.
  QTest::keyClick(notes, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ShowName_0");
  notes->setFocus();
  // With Ctrl as well it still leaves and types nothing, so the notes stay as they were.
  QTest::keyClick(notes, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ShowName_0");
  EXPECT_EQ(notes->notes(), "a\tb");
}

TEST(ButtonKeys, SpaceActsOnceAsAReleaseOverTheButtonAndAPushCheckBoxFlipsOnce) {
  QWidget parent;
  int released = 0;
  bool lastState = false;
  // The button belongs to parent, which deletes it when the test ends.
  auto *button = new MouseUpButton(QStringLiteral("Go"), &parent);
  // released counts mouseUp signals, which keys must emit once per stroke.
  QObject::connect(button, &MouseUpButton::mouseUp, [&] { ++released; });
  // pushCheckBox gives a MouseUpButton that checks on and off and passes each new state to the
  // callback.
  MouseUpButton *check = pushCheckBox(&parent, QStringLiteral("Check"), QStringLiteral("Top"), QRect(0, 400, 600, 300),
                                      [&](bool checked) { lastState = checked; });
  EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << "reached by Tab, never by a click";
  // Space and then Return each count one release.
  QTest::keyClick(button, Qt::Key_Space);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(released, 2);
  button->setEnabled(false);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(released, 2) << "a disabled button does nothing";

  // Each Space flips the check once; after the first, the callback saw true.
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(lastState);
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_FALSE(check->isChecked());
}

namespace {

class PickerKeys : public MainWindowFixture {};

} // namespace

TEST_F(PickerKeys, ArrowsMoveOverTheGroupsAndEnterChoosesOne) {
  open();
  // A picker for column 1 at the origin, sharing the window's drag state.
  GroupPicker picker(session, pointing.drag(), 1, QPoint(0, 0));
  picker.show();
  QTest::keyClick(&picker, Qt::Key_Down); // lands on the column's own group
  QTest::keyClick(&picker, Qt::Key_Down);
  QTest::keyClick(&picker, Qt::Key_Right); // group 27: row 2 of the second column
  // item and chosen count groups from 0: group 27 is item 26, lit with the Highlight colour.
  EXPECT_EQ(picker.item(26)->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Highlight));
  QTest::keyClick(&picker, Qt::Key_Return);
  EXPECT_EQ(picker.chosen(), 26);
}

TEST_F(PickerKeys, AGroupAnotherColumnShowsIsRefused) {
  open();
  GroupPicker picker(session, pointing.drag(), 1, QPoint(0, 0));
  picker.show();
  QTest::keyClick(&picker, Qt::Key_Down); // group 1 (this column's)
  QTest::keyClick(&picker, Qt::Key_Down); // group 2, shown by column 2
  QTest::keyClick(&picker, Qt::Key_Return);
  // A refused choice leaves chosen empty and keeps the picker open.
  EXPECT_FALSE(picker.chosen().has_value());
  EXPECT_TRUE(picker.isVisible());
}
