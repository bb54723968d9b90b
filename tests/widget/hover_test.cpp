// Pointing at slots of the real main window: highlight, details, notes and
// the floating quick buttons.

#include "support/main_window_fixture.h"

#include "platform/desktop/twips.h"
#include "store/slot_files.h"
#include "ui/colours.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <sys/stat.h>

namespace {

// Adds readers for the detail labels and the slot colours to the main-window fixture; text takes a
// label's object name.
class Hover : public MainWindowFixture {
protected:
  QString text(const char *label) const { return control<QLabel>(label)->text(); }
  // A slot counts as highlighted when its Window colour equals the application's Highlight colour,
  // so this can only tell the two apart while the contact's own colour differs from it.
  bool highlighted(int column, int index) const {
    return slot(column, index)->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Highlight);
  }
  // The slot's Window colour as it stands, used to see the contact's own colour come back once the
  // highlight has moved on.
  QColor background(int column, int index) const { return slot(column, index)->palette().color(QPalette::Window); }
};

} // namespace

TEST_F(Hover, PointingHighlightsTheSlotAndShowsItsDetailsAndNotes) {
  // The highlight must remember the colour given here as saved, and put it back on the slot when
  // pointing moves away.
  put(0, 0, "Ann", "(234) 234 2345", "ann@example.org", 0x0080FFFF);
  put(0, 2, "Bob", "555", "", 0x00FF0000);
  putNotes(0, 0, "first line\r\nsecond");
  putNotes(0, 1, "notes of an empty slot");
  open();

  // Slots and points count columns from 1, while put and the files count them from 0: put(0, 0) is
  // shown at slot(1, 0).
  point(1, 0);
  EXPECT_TRUE(highlighted(1, 0));
  EXPECT_EQ(slot(1, 0)->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::HighlightedText));
  EXPECT_EQ(text("CName"), "Ann");
  EXPECT_EQ(text("CPhone"), "(234) 234 2345");
  EXPECT_EQ(text("CEmail"), "ann@example.org");
  EXPECT_EQ(text("CNote"), "first line\nsecond");
  // highlighted().list reads 1 here and 0 once an empty slot is pointed at, so it tells whether
  // anything is lit.
  EXPECT_EQ(pointing.highlighted().list, 1);
  EXPECT_EQ(pointing.highlighted().saved, 0x0080FFFF);

  // An empty slot: the previous highlight and details go; notes left under
  // it (by a move cut short) belong to no contact and are not shown.
  point(1, 1);
  EXPECT_FALSE(highlighted(1, 0));
  // The slot left behind gets its contact's colour back and black text.
  EXPECT_EQ(background(1, 0), toQColor(0x0080FFFF));
  EXPECT_EQ(slot(1, 0)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_FALSE(highlighted(1, 1));
  EXPECT_EQ(text("CName"), "");
  EXPECT_EQ(text("CPhone"), "");
  EXPECT_EQ(text("CNote"), "");
  EXPECT_FALSE(control("DialButton")->isVisible());
  EXPECT_FALSE(control("EmailButton")->isVisible());
  EXPECT_EQ(pointing.highlighted().list, 0);

  // A slot without a notes file shows none and gets none.
  point(1, 2);
  EXPECT_EQ(text("CNote"), "");
  // Pointing must not create a notes file for a slot that had none.
  EXPECT_FALSE(hasNotes(0, 2));
}

TEST_F(Hover, MovingWithinTheShownSlotDoesNoFileWork) {
  put(0, 3, "Ann");
  putNotes(0, 3, "kept");
  open();
  point(1, 3, QPoint(10, 5));
  // The file goes between two moves inside slot (1, 3); the label still reading kept shows the
  // second move did not read it again.
  QFile::remove(notesFilePath(folder(), 0, 3));
  point(1, 3, QPoint(40, 8));
  EXPECT_EQ(text("CNote"), "kept");
  // Leaving for another slot makes the next point at (1, 3) an entry, which reads the notes again
  // and now finds none.
  point(2, 0);
  point(1, 3, QPoint(40, 8)); // entered anew: read again
  EXPECT_EQ(text("CNote"), "");
}

// A contact that came with an organisation shows it first in the details,
// under its name; one under an empty slot, or a planted link, shows nothing.
TEST_F(Hover, TheOrganisationACardBroughtStandsUnderTheName) {
  put(0, 0, "Grace Okafor", "555", "", 0x00FFFFFF);
  put(0, 1, "Ann", "556", "", 0x00FFFFFF);
  putNotes(0, 0, "surgeon on Mondays");
  // Writes a vCard to the slot's left-overs file; a failing ASSERT_TRUE returns only from this
  // lambda, so the test carries on.
  const auto card = [&](int slot, const QByteArray &lines) {
    QFile f(leftOversFilePath(folder(), 0, slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BEGIN:VCARD\r\nVERSION:4.0\r\n" + lines + "END:VCARD\r\n");
  };
  // The ORG parts split at ';' show joined by a comma and a space above the notes; the PHOTO line
  // adds nothing to the details.
  card(0, "ORG:Okafor Clinic;Surgery\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n");
  // Slot 2 holds no contact, so this card must show nothing.
  card(2, "ORG:Nobody's\r\n");
  // Slot 1's left-overs path becomes a symbolic link to another file of the folder; pointing at
  // Ann then shows nothing from it.
  ASSERT_TRUE(QFile::link(folder() + "Groupnames.dat", leftOversFilePath(folder(), 0, 1)));
  open();
  point(1, 0);
  EXPECT_EQ(text("CNote"), "Okafor Clinic, Surgery\nsurgeon on Mondays");
  point(1, 1);
  EXPECT_EQ(text("CNote"), "");
  point(1, 2);
  EXPECT_EQ(text("CNote"), "");
}

TEST_F(Hover, QuickButtonsFloatAtTheSlotsRightEnd) {
  struct Case {
    const char *number, *email;
    bool dial, mail;
    int dialLeft;
  };
  // Column 2, row 4 at 96 dpi: panel left 2736, slot right end 2736 + 36 + 2568.
  const int right = 2736 + 36 + 2568;
  // Dial sits left of Email when both show, at right − 2 × 612; alone, it takes Email's place at
  // right − 612. 612 twips is a button's width, as checked below; dialLeft is 0 where it goes
  // unchecked.
  const Case cases[] = {
      {"123", "a@b", true, true, right - 2 * 612},
      {"123", "", true, false, right - 612},
      {"", "a@b", false, true, 0},
      {"", "", false, false, 0},
  };
  // Each case writes slot (1, 4) again and opens the window anew, so the buttons reflect only that
  // case.
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.number) + "/" + c.email);
    put(1, 4, "Someone", c.number, c.email);
    open();
    point(2, 4);
    // Worked: 36 + (432 + 252 × 4 − 15) + 30 = 1491 twips, the top both buttons share.
    const int top = 36 + (432 + 252 * 4 - 15) + 30; // row 4 moves up 15 twips at 96 dpi
    auto *dial = control<QPushButton>("DialButton");
    auto *mail = control<QPushButton>("EmailButton");
    EXPECT_EQ(dial->isVisible(), c.dial);
    EXPECT_EQ(mail->isVisible(), c.mail);
    if (c.mail) {
      // Expected positions are twip sums turned into pixels by Twips::toPixels before comparing.
      EXPECT_EQ(mail->pos(), Twips::toPixels(QPoint(right - 612, top)));
    }
    if (c.dial) {
      EXPECT_EQ(dial->pos(), Twips::toPixels(QPoint(c.dialLeft, top)));
    }
    EXPECT_EQ(mail->size(), Twips::toPixels(QSize(612, 240)));
  }
}

TEST_F(Hover, ClearHighlightLetsTheSameSlotShowAgain) {
  put(0, 0, "Ann", "1", "");
  open();
  point(1, 0);
  // Clearing also forgets which slot was shown, so pointing at it again, at another spot, counts
  // as entering it.
  edit->clearHighlight();
  EXPECT_FALSE(highlighted(1, 0));
  EXPECT_EQ(text("CName"), "");
  EXPECT_FALSE(control("DialButton")->isVisible());
  point(1, 0, QPoint(12, 5));
  EXPECT_TRUE(highlighted(1, 0));
  EXPECT_EQ(text("CName"), "Ann");
}

TEST_F(Hover, NotesThatCannotBeReadShowNothingAndAreLeftAlone) {
  put(0, 0, "Folder", "1", "", kWhite);
  put(0, 1, "Linked", "2", "", kWhite);
  put(0, 2, "Fifo", "3", "", kWhite);
  // Three notes paths that cannot be read as a file: a folder, a symbolic link to a read-only file
  // outside the contacts folder, and a FIFO.
  ASSERT_TRUE(QDir().mkdir(notesFilePath(folder(), 0, 0)));
  const QString outside = dir.path() + "/outside.txt";
  {
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's own file");
  }
  ::chmod(QFile::encodeName(outside).constData(), 0444);
  ASSERT_TRUE(QFile::link(outside, notesFilePath(folder(), 0, 1)));
  ASSERT_EQ(::mkfifo(QFile::encodeName(notesFilePath(folder(), 0, 2)).constData(), 0600), 0);
  open();
  // Opening a FIFO for reading waits for a writer, so getting past index 2 shows the window did
  // not block on it.
  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    point(1, index);
    EXPECT_EQ(text("CName"), slot(1, index)->text()) << "the program goes on";
    EXPECT_EQ(text("CNote"), "");
  }
  // The linked file's permission bits must still be 0444 after its link was pointed at.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, mode_t(0444));
}
