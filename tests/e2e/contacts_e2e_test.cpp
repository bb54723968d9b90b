// An outside client drags contacts of the real program with the mouse:
// a move and a copy to other columns, and a delete on the Trash.

#include "support/file_bytes.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/slot_places.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QPoint>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Fixture that writes two contacts and their notes into group 0 before the program runs, then
// gives helpers that read slots back from disk by group and slot index.
class Contacts : public ProgramFixture {
protected:
  void SetUp() override {
    e2e::savePrivateSettings(folder());
    ContactRecord ann, bob;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded("(234) 234 2345"),
                ansi::padded("ann@example.org")};
    bob.main = {0x00C0FFC0, ansi::padded("Bob Baker"), ansi::padded("555 0101"), ansi::padded("bob@example.org")};
    // Ann goes in slot 0 and Bob in slot 1 of group 0. The test reaches group g as column g + 1:
    // slotPoint(1, 0) is Ann, and a drop on slotPoint(2, 3) lands in group 1, slot 3.
    writeContact(folder(), 0, 0, ann);
    writeContact(folder(), 0, 1, bob);
    writeFile(notesFilePath(folder(), 0, 0), "Ann's notes\r\nline two");
    writeFile(notesFilePath(folder(), 0, 1), "Bob's notes");

    // Everything is on disk before the program starts, so the program starts with these contacts
    // and notes.
    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  }

  void moveTo(QPoint p) { x.moveTo(window, p); }
  void drag(QPoint from, QPoint to, int button) { x.drag(window, from, to, button); }

  // Names are stored padded, so they are trimmed here, and an emptied slot reads as "".
  QString nameIn(int group, int slot) const {
    return readContact(folder(), group, slot).main.name.toString().trimmed();
  }
  QByteArray notes(int group, int slot) const { return program.readFile(notesFilePath(folder(), group, slot)); }
  // This checks only that the file exists. A move or a delete is proven by the old notes file
  // being gone.
  bool hasNotes(int group, int slot) const { return QFile::exists(notesFilePath(folder(), group, slot)); }
};

} // namespace

TEST_F(Contacts, DragsMoveCopyAndDeleteOnDisk) {
  // A left-button drag moves the contact: the source slot is left empty, and its notes file goes
  // with it.
  drag(slotPoint(1, 0), slotPoint(2, 3), 1);
  EXPECT_TRUE(waitUntil([&] { return nameIn(1, 3) == "Ann Archer"; })) << "left drag did not move";
  EXPECT_EQ(nameIn(0, 0), "");
  EXPECT_EQ(notes(1, 3), "Ann's notes\r\nline two");
  EXPECT_FALSE(hasNotes(0, 0));

  // A right-button drag copies: both slots hold Bob, and each has its own notes.
  drag(slotPoint(1, 1), slotPoint(3, 5), 3);
  EXPECT_TRUE(waitUntil([&] { return nameIn(2, 5) == "Bob Baker"; })) << "right drag did not copy";
  EXPECT_EQ(nameIn(0, 1), "Bob Baker");
  EXPECT_EQ(notes(2, 5), "Bob's notes");
  EXPECT_EQ(notes(0, 1), "Bob's notes");

  // Dropping the original on kTrash blanks the whole record and removes its notes, while the copy
  // in group 2 is untouched.
  drag(slotPoint(1, 1), kTrash, 1);
  EXPECT_TRUE(waitUntil([&] { return nameIn(0, 1).isEmpty(); })) << "the Trash did not delete";
  EXPECT_EQ(readContact(folder(), 0, 1), blankContactRecord());
  EXPECT_FALSE(hasNotes(0, 1));
  EXPECT_EQ(nameIn(2, 5), "Bob Baker");

  // The copy, pointed at after the drags: highlighted, with its details and
  // both quick buttons. The slot's background, read off the screen, is no
  // longer its own light green.
  moveTo(slotPoint(3, 5));
  moveTo(slotPoint(3, 5) + QPoint(5, 0));
  const QPoint probe = slotPoint(3, 5) + QPoint(-20, -5);
  QString pixel;
  const bool highlighted = waitUntil(
      [&] {
        // import crops one pixel and prints it as text with an srgb(...) value.
        pixel = x.run("import",
                      {"-window", window, "-crop", QStringLiteral("1x1+%1+%2").arg(probe.x()).arg(probe.y()), "txt:-"});
        // The slot counts as highlighted once a pixel was read and it is neither the slot's own
        // light green nor white. This is retried for up to 3 seconds.
        return pixel.contains("srgb(") && !pixel.contains("srgb(192,255,192)") && !pixel.contains("srgb(255,255,255)");
      },
      std::chrono::seconds(3));
  EXPECT_TRUE(highlighted) << pixel.toStdString();
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/hover.png"));
}
