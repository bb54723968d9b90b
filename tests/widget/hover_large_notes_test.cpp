// Pointing at a contact whose notes file is huge or not a file at all: the
// details box shows the start of the notes, and the file is left as it was.

#include "support/main_window_fixture.h"

#include "store/notes_preview.h"

#include <QLabel>

#include <sys/stat.h>

namespace {

class HoverLargeNotes : public MainWindowFixture {
protected:
  QString notesShown() const { return control<QLabel>("CNote")->text(); }
};

} // namespace

TEST_F(HoverLargeNotes, FiftyMegabytesShowTheirStartAndStayUntouched) {
  put(0, 0, "Ann", "555", "ann@example.org");
  put(0, 1, "Bob", "556");
  QByteArray big = "First line\r\nSecond line\r\n";
  big.append(QByteArray(50 << 20, 'x'));
  putNotes(0, 0, big);
  putNotes(0, 1, "Bob's notes");
  open();

  point(1, 0);
  EXPECT_TRUE(notesShown().startsWith("First line\nSecond line\nxxx"));
  EXPECT_LE(notesShown().size(), kNotesPreviewBytes);
  point(1, 1);
  EXPECT_EQ(notesShown(), "Bob's notes");
  point(1, 0);
  EXPECT_TRUE(notesShown().startsWith("First line\n"));
  EXPECT_EQ(notes(0, 0).size(), big.size());
}

TEST_F(HoverLargeNotes, AFifoInPlaceOfTheNotesShowsNothingAndDoesNotHang) {
  put(0, 0, "Ann", "555");
  put(0, 1, "Bob", "556");
  putNotes(0, 1, "Bob's notes");
  ASSERT_EQ(::mkfifo(QFile::encodeName(notesFilePath(folder(), 0, 0)).constData(), 0600), 0);
  open();
  point(1, 1);
  point(1, 0);
  EXPECT_EQ(notesShown(), "");
  EXPECT_EQ(control<QLabel>("CName")->text(), "Ann");
}
