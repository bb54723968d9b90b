// An outside client handles whole groups in the real program: headers
// dragged onto each other and onto the Trash, a group chosen and a group
// moved in the picker, and the two group windows looked at.

#include "support/file_bytes.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/slot_places.h"

#include "store/group_files.h"
#include "store/session.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The middle of the picker's item of group g.
QPoint itemPoint(int g) {
  // One left edge for each run of 25 items; g / 25 picks the run, so g must be below 100. Integer
  // division by 15 gives the point, e.g. g = 4: x = (492 + 1224) / 15 = 114 and y = (60 + 1200 +
  // 144) / 15 = 93.
  static const int left[] = {492, 3408, 6372, 9348};
  return QPoint((left[g / 25] + 1224) / 15, (60 + 300 * (g % 25) + 144) / 15);
}

// The name is padded the same way as the stored one, so records built here compare equal with what
// readGroupName returns.
GroupNameRecord named(const char *name, Colour colour) {
  GroupNameRecord r;
  r.name = ansi::padded(QString::fromLatin1(name));
  r.colour = colour;
  return r;
}

// The low byte holds red and the third byte blue: Family's kRed is read back on screen as 255,0,0
// and Club's kBlue as 0,0,255.
const Colour kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000, kYellow = 0x0000FFFF;

class Groups : public ProgramFixture {
protected:
  void SetUp() override {
    e2e::savePrivateSettings(folder());
    // Every group is blanked first, so groups 3, 42 and 59 start empty. Contacts in groups 1, 10
    // and 4 give each test something to clear or move, and group 10 is one that must stay.
    for (int g = 0; g < kGroupCount; ++g) writeGroupName(folder(), g, blankGroupNameRecord());
    writeGroupName(folder(), 0, named("Family", kRed));
    writeGroupName(folder(), 1, named("Work", kGreen));
    writeGroupName(folder(), 2, named("Club", kBlue));
    writeGroupName(folder(), 4, named("Neighbours", kYellow));
    putContact(1, 0, "Bob Baker");
    writeFile(notesFilePath(folder(), 1, 0), "Bob's notes");
    putContact(10, 0, "Ten Tenner");
    writeFile(notesFilePath(folder(), 10, 0), "ten's notes");
    putContact(4, 2, "Nel Nash");
    writeFile(notesFilePath(folder(), 4, 2), "Nel's notes");
    // The wrapper stops SetUp itself when a fatal assertion inside startAndShow fails; otherwise
    // only that helper would return.
    ASSERT_NO_FATAL_FAILURE(startAndShow());
  }

  void startAndShow() { ASSERT_NO_FATAL_FAILURE(startHiddenThenShow()); }

  void putContact(int group, int slot, const char *name) {
    ContactRecord r = blankContactRecord();
    r.main.name = ansi::padded(QString::fromLatin1(name));
    r.main.colour = 0x00C0FFC0;
    writeContact(folder(), group, slot, r);
  }
  ColumnGroups savedColumns() const { return readSettings(folder(), QSize(20000, 20000)).record.PrivateColumnGroups; }
  // The colour on the screen at `p` of `w`, as ImageMagick writes it.
  QString pixel(const QString &w, QPoint p) const {
    // The crop is one pixel at p, and txt:- prints that pixel as text on standard output.
    return x.run("import", {"-window", w, "-crop", QStringLiteral("1x1+%1+%2").arg(p.x()).arg(p.y()), "txt:-"});
  }
  // Whether ImageMagick's text of one pixel names the colour r, g, b (0-255),
  // whatever the depth it counts in.
  static bool isColour(const QString &text, int r, int g, int b) {
    // The depth comes from the header's maximum channel value and the colour from the first pixel
    // line.
    const auto depth = QRegularExpression(R"(enumeration: 1,1,(\d+))").match(text);
    const auto rgb = QRegularExpression(R"(0,0: \((\d+),(\d+),(\d+))").match(text);
    if (!depth.hasMatch() || !rgb.hasMatch()) return false;
    const double max = depth.captured(1).toDouble();
    // Each channel is scaled to 0-255 and allowed less than 2 off, e.g. max 65535 and 32896 give
    // 128.0.
    auto near = [&](int i, int want) { return std::abs(rgb.captured(i).toDouble() / max * 255 - want) < 2; };
    return near(1, r) && near(2, g) && near(3, b);
  }
  bool shows(QPoint p, int r, int g, int b) const {
    // The check is retried because the program repaints some time after the action.
    return waitUntil([&] { return isColour(pixel(window, p), r, g, b); });
  }
  bool headerShows(int column, int r, int g, int b) const {
    return shows(headerPoint(column) + QPoint(-80, 0), r, g, b);
  }
  void click(const QString &w, QPoint p, int button) {
    // xdotool's click acts wherever the pointer is, so the pointer is moved there first.
    x.moveTo(w, p);
    x.run("xdotool", {"click", QString::number(button)});
  }
  QString picker(int column) const {
    QString w;
    waitUntil([&] {
      // The anchored title pins the column number; an empty result means the picker never
      // appeared, and callers assert on that.
      w = x.viewableNamed(QStringLiteral("^ Telvarin - Choose group for column %1$").arg(column));
      return !w.isEmpty();
    });
    return w;
  }
};

} // namespace

TEST_F(Groups, HeaderOneDroppedOnHeaderThreeStaysExchangedAfterARestart) {
  // The exchange turns the columns' groups {0,1,2} into {2,1,0}, so column 1 shows Club's blue and
  // column 3 Family's red.
  x.drag(window, headerPoint(1), headerPoint(3), 1);
  EXPECT_TRUE(waitUntil([&] { return savedColumns() == (ColumnGroups{2, 1, 0}); }));
  EXPECT_TRUE(headerShows(1, 0, 0, 255));
  EXPECT_TRUE(headerShows(3, 255, 0, 0));

  // The processes are killed rather than closed, so the exchange must already be in the settings
  // saved at the drop.
  for (QProcess *p : program.processes()) {
    p->kill();
    p->waitForFinished(10000);
  }
  // Waiting for the old window to vanish keeps the new start from finding it.
  ASSERT_TRUE(waitUntil([&] { return program.mainWindow().isEmpty(); }));
  ASSERT_NO_FATAL_FAILURE(startAndShow());
  EXPECT_TRUE(headerShows(1, 0, 0, 255)) << "column 1 no longer shows group 3 after the restart";
  EXPECT_TRUE(headerShows(2, 0, 255, 0));
  EXPECT_TRUE(headerShows(3, 255, 0, 0));
}

TEST_F(Groups, AHeaderDroppedOnTheTrashClearsItsGroup) {
  // Column 2 shows group 1, so only group 1's name, contact and notes go; group 10's stay
  // untouched.
  x.drag(window, headerPoint(2), kTrash, 1);
  EXPECT_TRUE(waitUntil([&] { return readGroupName(folder(), 1) == blankGroupNameRecord(); }));
  EXPECT_TRUE(waitUntil([&] { return !QFile::exists(notesFilePath(folder(), 1, 0)); }));
  EXPECT_TRUE(waitUntil([&] { return readContact(folder(), 1, 0) == blankContactRecord(); }));
  EXPECT_TRUE(headerShows(2, 255, 255, 255));
  EXPECT_EQ(readContact(folder(), 10, 0).main.name, ansi::padded("Ten Tenner"));
  EXPECT_EQ(program.readFile(notesFilePath(folder(), 10, 0)), "ten's notes");
  // The slot that held Bob is white and empty on the screen.
  const QPoint firstSlot((2736 + 36 + 400) / 15, (36 + 432 + 120 - 30) / 15);
  EXPECT_TRUE(shows(firstSlot, 255, 255, 255));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/group_cleared.png"));
}

TEST_F(Groups, AGroupChosenInThePickerIsShownInTheColumn) {
  // Button 3 on a header opens the picker for that column.
  click(window, headerPoint(1), 3);
  const QString pick = picker(1);
  ASSERT_FALSE(pick.isEmpty()) << "the picker did not open";
  EXPECT_FALSE(x.isViewable(window)); // hidden while the picker is open
  x.moveTo(pick, itemPoint(4));
  x.moveTo(pick, itemPoint(4) + QPoint(3, 0));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/pick_group.png"));
  click(pick, itemPoint(4), 1);
  // Group 4 replaces group 0 in column 1, and the header takes Neighbours' yellow.
  EXPECT_TRUE(waitUntil([&] { return savedColumns() == (ColumnGroups{4, 1, 2}); }));
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  EXPECT_TRUE(headerShows(1, 255, 255, 0));
}

TEST_F(Groups, AGroupMovedInThePickerIsFoundUnderItsNewNumber) {
  click(window, headerPoint(3), 3);
  const QString pick = picker(3);
  ASSERT_FALSE(pick.isEmpty()) << "the picker did not open";
  // Family (shown in column 1) to the free number 43, Neighbours to 60.
  x.drag(pick, itemPoint(0), itemPoint(42), 1);
  EXPECT_TRUE(waitUntil([&] { return QFile::exists(groupFilePath(folder(), 42)); }));
  x.drag(pick, itemPoint(4), itemPoint(59), 1);
  EXPECT_TRUE(waitUntil([&] { return QFile::exists(notesFilePath(folder(), 59, 2)); }));
  x.moveTo(pick, itemPoint(70));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/pick_group_moved.png"));
  EXPECT_EQ(readGroupName(folder(), 59), named("Neighbours", kYellow));
  EXPECT_EQ(readGroupName(folder(), 4), blankGroupNameRecord());
  EXPECT_EQ(readContact(folder(), 59, 2).main.name, ansi::padded("Nel Nash"));
  EXPECT_EQ(program.readFile(notesFilePath(folder(), 59, 2)), "Nel's notes");
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 4)));
  EXPECT_FALSE(QFile::exists(notesFilePath(folder(), 4, 2)));
  EXPECT_EQ(readGroupName(folder(), 42), named("Family", kRed));
  // Column 1 followed Family to its new number, although the picker was opened for column 3.
  EXPECT_EQ(savedColumns(), (ColumnGroups{42, 1, 2}));
  // Closed without a choice: the moves stay, column 1 keeps showing Family.
  click(pick, QPoint((8928 + 1446) / 15, (7620 + 204) / 15), 1);
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  EXPECT_TRUE(headerShows(1, 255, 0, 0));
  EXPECT_EQ(savedColumns(), (ColumnGroups{42, 1, 2}));
}

TEST_F(Groups, TheNameEditorOpensOverTheColumnAndEnterStoresTheName) {
  // Button 1 on a header opens the name editor instead; it is found as the newly active window
  // other than the main one.
  click(window, headerPoint(2), 1);
  QString active;
  ASSERT_TRUE(waitUntil([&] {
    active = x.run("xdotool", {"getactivewindow"}).trimmed();
    return !active.isEmpty() && active != window && x.isViewable(active);
  }));
  ASSERT_TRUE(x.ready(active)) << "the name editor did not take the focus";
  x.run("xdotool", {"type", "--window", active, "Office"});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/group_name_form.png"));
  x.run("xdotool", {"key", "--window", active, "Return"});
  // Column 2 shows group 1, so the typed name lands in record 1.
  EXPECT_TRUE(waitUntil([&] { return readGroupName(folder(), 1).name == ansi::padded("Office"); }));
}
