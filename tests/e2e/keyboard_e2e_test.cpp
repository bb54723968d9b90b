// The real program driven with the keyboard alone (xdotool key): a contact
// found by name, opened, its number changed and saved, dialled through the
// fake modem, moved to another slot and deleted, without the pointer.

#include "support/fake_serial_ports.h"
#include "support/modem_program_fixture.h"
#include "support/private_data_set.h"

#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/settings.h"

#include <QThread>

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
  void keys(const QStringList &sequence) {
    for (const QString &k : sequence) {
      x.run("xdotool", {"key", "--delay", "60", k});
      QThread::msleep(80);
    }
  }
  QString viewable(const QString &caption) const { return x.viewableNamed(caption); }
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
