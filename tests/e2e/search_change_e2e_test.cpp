// The real program driven from outside: the name search finds a contact in
// a group no column shows, and a global number change rewrites the files.

#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/slot_places.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QRect>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Middle of a control of the right-hand panel, from its place in ControlsFrame.
QPoint panelPoint(int left, int top, int width, int height) {
  return QPoint((8172 + left + width / 2) / 15, (36 + top + height / 2) / 15);
}

class SearchAndChange : public ProgramFixture {
protected:
  void SetUp() override {
    e2e::savePrivateSettings(folder());
    put(0, 0, "Ann Archer", "(234) 234-2345");
    put(1, 2, "Bob Baker", "555 0101");
    put(2, 1, "Carl Cole", "");
    put(6, 14, "Zelda Quist", "234 234 2345");
    ContactRecord withExtra = readContact(folder(), 1, 2);
    withExtra.extra[7] = {kWhite, ansi::padded("Bob office"), ansi::padded("2342342345"), ansi::blank()};
    writeContact(folder(), 1, 2, withExtra);

    ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());
  }

  void put(int group, int slot, const char *name, const char *number) {
    ContactRecord r;
    r.main = {kWhite, ansi::padded(name), ansi::padded(number), ansi::blank()};
    writeContact(folder(), group, slot, r);
  }
  std::array<std::int16_t, 3> shownGroups() const {
    return SettingsRecord::decode(program.readFile(folder() + "Dial.ini")).PrivateColumnGroups;
  }
  QString numberIn(int group, int slot, int entry = 0) const {
    const ContactRecord r = readContact(folder(), group, slot);
    return (entry == 0 ? r.main : r.extra[entry - 1]).number;
  }
  // The pointer in the main window's client pixels.
  QPoint pointer() const {
    const QString where = x.run("xdotool", {"getmouselocation", "--shell"});
    const QString geometry = x.run("xdotool", {"getwindowgeometry", "--shell", window});
    auto value = [](const QString &text, const QString &key) {
      for (const QString &line : text.split('\n'))
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1).toInt();
      return -100000;
    };
    return QPoint(value(where, "X") - value(geometry, "X"), value(where, "Y") - value(geometry, "Y"));
  }
  void key(const QString &k) { x.run("xdotool", {"key", k}); }
  void click(const QString &w, QPoint p) {
    x.moveTo(w, p);
    x.run("xdotool", {"click", "1"});
  }
};

} // namespace

TEST_F(SearchAndChange, EnterFindsAContactInAGroupNoColumnShowsAndEscapeBringsColumn3Back) {
  key("space");
  x.run("xdotool", {"type", "--delay", "30", "zelda"});
  key("Return");
  ASSERT_TRUE(waitUntil([&] {
    return shownGroups() == std::array<std::int16_t, 3>{0, 1, 6};
  })) << "column 3 does not show group 6";
  const QRect found = slotRect(3, 14);
  QPoint at;
  EXPECT_TRUE(waitUntil([&] { return found.contains(at = pointer()); }))
      << "pointer at " << at.x() << "," << at.y() << ", slot at " << found.x() << "," << found.y();
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/search_found.png"));

  key("Escape");
  EXPECT_TRUE(waitUntil([&] {
    return shownGroups() == std::array<std::int16_t, 3>{0, 1, 2};
  })) << "Escape did not bring column 3's group back";
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 3)));
}

// Ctrl+F with a number as the user's country writes it with its country
// code: every way the number is stored is found, the main numbers and an
// entry's, through the number rule's module; then a word that only notes
// hold finds the contact whose notes hold it.
TEST_F(SearchAndChange, CtrlFFindsANumberHoweverStoredAndAWordInTheNotes) {
  {
    QFile links(folder() + "PhoneLinks.ini");
    ASSERT_TRUE(links.open(QIODevice::WriteOnly));
    links.write("InternationalPrefix=011\nCountry=US\n");
  }
  {
    QFile notes(notesFilePath(folder(), 2, 1));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Met at the fair\r\nWorks for Analytical Engines Ltd\r\n");
  }
  key("ctrl+f");
  x.run("xdotool", {"type", "--delay", "30", "+1 234 234 2345"});
  struct Found {
    int column, slot;
  };
  for (const Found f : {Found{1, 0}, Found{2, 2}, Found{3, 14}}) {
    key("Return");
    const QRect spot = slotRect(f.column, f.slot);
    QPoint at;
    EXPECT_TRUE(waitUntil([&] { return spot.contains(at = pointer()); }))
        << "column " << f.column << " slot " << f.slot << ": pointer at " << at.x() << "," << at.y();
  }
  EXPECT_TRUE(waitUntil([&] { return shownGroups() == std::array<std::int16_t, 3>{0, 1, 6}; }));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/search_number_found.png"));

  key("ctrl+f"); // the open panel selects its text: the word replaces it
  x.run("xdotool", {"type", "--delay", "30", "analytical"});
  key("Return");
  EXPECT_TRUE(waitUntil([&] {
    return shownGroups() == std::array<std::int16_t, 3>{0, 1, 2};
  })) << "column 3 does not show its own group again";
  const QRect carl = slotRect(3, 1);
  QPoint at;
  EXPECT_TRUE(waitUntil([&] { return carl.contains(at = pointer()); }))
      << "pointer at " << at.x() << "," << at.y() << ", Carl at " << carl.x() << "," << carl.y();
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/search_notes_found.png"));
  key("Escape");
}

TEST_F(SearchAndChange, AGlobalNumberChangeRewritesExactlyTheMatchingEntriesAndReportsTheCount) {
  const QStringList before = x.windowsNamed("^ Telvarin - Number/Address Changes$");
  click(window, panelPoint(72, 5472, 2352, 372)); // GlobChangeBtn
  QString form;
  ASSERT_TRUE(waitUntil([&] {
    for (const QString &w : x.windowsNamed("^ Telvarin - Number/Address Changes$"))
      if (!before.contains(w) && x.isViewable(w)) form = w;
    return !form.isEmpty();
  })) << "GlobalForm did not open";
  x.run("xdotool", {"windowactivate", "--sync", form});
  ASSERT_TRUE(x.ready(form)) << "GlobalForm did not take the focus";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/global_form.png"));

  x.run("xdotool", {"type", "--delay", "30", "234-234-2345"}); // OldN has the focus
  key("Return");                                               // on to NewN
  x.run("xdotool", {"type", "--delay", "30", "(555) 000-1111"});
  const QStringList open = x.windowsNamed("^ Telvarin$");
  click(form, QPoint((108 + 108 + 1302) / 15, (108 + 2232 + 186) / 15)); // OKN

  const QString now = ansi::padded("(555) 000-1111");
  ASSERT_TRUE(waitUntil([&] { return numberIn(6, 14) == now; })) << "the change did not reach the files";
  EXPECT_EQ(numberIn(0, 0), now);
  EXPECT_EQ(numberIn(1, 2, 8), now);
  EXPECT_EQ(numberIn(1, 2), ansi::padded("555 0101"));
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 3)));

  // The report comes up over the window (its text, " 3 changes made.",
  // is checked where the window is driven directly; here it is seen on the
  // screenshot) and Enter puts it away.
  QString box;
  ASSERT_TRUE(waitUntil([&] {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (!open.contains(w) && x.isViewable(w)) box = w;
    return !box.isEmpty();
  })) << "no report";
  x.run("xdotool", {"windowactivate", "--sync", box});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/global_change_report.png"));
  key("Return");
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(box); }));
}
