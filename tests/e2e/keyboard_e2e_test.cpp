// The real program driven with the keyboard alone (xdotool key): a contact
// found by name, opened, its number changed and saved, dialled through the
// fake modem, moved to another slot and deleted, without the pointer.

#include "support/fake_serial_ports.h"
#include "support/modem_program_fixture.h"
#include "support/private_data_set.h"

#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/records.h"
#include "store/settings.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class KeyboardOnly : public ModemProgramFixture {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ModemProgramFixture::SetUp());
    put(0, 0, "Ann Archer", "(234) 234-2345");
    put(0, 5, "Zoe Zimmer", "555 0100");

    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
    // The pointer rests outside the window: only the keyboard acts.
    x.run("xdotool", {"mousemove", "1270", "1010"});
  }

  void put(int group, int slot, const char *name, const char *number) {
    ContactRecord r;
    r.main = {0x00FFFFFF, ansi::padded(name), ansi::padded(number), ansi::padded("")};
    writeContact(folder(), group, slot, r);
  }
  QString nameIn(int group, int slot) const {
    return ansi::trimRight(ansi::shownText(readContact(folder(), group, slot).main.name));
  }
  QString numberIn(int group, int slot) const {
    return ansi::trimRight(ansi::shownText(readContact(folder(), group, slot).main.number));
  }
  // Each key once the program has shown what the one before did (a key may
  // open the window the next one goes to).
  void keys(const QStringList &sequence) {
    for (const QString &k : sequence) {
      x.run("xdotool", {"key", k});
      x.still();
    }
  }
  QString viewable(const QString &caption) const { return x.viewableNamed(caption); }
  QString groupName(int group) const { return ansi::trimRight(ansi::shownText(readGroupName(folder(), group).name)); }
  // The program's windows on the screen, a menu while one is open among them.
  int shownWindows() const {
    return x.run("xdotool", {"search", "--onlyvisible", "--class", "^telvarin$"})
        .split('\n', Qt::SkipEmptyParts)
        .size();
  }
  // F2 on the header the keyboard is on: true once its menu is up.
  bool opensHeaderMenu() {
    const int before = shownWindows();
    keys({"F2"});
    return waitUntil([&] { return shownWindows() > before; });
  }
  SettingsRecord settings() const { return SettingsRecord::decode(program.readFile(folder() + "Dial.ini")); }
  // Opens a window by `key`, waits for it under `caption`, then closes it
  // with `closeKey`; false, with a screenshot, when either did not happen.
  bool opensAndCloses(const QString &key, const QString &caption, const QString &closeKey = "Escape") {
    keys({key});
    QString w;
    if (!waitUntil([&] { return !(w = viewable(caption)).isEmpty(); })) {
      x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/keyboard_missing.png"));
      ADD_FAILURE() << qPrintable(key) << " did not open " << qPrintable(caption);
      return false;
    }
    x.run("xdotool", {"windowactivate", "--sync", w});
    keys({closeKey});
    if (!waitUntil([&] { return !x.isViewable(w); })) {
      ADD_FAILURE() << qPrintable(closeKey) << " did not close " << qPrintable(caption);
      return false;
    }
    return waitUntil([&] { return x.isViewable(window); });
  }
};

} // namespace

TEST_F(KeyboardOnly, FindOpenChangeSaveDialMoveAndDeleteAContact) {
  // Found by name: Space opens the search, Enter finds.
  keys({"space"});
  x.run("xdotool", {"type", "--delay", "60", "zoe"});
  keys({"Return"});
  // F2 opens the contact found; its notes have the focus. Tab leaves them
  // and goes round to the name and on to the number.
  keys({"F2"});
  QString editor;
  ASSERT_TRUE(waitUntil([&] { return !(editor = viewable("^Contact - Zoe Zimmer$")).isEmpty(); }))
      << "the editor did not open on the contact found";
  keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"});
  x.run("xdotool", {"type", "--delay", "60", "555 0199"});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/keyboard_editor.png"));
  keys({"Escape"}); // every way of closing the editor saves
  ASSERT_TRUE(waitUntil([&] { return numberIn(0, 5) == "555 0199"; })) << numberIn(0, 5).toStdString();
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  keys({"Escape"}); // the search panel closes; the keyboard stays on the contact

  // Ctrl+D dials it as its floating Dial button does.
  keys({"ctrl+d"});
  EXPECT_TRUE(waitUntil([&] { return received().contains("ATDT5550199;\r\n"); }, std::chrono::seconds(15)))
      << received().toStdString();
  QString dialing;
  ASSERT_TRUE(waitUntil([&] { return !(dialing = viewable("^ Telvarin$")).isEmpty(); }));
  keys({"alt+F4"}); // the window manager's close, from the keyboard
  EXPECT_TRUE(waitUntil([&] { return received().endsWith("ATH\r"); }, std::chrono::seconds(20)))
      << received().toStdString();
  ASSERT_TRUE(waitUntil([&] { return viewable("^ Telvarin$").isEmpty(); }));

  // Ctrl+Shift+Down moves it one slot down, as a drag does.
  keys({"ctrl+shift+Down"});
  ASSERT_TRUE(waitUntil([&] { return nameIn(0, 6) == "Zoe Zimmer"; }));
  EXPECT_EQ(nameIn(0, 5), "");
  EXPECT_EQ(numberIn(0, 6), "555 0199");
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/keyboard_moved.png"));

  // Delete drops it on the Trash.
  keys({"Delete"});
  EXPECT_TRUE(waitUntil([&] { return nameIn(0, 6).isEmpty(); }));
  EXPECT_EQ(nameIn(0, 0), "Ann Archer") << "nothing else was touched";
}

// Every window of the program from the keyboard alone: the options changed
// and saved, a group renamed, chosen and cleared from its header's menu, the
// global change run, and the windows
// of the tray menu (import, export, recently deleted, sync, calls) reached
// from the main window and closed.
TEST_F(KeyboardOnly, EveryWindowIsOpenedUsedAndClosedByKeys) {
  // Options: Ctrl+O, Tab to the auto-minimise row, Right chooses "Yes",
  // which is saved at once; Escape closes.
  keys({"ctrl+o"});
  QString options;
  ASSERT_TRUE(waitUntil([&] { return !(options = viewable("^ Options$")).isEmpty(); })) << "Ctrl+O opened nothing";
  x.run("xdotool", {"windowactivate", "--sync", options});
  keys({"Tab", "Right"});
  EXPECT_TRUE(waitUntil([&] { return settings().AutoMinimize == 1; })) << "the arrow's choice was not saved";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/keyboard_options.png"));
  keys({"Escape"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(options); }));
  EXPECT_EQ(settings().AutoMinimize, 1);

  // The first column's header: Down to the first name, Up to the header,
  // F2 opens its menu, whose first item is Rename.
  put(3, 0, "Cleo Carter", "555 0400");
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  keys({"Down", "Up"});
  ASSERT_TRUE(opensHeaderMenu());
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/keyboard_header_menu.png"));
  keys({"Return"});
  QString nameForm;
  ASSERT_TRUE(waitUntil([&] { return !(nameForm = viewable("^ $")).isEmpty(); })) << "Enter did not pick Rename";
  x.run("xdotool", {"type", "--delay", "60", "Friends"}); // over the old name, which is selected
  keys({"Return"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(nameForm); })) << "Enter did not close the name editor";
  EXPECT_TRUE(waitUntil([&] { return groupName(0) == "Friends"; })) << groupName(0).toStdString();

  // The keyboard stays on the header: its menu again, Down to "Choose
  // group…"; in the picker the first arrow lands on the column's group,
  // three more reach group 3, and Enter shows it in the column.
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  ASSERT_TRUE(opensHeaderMenu());
  keys({"Down", "Return"});
  QString picker;
  ASSERT_TRUE(waitUntil([&] { return !(picker = viewable("^ Telvarin - Choose group for column 1$")).isEmpty(); }))
      << "Enter did not pick Choose group";
  keys({"Down", "Down", "Down", "Down", "Return"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(picker); })) << "Enter chose no group";
  EXPECT_TRUE(waitUntil([&] { return settings().PrivateColumnGroups[0] == 3; })) << settings().PrivateColumnGroups[0];

  // And Clear, two down, empties the group the column now shows.
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  ASSERT_TRUE(opensHeaderMenu());
  keys({"Down", "Down", "Return"});
  EXPECT_TRUE(waitUntil([&] { return nameIn(3, 0).isEmpty(); })) << "Clear left " << nameIn(3, 0).toStdString();
  EXPECT_EQ(nameIn(0, 0), "Ann Archer") << "another group was touched";

  // The global change by Ctrl+G: old and new number, Tab to its OK, Space.
  put(1, 0, "Bob Baker", "555 0300");
  keys({"ctrl+g"});
  QString change;
  ASSERT_TRUE(waitUntil([&] { return !(change = viewable("^ Telvarin - Number/Address Changes$")).isEmpty(); }))
      << "Ctrl+G opened nothing";
  x.run("xdotool", {"windowactivate", "--sync", change});
  x.run("xdotool", {"type", "--delay", "60", "555 0300"});
  keys({"Return"});
  x.run("xdotool", {"type", "--delay", "60", "555 0301"});
  keys({"Tab", "space"});
  EXPECT_TRUE(waitUntil([&] { return numberIn(1, 0) == "555 0301"; })) << numberIn(1, 0).toStdString();
  QString report;
  ASSERT_TRUE(waitUntil([&] {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (w != change && x.isViewable(w)) return !(report = w).isEmpty();
    return false;
  })) << "no count of changes";
  keys({"Return"}); // the count's OK
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(report); }));
  keys({"Escape"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(change); })) << "Escape did not close the global change";

  // The windows of the tray menu, each by its key, each closed again.
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));
  EXPECT_TRUE(opensAndCloses("ctrl+i", "^ Telvarin - Import contacts$"));
  EXPECT_TRUE(opensAndCloses("ctrl+shift+e", "^ Telvarin - Export contacts$"));
  EXPECT_TRUE(opensAndCloses("ctrl+shift+z", "^ Telvarin - Recently deleted$"));
  EXPECT_TRUE(opensAndCloses("ctrl+shift+s", "^Sync$"));
  EXPECT_TRUE(opensAndCloses("ctrl+l", "^ Telvarin - Calls$"));
  // And the About window by its mnemonic.
  EXPECT_TRUE(opensAndCloses("alt+u", "^ Telvarin$"));
}
