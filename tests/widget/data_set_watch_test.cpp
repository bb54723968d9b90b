// The main window follows what other writers save in the data set it
// shows: the changed rows and headers are reloaded after a short settling
// time, the highlight and the details under the pointer stay, and nothing is
// reloaded in the middle of a drag.

#include "support/main_window_fixture.h"

#include "ui/label_drag.h"
#include "ui/pointer_label.h"

#include <QLabel>

namespace {

class DataSetWatching : public MainWindowFixture {
protected:
  // As another copy of the program writes a record: in place.
  void otherWrites(int group, int slot, const QString &name, const QString &number, Colour colour = kWhite) {
    ContactRecord r = blankContactRecord();
    r.main = {colour, ansi::padded(name), ansi::padded(number), ansi::blank()};
    writeContact(folder(), group, slot, r);
  }
};

} // namespace

TEST_F(DataSetWatching, AnotherWritersSaveShowsWithoutAnyActionAndKeepsTheHighlight) {
  put(0, 0, "Ann", "11", {}, 0x00C0FFC0);
  put(0, 1, "Bob", "22", {}, 0x00C0C0FF);
  open();
  point(1, 1); // Bob is highlighted, his details shown
  ASSERT_EQ(pointing.highlighted().list, 1);
  ASSERT_EQ(pointing.highlighted().index, 1);

  otherWrites(0, 5, "Carol", "33", 0x000000FF);     // a new contact in a row shown empty
  otherWrites(0, 1, "Bob Baker", "23", 0x00C0C0FF); // the highlighted one, renamed
  QTRY_COMPARE_WITH_TIMEOUT(slot(1, 5)->text(), QString("Carol"), 2000);
  QTRY_COMPARE_WITH_TIMEOUT(slot(1, 1)->text(), QString("Bob Baker"), 2000);
  EXPECT_EQ(slot(1, 5)->background(), Colour(0x000000FF));
  // Still highlighted, with the details of what is saved now; the colour it
  // goes back to is its own.
  EXPECT_EQ(pointing.highlighted().list, 1);
  EXPECT_EQ(pointing.highlighted().index, 1);
  EXPECT_EQ(pointing.highlighted().saved, Colour(0x00C0C0FF));
  EXPECT_EQ(control<QLabel>("CName")->text(), "Bob Baker");
  EXPECT_EQ(control<QLabel>("CPhone")->text(), "23");
  EXPECT_EQ(slot(1, 0)->text(), "Ann");

  // A group file replaced whole (a restore, an import) and a header renamed.
  GroupNameRecord name = blankGroupNameRecord();
  name.name = ansi::padded("Club");
  writeGroupName(folder(), 2, name);
  otherWrites(2, 0, "Dora", "44");
  QTRY_COMPARE_WITH_TIMEOUT(edit->headerLabel(3)->text(), QString("Club"), 2000);
  QTRY_COMPARE_WITH_TIMEOUT(slot(3, 0)->text(), QString("Dora"), 2000);
}

TEST_F(DataSetWatching, NothingIsReloadedInTheMiddleOfADrag) {
  put(0, 0, "Ann", "11");
  open();
  // The left button is down on Ann and the drag has begun.
  send(slot(1, 0), QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton);
  send(slot(1, 0), QEvent::MouseMove, QPointF(60, 30), Qt::NoButton, Qt::LeftButton);
  ASSERT_TRUE(labeldrag::active());
  otherWrites(0, 0, "Ann Other", "12");
  QTest::qWait(1200);
  EXPECT_EQ(slot(1, 0)->text(), "Ann") << "the row changed under the drag";
  // Let go over Ann herself, which takes no drop: the reload comes after.
  send(slot(1, 0), QEvent::MouseMove, QPointF(10, 5), Qt::NoButton, Qt::LeftButton);
  send(slot(1, 0), QEvent::MouseButtonRelease, QPointF(10, 5), Qt::LeftButton, Qt::NoButton);
  QTRY_COMPARE_WITH_TIMEOUT(slot(1, 0)->text(), QString("Ann Other"), 3000);
}
