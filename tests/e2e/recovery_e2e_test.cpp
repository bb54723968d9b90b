// Getting deleted contacts back in the real program: a drag to the Trash
// undone with Ctrl+Z, a group cleared by its header and put back whole from
// the "Recently deleted…" window, a global change undone, and a day's
// snapshot put back by the command line while a copy runs.

#include "support/command_line_answer.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/slot_places.h"
#include "support/small_windows.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Middle of a control of the right-hand panel, from its place in ControlsFrame.
QPoint panelPoint(int left, int top, int width, int height) {
  return QPoint((8172 + left + width / 2) / 15, (36 + top + height / 2) / 15);
}

class Recovery : public ProgramFixture {
protected:
  void SetUp() override {
    e2e::savePrivateSettings(folder());
    put(0, 0, "Ann Archer", "(234) 234-2345", "Ann's notes\r\nline two");
    put(0, 1, "Bob Baker", "555 0101", "Bob's notes");
    put(1, 4, "Cy Cole", "234 234 2345", "");
    GroupNameRecord work = blankGroupNameRecord();
    work.name = ansi::padded("Work");
    writeGroupName(folder(), 1, work);
  }
  void startShown() {
    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
    activate(window);
  }
  void activate(const QString &w) {
    x.run("xdotool", {"windowactivate", "--sync", w});
    EXPECT_TRUE(x.ready(w)) << "the window did not take the focus";
  }
  void put(int group, int slot, const char *name, const char *number, const QByteArray &notes) {
    ContactRecord r;
    r.main = {0x0080FFFF, ansi::padded(name), ansi::padded(number), ansi::blank()};
    writeContact(folder(), group, slot, r);
    if (!notes.isEmpty()) {
      QFile f(notesFilePath(folder(), group, slot));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(notes);
    }
  }
  QString nameIn(int group, int slot) const { return shownContactName(readContact(folder(), group, slot)); }
  QByteArray notes(int group, int slot) const { return program.readFile(notesFilePath(folder(), group, slot)); }
  void key(const QString &k) { x.run("xdotool", {"key", k}); }
  void click(const QString &w, QPoint p) {
    x.moveTo(w, p);
    x.run("xdotool", {"click", "1"});
  }
  // A window of the program that was not there before, once it is up.
  QString newWindow(const QStringList &before, const QString &caption = "^ Telvarin$") {
    QString found;
    waitUntil([&] {
      for (const QString &w : x.windowsNamed(caption))
        if (!before.contains(w) && x.isViewable(w)) found = w;
      return !found.isEmpty();
    });
    return found;
  }
};

} // namespace

TEST_F(Recovery, ADragToTheTrashIsUndoneByCtrlZ) {
  startShown();
  x.drag(window, slotPoint(1, 0), kTrash, 1);
  ASSERT_TRUE(waitUntil([&] { return nameIn(0, 0).isEmpty(); })) << "the Trash did not delete";
  EXPECT_FALSE(QFile::exists(notesFilePath(folder(), 0, 0)));

  activate(window);
  key("ctrl+z");
  ASSERT_TRUE(waitUntil([&] { return nameIn(0, 0) == "Ann Archer"; })) << "Ctrl+Z did not put the contact back";
  EXPECT_EQ(notes(0, 0), "Ann's notes\r\nline two");
  EXPECT_TRUE(QDir(folder() + "Deleted").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

  // The window shows it again: it can be dragged once more.
  x.drag(window, slotPoint(1, 0), kTrash, 1);
  EXPECT_TRUE(waitUntil([&] { return nameIn(0, 0).isEmpty(); })) << "the restored contact is not shown";
}

TEST_F(Recovery, AGroupClearedByItsHeaderComesBackWholeFromTheRecentlyDeletedWindow) {
  startShown();
  x.drag(window, headerPoint(2), kTrash, 1);
  ASSERT_TRUE(waitUntil([&] { return !QFile::exists(groupFilePath(folder(), 1)) || nameIn(1, 4).isEmpty(); }))
      << "the group was not cleared";
  // Something else deleted after it: the window lists both, newest first.
  x.drag(window, slotPoint(1, 1), kTrash, 1);
  ASSERT_TRUE(waitUntil([&] { return nameIn(0, 1).isEmpty(); }));

  // The tray menu's "Recently deleted…", the third item from the end
  // (before "Sync…" and "Calls…").
  QString icon;
  ASSERT_TRUE(waitUntil([&] { return !(icon = trayIcon(x)).isEmpty(); })) << "no tray icon";
  x.run("xdotool", {"mousemove", "--window", icon, "8", "8"});
  x.run("xdotool", {"click", "3"});
  ASSERT_TRUE(waitUntil([&] { return !popUpMenu(x).isEmpty(); })) << "no tray menu";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/tray_menu_recently_deleted.png"));
  key("Up");
  key("Up");
  key("Up");
  key("Return");
  QString form;
  ASSERT_TRUE(waitUntil([&] { return !(form = x.viewableNamed("^ Telvarin - Recently deleted$")).isEmpty(); }))
      << "the window did not open";
  activate(form);
  // Search for the cleared group's contact, then restore all of its action.
  x.run("xdotool", {"type", "--delay", "30", "cy"});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/recently_deleted.png"));
  key("Tab"); // the list, its first row chosen
  key("Tab"); // Restore
  key("Tab"); // Restore all of this action
  key("space");
  ASSERT_TRUE(waitUntil([&] { return nameIn(1, 4) == "Cy Cole"; })) << "the action was not restored";
  EXPECT_TRUE(waitUntil([&] { return ansi::trimRight(readGroupName(folder(), 1).name) == "Work"; }))
      << "the group's name did not come back";
  EXPECT_TRUE(nameIn(0, 1).isEmpty()) << "only that action was restored";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/recently_deleted_restored.png"));
}

TEST_F(Recovery, AGlobalChangeIsUndoneByCtrlZ) {
  startShown();
  const QStringList before = x.windowsNamed("^ Telvarin - Number/Address Changes$");
  click(window, panelPoint(72, 5472, 2352, 372)); // GlobChangeBtn
  const QString form = newWindow(before, "^ Telvarin - Number/Address Changes$");
  ASSERT_FALSE(form.isEmpty()) << "GlobalForm did not open";
  activate(form);
  x.run("xdotool", {"type", "--delay", "30", "234-234-2345"});
  key("Return");
  x.run("xdotool", {"type", "--delay", "30", "999"});
  const QStringList open = x.windowsNamed("^ Telvarin$");
  click(form, QPoint((108 + 108 + 1302) / 15, (108 + 2232 + 186) / 15)); // OKN
  ASSERT_TRUE(waitUntil([&] { return readContact(folder(), 1, 4).main.number == ansi::padded("999"); }));
  ASSERT_EQ(readContact(folder(), 0, 0).main.number, ansi::padded("999"));
  const QString box = newWindow(open);
  ASSERT_FALSE(box.isEmpty());
  activate(box);
  key("Return");
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(box); }));
  x.run("wmctrl", {"-i", "-c", form});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(form); }));

  activate(window);
  key("ctrl+z");
  // Both contacts of the change, one after the other.
  EXPECT_TRUE(waitUntil([&] { return readContact(folder(), 0, 0).main.number == ansi::padded("(234) 234-2345"); }))
      << "Ctrl+Z did not undo the change";
  ASSERT_TRUE(waitUntil([&] { return readContact(folder(), 1, 4).main.number == ansi::padded("234 234 2345"); }))
      << readContact(folder(), 1, 4).main.number.toString().toStdString();
  EXPECT_EQ(notes(0, 0), "Ann's notes\r\nline two");
  EXPECT_EQ(nameIn(0, 2), QString()) << "undone in place, no copies";
}

TEST_F(Recovery, ASnapshotIsRestoredByTheCommandLineWhileACopyRuns) {
  startShown();
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  // The first write of the day took the snapshot first.
  x.drag(window, slotPoint(1, 0), kTrash, 1);
  ASSERT_TRUE(waitUntil([&] { return nameIn(0, 0).isEmpty(); }));
  ASSERT_TRUE(QFile::exists(folder() + "Snapshots/" + today + "/Group0.dat"));

  const Answer restored = answer(program, {"--restore-snapshot", today});
  EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
  EXPECT_TRUE(restored.out.contains(today)) << restored.out.toStdString();
  EXPECT_EQ(nameIn(0, 0), "Ann Archer");
  EXPECT_EQ(notes(0, 0), "Ann's notes\r\nline two");
  const QStringList snapshots = QDir(folder() + "Snapshots").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_EQ(snapshots.size(), 2) << "today's files were kept as one more snapshot: "
                                 << snapshots.join(' ').toStdString();

  // The running copy was told: it shows the contact again, and a drop of it
  // on the Trash deletes it.
  ASSERT_TRUE(waitUntil([&] { return slotColourShown(x, window, 1, 0) != 0xFFFFFF; }))
      << "the running copy does not show the restored contact";
  x.drag(window, slotPoint(1, 0), kTrash, 1);
  EXPECT_TRUE(waitUntil([&] { return nameIn(0, 0).isEmpty(); })) << "the running copy did not reload";

  const Answer wrong = answer(program, {"--restore-snapshot", "1999-01-01"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_TRUE(wrong.err.contains(today)) << "the known snapshots are named: " << wrong.err.toStdString();
  EXPECT_EQ(answer(program, {"--restore-snapshot"}).exitCode, 2);
}
