// Dragging contacts of the real main window with the mouse: the drag
// threshold, drops on slots and on the Trash, clicks and the Copy menu.

#include "support/main_window_fixture.h"

#include "ui/colours.h"
#include "ui/label_drag.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Adds to the main-window fixture a byte-for-byte view of a stored contact, so the tests can check
// that a whole record stayed unchanged rather than checking single fields.
class DragDrop : public MainWindowFixture {
protected:
  // Encodes the contact stored at that group and slot of the fixture's folder; an emptied slot
  // compares equal to blankContactRecord().encode(), and notes are checked separately.
  QByteArray record(int group, int slot) const { return readContact(folder(), group, slot).encode(); }
};

} // namespace

// Calls dragStarts directly after a press at (300, 100). A move of 50 along either axis, in either
// direction, starts a drag while button 1, 2 or 4 is held. A move of 49 on both axes does not, and
// neither does any move made with no button held.
TEST(DragRule, StartsAtFiftyTwipsAlongEitherAxisWithAButtonHeld) {
  DragSource s;
  s.recordPress(QPointF(300, 100));
  struct Case {
    int buttons;
    double dx, dy;
    bool starts;
  };
  // The 49.9 case shows the threshold is not reached by rounding: 49.9 along x stays under 50. The
  // 0-button case fails even at 500 on both axes.
  const Case cases[] = {
      {1, 49, 49, false}, {1, -49, -49, false}, {1, 50, 0, true},     {1, 0, 50, true},
      {2, -50, 0, true},  {4, 0, -50.0, true},  {0, 500, 500, false}, {1, 49.9, 0, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(dragStarts(s, c.buttons, QPointF(300 + c.dx, 100 + c.dy)), c.starts)
        << c.buttons << " " << c.dx << "," << c.dy;
}

TEST_F(DragDrop, TheSlotsLabelIsDraggedOnlyFromFiftyTwips) {
  put(0, 0, "Ann");
  open();
  auto *from = slot(1, 0);
  auto *finder = control("FinderFrame");
  finder->show();
  const QPointF press(20, 8); // 300, 120 twips
  send(from, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  // 49/15 of a pixel is 49 twips on each axis, one short of the threshold, so no drag starts and
  // the finder frame stays shown.
  send(from, QEvent::MouseMove, press + QPointF(49 / 15.0, 49 / 15.0), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(labeldrag::active());
  EXPECT_TRUE(finder->isVisible());
  // 50/15 of a pixel along x alone reaches 50 twips, so the drag starts and the finder frame is
  // hidden.
  send(from, QEvent::MouseMove, press + QPointF(50 / 15.0, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(labeldrag::active());
  EXPECT_FALSE(finder->isVisible());
  // These are the values pointing.drag() is expected to hold for a drag begun on the first row of
  // column 1.
  EXPECT_EQ(pointing.drag().kind, 1);
  EXPECT_EQ(pointing.drag().slot, 0);
  send(from, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
  // Lets any work queued by the release run before the drag is checked as over.
  QApplication::processEvents();
  EXPECT_FALSE(labeldrag::active());
}

// Row 5 of column 1 holds no contact. A move of 50 by 35 pixels, far past the threshold, still
// starts no drag.
TEST_F(DragDrop, AnEmptySlotIsNeverDragged) {
  open();
  auto *from = slot(1, 5);
  send(from, QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton);
  send(from, QEvent::MouseMove, QPointF(60, 40), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(labeldrag::active());
  send(from, QEvent::MouseButtonRelease, QPointF(60, 40), Qt::LeftButton, Qt::NoButton);
}

// A drop on a filled slot, or back on the source slot, leaves both records, the notes and both
// labels as they were.
TEST_F(DragDrop, FilledSlotsRefuseTheDropTheSourceIncluded) {
  put(0, 0, "Ann", "1", "a@x");
  put(0, 1, "Bob", "2", "b@x");
  putNotes(0, 0, "ann's");
  open();
  const QByteArray before0 = record(0, 0), before1 = record(0, 1);
  // The casts give the initializer list a single element type, QWidget*, for the two slot labels.
  for (QWidget *target : {static_cast<QWidget *>(slot(1, 0)), static_cast<QWidget *>(slot(1, 1))}) {
    drag(slot(1, 0), target, Qt::LeftButton);
    EXPECT_EQ(record(0, 0), before0);
    EXPECT_EQ(record(0, 1), before1);
    EXPECT_EQ(notes(0, 0), "ann's");
    EXPECT_EQ(slot(1, 0)->text(), "Ann");
    EXPECT_EQ(slot(1, 1)->text(), "Bob");
  }
}

// Column 1 shows group 0, so slot(1, n) is stored at readContact(folder(), 0, n).
TEST_F(DragDrop, LeftDragMovesWithinAColumn) {
  const ContactRecord ann = put(0, 0, "Ann", "1", "a@x", 0x0000FF00);
  putNotes(0, 0, "ann's notes");
  open();
  point(1, 0); // highlighted as the drag begins
  // A left-button drag moves the contact. The target gets the record and the notes, the source
  // record is blanked, and its notes file is removed.
  drag(slot(1, 0), slot(1, 7), Qt::LeftButton);
  EXPECT_EQ(readContact(folder(), 0, 7), ann);
  EXPECT_EQ(record(0, 0), blankContactRecord().encode());
  EXPECT_EQ(notes(0, 7), "ann's notes");
  EXPECT_FALSE(hasNotes(0, 0));
  EXPECT_EQ(slot(1, 7)->text(), "Ann");
  EXPECT_EQ(slot(1, 7)->palette().color(QPalette::Window), toQColor(0x0000FF00)); // its own colour
  EXPECT_EQ(slot(1, 0)->text(), "");
  EXPECT_EQ(slot(1, 0)->background(), kWhite);
}

// A right-button drag copies the contact. Both slots end up holding the same record, and the
// target's stale notes are replaced by a copy of the source's notes.
TEST_F(DragDrop, RightDragCopiesToAnotherGroupWithItsOwnNotes) {
  const ContactRecord ann = put(0, 2, "Ann", "1", "a@x", 0x00FF8080);
  putNotes(0, 2, "same text");
  putNotes(2, 9, "stale notes of a deleted contact");
  open();
  // Column 3 shows group 2, so this is a copy into another group.
  drag(slot(1, 2), slot(3, 9), Qt::RightButton);
  EXPECT_EQ(readContact(folder(), 0, 2), ann);
  EXPECT_EQ(readContact(folder(), 2, 9), ann);
  EXPECT_EQ(notes(0, 2), "same text");
  EXPECT_EQ(notes(2, 9), "same text");
  EXPECT_EQ(slot(1, 2)->text(), "Ann");
  EXPECT_EQ(slot(3, 9)->text(), "Ann");
  // The tag joins the number and the email with a NUL character between them.
  EXPECT_EQ(slot(3, 9)->tag(), QString("1") + QChar(0) + "a@x");
}

// Column 2 shows group 1. Bob has no notes to bring along, so the stale notes file at group 0,
// slot 4 is removed rather than left under him.
TEST_F(DragDrop, MovingAContactWithoutNotesRemovesAStaleTargetNotesFile) {
  const ContactRecord bob = put(1, 0, "Bob");
  putNotes(0, 4, "stale");
  open();
  drag(slot(2, 0), slot(1, 4), Qt::LeftButton);
  EXPECT_EQ(readContact(folder(), 0, 4), bob);
  EXPECT_FALSE(hasNotes(0, 4));
  EXPECT_FALSE(hasNotes(1, 0));
  EXPECT_EQ(record(1, 0), blankContactRecord().encode());
}

// The Trash and its label both accept drops from either button. Each contact dropped there is
// blanked and its notes are removed.
TEST_F(DragDrop, TheTrashDeletesWithEitherButton) {
  put(0, 0, "Ann");
  put(0, 1, "Bob");
  putNotes(0, 0, "x");
  open();
  drag(slot(1, 0), control("Trash"), Qt::LeftButton);
  drag(slot(1, 1), control("Trashlabel_0"), Qt::RightButton);
  for (int i : {0, 1}) {
    EXPECT_EQ(record(0, i), blankContactRecord().encode());
    EXPECT_FALSE(hasNotes(0, i));
    EXPECT_EQ(slot(1, i)->text(), "");
  }
}

// The slot is rewritten on disk after open(), so the contact being dragged no longer matches what
// is stored.
TEST_F(DragDrop, TheTrashDeletesNothingWhenAnotherCopyChangedTheSlot) {
  put(0, 6, "Ann");
  putNotes(0, 6, "Ann's notes");
  open();
  // Another copy moves Ann away and Bob into row 7.
  writeContact(folder(), 0, 6, blankContactRecord());
  QFile::remove(notesFilePath(folder(), 0, 6));
  put(0, 6, "Bob");
  putNotes(0, 6, "Bob's notes");
  QString told;
  QTimer answer;
  // The drop opens a modal box. It is answered from this timer, which fires every 20 ms inside the
  // box's event loop, keeps the box's text and accepts it.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      told = box->text();
      box->accept();
    }
  });
  answer.start(20);
  drag(slot(1, 6), control("Trash"), Qt::LeftButton);
  EXPECT_TRUE(told.contains("Nothing was deleted.")) << told.toStdString();
  // Bob, written after the window loaded, survives the drop along with his notes.
  EXPECT_EQ(readContact(folder(), 0, 6).main.name, ansi::padded("Bob"));
  EXPECT_EQ(notes(0, 6), "Bob's notes");
  EXPECT_EQ(slot(1, 6)->text(), "Bob") << "the columns show what is saved";
}

// A notes file exists for row 4 but no contact does; pointing at the row still leaves the note
// label empty.
TEST_F(DragDrop, NotesUnderAnEmptySlotAreNeverShown) {
  putNotes(0, 4, "left behind by a move cut short");
  open();
  point(1, 4);
  EXPECT_EQ(control<QLabel>("CNote")->text(), "");
}

// A header label dropped on an empty slot still records a drag, but nothing is written and every
// label keeps its text.
TEST_F(DragDrop, AHeaderDroppedOnASlotDoesNothing) {
  put(0, 0, "Ann");
  open();
  const QByteArray before = record(1, 3);
  drag(edit->headerLabel(1), slot(2, 3), Qt::LeftButton);
  EXPECT_EQ(pointing.drag().kind, 11);
  EXPECT_EQ(record(1, 3), before);
  EXPECT_EQ(slot(2, 3)->text(), "");
  EXPECT_EQ(slot(1, 0)->text(), "Ann");
}

// The dial button shows once a row is pointed at. Dragging from it moves that row's contact as a
// left drag would, here to group 2, slot 3.
TEST_F(DragDrop, PressingAQuickButtonAndMovingDragsTheContact) {
  const ContactRecord ann = put(0, 0, "Ann", "123", "a@x");
  open();
  point(1, 0);
  auto *dial = control("DialButton");
  ASSERT_TRUE(dial->isVisible());
  drag(dial, slot(3, 3), Qt::LeftButton);
  EXPECT_EQ(readContact(folder(), 2, 3), ann);
  EXPECT_EQ(slot(3, 3)->text(), "Ann");
  EXPECT_EQ(slot(1, 0)->text(), "");
}

// A click with no move opens the editor for a filled row and for an empty one alike. The opener
// runs while the window is hidden, and the window shows again afterwards.
TEST_F(DragDrop, LeftClickOpensTheEditorForTheSlotWithTheWindowHidden) {
  put(0, 0, "Ann");
  open();
  bool hiddenWhileOpen = false;
  int opened = 0;
  edit->setEditorOpener([&] {
    ++opened;
    hiddenWhileOpen = !edit->isVisible();
  });
  for (auto [column, index] : {std::pair{1, 0}, std::pair{2, 6}}) { // filled and empty
    QTest::mouseClick(slot(column, index), Qt::LeftButton, {}, QPoint(10, 5));
    // editorSlot holds the clicked column and row as 16-bit values.
    EXPECT_EQ(pointing.editorSlot(), (SlotRef{std::int16_t(column), std::int16_t(index)}));
  }
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(hiddenWhileOpen);
  EXPECT_TRUE(edit->isVisible());
}

// A right click on an empty row shows no menu. On a filled row it offers Copy, which fills
// session.entryClipboard.
TEST_F(DragDrop, RightClickOffersCopyOnlyOnAFilledSlot) {
  ContactRecord ann = put(0, 0, "Ann", "(234) 234-2345", "ann@x.org", 0x00123456);
  open();
  auto *menu = edit->findChild<QMenu *>("CC");
  ASSERT_NE(menu, nullptr);
  point(1, 1);
  QTest::mouseClick(slot(1, 1), Qt::RightButton, {}, QPoint(10, 5));
  EXPECT_FALSE(menu->isVisible());
  point(1, 0);
  QTest::mouseClick(slot(1, 0), Qt::RightButton, {}, QPoint(10, 5));
  EXPECT_TRUE(menu->isVisible());
  menu->findChild<QAction *>("Copy")->trigger();
  menu->hide();
  // The main entry as stored: colour kept even off the palette, texts padded.
  const ContactEntry &clip = session.entryClipboard;
  ContactRecord asStored;
  asStored.main = clip;
  // Only the leading 184 bytes are compared, since asStored sets nothing but its main entry from
  // the clipboard.
  EXPECT_EQ(asStored.encode().left(184), ann.encode().left(184));
}

// The menu copies the row the right click was made on, even when the highlight or the shown
// contact belongs to another row.
TEST_F(DragDrop, ARightClickWithNoMoveBeforeItCopiesTheSlotItWasMadeOn) {
  const ContactRecord ann = put(0, 0, "Ann", "1", "a@x");
  const ContactRecord bob = put(0, 5, "Bob", "2", "b@x", 0x00FF8080);
  open();
  auto *menu = edit->findChild<QMenu *>("CC");
  // The press and the release go straight to the label with no move event, as happens when the
  // pointer rests still.
  auto rightClick = [this](int index) {
    send(slot(1, index), QEvent::MouseButtonPress, QPointF(10, 5), Qt::RightButton, Qt::RightButton);
    send(slot(1, index), QEvent::MouseButtonRelease, QPointF(10, 5), Qt::RightButton, Qt::NoButton);
  };
  auto copy = [&] {
    ASSERT_TRUE(menu->isVisible());
    menu->findChild<QAction *>("Copy")->trigger();
    menu->hide();
  };
  point(1, 0);
  rightClick(0);
  // The menu is dismissed over Bob: the pointer rests there and no move
  // event follows the menu's closing.
  menu->hide();
  rightClick(5);
  copy();
  EXPECT_EQ(session.entryClipboard, bob.main);
  // Copying Bob also shows his name in CName.
  EXPECT_EQ(control<QLabel>("CName")->text(), "Bob");

  // The editor closed over Ann, which cleared what was shown.
  edit->clearHighlight();
  rightClick(0);
  copy();
  EXPECT_EQ(session.entryClipboard, ann.main);
}

// While a left drag is active, other buttons neither drop nor click.
TEST_F(DragDrop, OtherButtonsPressedDuringADragAreIgnored) {
  const ContactRecord ann = put(0, 0, "Ann", "1", "a@x");
  open();
  int opened = 0;
  edit->setEditorOpener([&] { ++opened; });
  auto *menu = edit->findChild<QMenu *>("CC");
  SlotLabel *from = slot(1, 0);
  const QPointF start(10, 5);
  // Maps the point (10, 5) of row 5 into the source label's coordinates, so events sent to the
  // source land over the empty row.
  const QPointF over = from->mapFromGlobal(slot(1, 5)->mapToGlobal(QPointF(10, 5)));
  // The pointer stays grabbed by the source: every event of the drag reaches it.
  send(from, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  send(from, QEvent::MouseMove, start + QPointF(20, 20), Qt::NoButton, Qt::LeftButton);
  send(from, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
  ASSERT_TRUE(labeldrag::active());

  // A right click over the empty slot drops nothing.
  send(from, QEvent::MouseButtonPress, over, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  send(from, QEvent::MouseButtonRelease, over, Qt::RightButton, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(labeldrag::active());
  EXPECT_EQ(slot(1, 5)->text(), "");
  EXPECT_EQ(readContact(folder(), 0, 0), ann);

  // The left button drops; the right one, pressed meanwhile and released
  // after the drop over the emptied source, clicks nothing.
  send(from, QEvent::MouseButtonPress, over, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  send(from, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::RightButton);
  QApplication::processEvents();
  EXPECT_FALSE(labeldrag::active());
  EXPECT_EQ(readContact(folder(), 0, 5), ann);
  EXPECT_EQ(slot(1, 0)->text(), "");
  // The right button's last release comes over the emptied source. It must open neither the menu
  // nor the editor, and it must not create a contact there.
  send(from, QEvent::MouseButtonRelease, start, Qt::RightButton, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(opened, 0) << "no editor opened on the emptied source";
  EXPECT_EQ(readContact(folder(), 0, 0), ContactRecord{}) << "no Untitled contact";

  // With every button up the pointer works as before.
  QTest::mouseClick(slot(1, 0), Qt::LeftButton, {}, QPoint(10, 5));
  // With no drag going on, a left click opens the editor exactly once.
  EXPECT_EQ(opened, 1);
}
