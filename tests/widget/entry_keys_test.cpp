// The contact editor's additional entries from the keyboard: one Tab stop,
// arrows that show each entry as pointing at it does, and keys that do what
// the click, the drags, the menu and the floating buttons do.

#include "entry_editor_fixture.h"

#include "dialing/links.h"
#include "platform/desktop/alert_sound.h"
#include "ui/help_panel.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// Keyboard helpers for the entry column. key() sends to whatever has the focus, so each press
// lands where the previous one left it.
class EntryKeys : public EntryEditorFixture {
protected:
  // A key pressed and released on whatever has the focus.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
  }
  // Back from the notes box (Ctrl+Shift+Tab leaves it) into the entries.
  void tabIntoEntries() {
    // Starting from the notes box makes the way back into the entries the same whatever had the
    // focus before.
    editor->notesBox()->setFocus();
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  }
  int focusedEntry() const {
    for (int k = 0; k < ContactRecord::kExtraCount; ++k)
      if (entry(k)->hasFocus()) return k;
    // -1 when no entry label has the focus.
    return -1;
  }
  static QString said(QWidget *w, QAccessible::Text what) {
    // The text assistive technology gets for the widget, read through its QAccessibleInterface.
    return QAccessible::queryAccessibleInterface(w)->text(what);
  }
  // The name of entry k as stored for the slot, turned into shown text with trailing blanks
  // removed.
  QString shownName(int slot, int k) const { return ansi::trimRight(ansi::shownText(stored(slot).extra[k].name)); }
};

// The names of the controls Tab passes through from the name field round to it.
QStringList tabRound(QWidget *first) {
  QStringList names;
  first->setFocus();
  // The loop stops when the focus returns to `first`, or after 60 presses if it never does. The
  // list therefore starts with first's own name.
  for (int i = 0; i < 60; ++i) {
    QWidget *now = QApplication::focusWidget();
    names << now->objectName();
    QTest::keyClick(now, Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  return names;
}

} // namespace

TEST_F(EntryKeys, TheEntriesAreOneTabStopBeforeTheNotesAndArrowsShowEachAsPointingDoes) {
  putEntries(0, {{0, entryOf("Both", " 555 1 ", "b@x  ", 0x00C0C0FF)},
                 {1, entryOf("Number only", "777")},
                 {9, entryOf("Email only", "", "e@x")},
                 {24, entryOf("Last")}});
  open();
  openEditor(0);
  // Only one ShowName appears: the whole entry column is a single Tab stop between ColorOption_0
  // and Text1_0.
  QStringList expected{"Contact",    "Number",  "DialButtonM", "Email",    "EmailButtonM", "ColorOption_0",
                       "ShowName_0", "Text1_0", "BoldCheck",   "PrintBtn", "SaveCBtn",     "SaveBtn"};
  EXPECT_EQ(tabRound(part("Contact")).join(' '), expected.join(' '));

  tabIntoEntries();
  ASSERT_EQ(focusedEntry(), 0);
  EXPECT_TRUE(highlighted(entry(0)));
  // The stored number " 555 1 " is shown with its trailing blank dropped but its leading one kept.
  EXPECT_EQ(detail(0), " 555 1");
  EXPECT_EQ(editor->findChild<HelpPanel *>()->heading()->text(), "Keyboard") << "quick help lists the keys";

  struct Case {
    Qt::Key key;
    int to;
    bool lit, dial, email;
  };
  // Page keys move by ten (1 to 11, 24 to 14), Up and Down stop at the ends, and Home and End go
  // to entries 0 and 24. Only named entries are lit, the dial button needs a number and the email
  // button needs an email.
  const Case cases[] = {
      {Qt::Key_Down, 1, true, true, false},      {Qt::Key_PageDown, 11, false, false, false},
      {Qt::Key_Up, 10, false, false, false},     {Qt::Key_Up, 9, true, false, true},
      {Qt::Key_End, 24, true, false, false},     {Qt::Key_Down, 24, true, false, false},
      {Qt::Key_PageUp, 14, false, false, false}, {Qt::Key_Home, 0, true, true, true},
      {Qt::Key_Up, 0, true, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " to entry " << c.to);
    key(c.key);
    // To look at: a lit entry, and an empty one with only the focus frame.
    if (c.to == 9 || c.to == 10)
      editor->grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/editor_keys_entry_%1.png").arg(c.to + 1));
    EXPECT_EQ(focusedEntry(), c.to);
    // The keyboard's entry is reported as the hovered slot, SlotRef{4, entry}, just as pointing at
    // it would be.
    EXPECT_EQ(pointing.hovered(), (SlotRef{4, std::int16_t(c.to)}));
    EXPECT_EQ(highlighted(entry(c.to)), c.lit);
    EXPECT_EQ(part("DialButton")->isVisible(), c.dial);
    EXPECT_EQ(part("EmailButton")->isVisible(), c.email);
    // Only the keyboard's entry is current and no other entry stays lit, so moving on clears the
    // previous highlight.
    for (int k = 0; k < ContactRecord::kExtraCount; ++k) {
      EXPECT_EQ(entry(k)->isKeyboardCurrent(), k == c.to) << k;
      if (k != c.to) {
        EXPECT_FALSE(highlighted(entry(k))) << k;
      }
    }
  }

  // The list stays one stop, now at the entry the keyboard was on.
  key(Qt::Key_Down);
  // After Down from entry 0 the Tab stop is entry 1, so only that name changes in the round.
  expected[6] = "ShowName_1";
  EXPECT_EQ(tabRound(part("Contact")).join(' '), expected.join(' '));

  // Each entry reads its name, number and email, as the main window's slots do.
  EXPECT_EQ(said(entry(0), QAccessible::Name), "Both");
  // Blanks around the number and email are dropped in the description, as they are in the shown
  // detail.
  EXPECT_EQ(said(entry(0), QAccessible::Description), "Entry 1, number 555 1, email b@x");
  // A missing field is read as "no number" or "no email". An empty entry's name is "Empty", and
  // its description is only its 1-based position.
  EXPECT_EQ(said(entry(9), QAccessible::Description), "Entry 10, no number, email e@x");
  EXPECT_EQ(said(entry(5), QAccessible::Name), "Empty");
  EXPECT_EQ(said(entry(5), QAccessible::Description), "Entry 6");
}

TEST_F(EntryKeys, EnterAndF2OpenTheEntryEditorAsAClickDoesAndTheKeyboardStaysOnTheEntry) {
  putEntries(0, {{0, entryOf("Zero", "100")}});
  open();
  openEditor(0);
  tabIntoEntries();
  // Two Downs put the keyboard on entry 2, which is empty.
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  // The second opener edits the same entry again, so the stored name ends as "Dora Two".
  for (Qt::Key opener : {Qt::Key_Return, Qt::Key_F2}) {
    SCOPED_TRACE(opener);
    const QString name = opener == Qt::Key_Return ? "Dora" : "Dora Two";
    EXPECT_TRUE(withEntryEditor([&] { key(opener); },
                                [&](EntryEditor &d) {
                                  fieldOf(d, "Contact")->setText(name);
                                  fieldOf(d, "Number")->setText("555 22");
                                  d.confirm();
                                }));
    // As the window manager does once the entry editor is gone.
    editor->activateWindow();
    // Waiting for activation lets the focus return to the entry before it is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    EXPECT_EQ(entry(2)->text(), name);
    EXPECT_EQ(focusedEntry(), 2);
    EXPECT_EQ(detail(0), "555 22") << "the entry is shown again as it is now";
    EXPECT_EQ(said(entry(2), QAccessible::Description), "Entry 3, number 555 22, no email");
  }
  closeEditor();
  EXPECT_EQ(shownName(0, 2), "Dora Two");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(stored(0).extra[2].number)), "555 22");
  // Entry 0, never edited, keeps its name.
  EXPECT_EQ(shownName(0, 0), "Zero");
}

TEST_F(EntryKeys, DeleteAndCtrlShiftArrowsDoWhatTheTrashAndADragDo) {
  putEntries(0, {{0, entryOf("Ann", "1")}, {1, entryOf("Bob", "2")}});
  open();
  openEditor(0);
  tabIntoEntries();
  int alerts = alertSoundCount();
  const Qt::KeyboardModifiers moves = Qt::ControlModifier | Qt::ShiftModifier;
  key(Qt::Key_Down, moves); // Bob is there: entries are never swapped
  key(Qt::Key_Up, moves);   // the top of the list
  // Both refused moves sound an alert and change no entry.
  EXPECT_EQ(alertSoundCount(), alerts + 2);
  EXPECT_EQ(entry(0)->text(), "Ann");
  EXPECT_EQ(entry(1)->text(), "Bob");

  key(Qt::Key_Down);
  // From entry 1, Ctrl+Shift+Down moves Bob into the empty entry 2 and leaves entry 1 empty.
  key(Qt::Key_Down, moves);
  EXPECT_EQ(entry(1)->text(), "");
  EXPECT_EQ(entry(2)->text(), "Bob");
  EXPECT_EQ(focusedEntry(), 2) << "the keyboard goes with the entry";
  EXPECT_TRUE(highlighted(entry(2)));

  key(Qt::Key_Up);
  alerts = alertSoundCount();
  key(Qt::Key_Delete); // an empty entry is not dragged to the Trash
  key(Qt::Key_Down, moves);
  // Two alerts: one for Delete on the empty entry 1, and one for moving it down onto Bob.
  EXPECT_EQ(alertSoundCount(), alerts + 2);
  key(Qt::Key_Up);
  // Up reaches entry 0, Ann, which Delete empties.
  key(Qt::Key_Delete);
  EXPECT_EQ(entry(0)->text(), "");
  EXPECT_EQ(focusedEntry(), 0);
  EXPECT_EQ(detail(0), "") << "the emptied entry is shown as it is now";

  closeEditor();
  EXPECT_EQ(shownName(0, 0), "");
  EXPECT_EQ(shownName(0, 1), "");
  EXPECT_EQ(shownName(0, 2), "Bob");
}

TEST_F(EntryKeys, CtrlXCAndVDoWhatTheMenusItemsDoWhereTheyAreOn) {
  putEntries(0, {{0, entryOf("Ann", "1", "a@x", 0x00C0C0FF)}, {1, entryOf("Bob")}});
  open();
  openEditor(0);
  tabIntoEntries();
  // The entry clipboard starts empty, so the first paste has nothing to give.
  session.entryClipboard = ContactEntry{};
  struct Step {
    Qt::Key move; // where the keyboard goes first (Key_unknown: stays)
    Qt::Key key;
    bool refused;
    QString clipboard, at0, at1, at2;
  };
  // Paste is expected to work only onto an empty entry, and Cut and Copy only from a filled one.
  // Every refusal sounds one alert and changes neither the clipboard nor any entry.
  const Step steps[] = {
      {Qt::Key_unknown, Qt::Key_V, true, "", "Ann", "Bob", ""}, // nothing to paste
      {Qt::Key_unknown, Qt::Key_C, false, "Ann", "Ann", "Bob", ""},
      {Qt::Key_Down, Qt::Key_V, true, "Ann", "Ann", "Bob", ""}, // onto a filled entry
      {Qt::Key_Down, Qt::Key_V, false, "Ann", "Ann", "Bob", "Ann"},
      {Qt::Key_Up, Qt::Key_X, false, "Bob", "Ann", "", "Ann"},
      {Qt::Key_unknown, Qt::Key_X, true, "Bob", "Ann", "", "Ann"}, // an empty entry
      {Qt::Key_unknown, Qt::Key_C, true, "Bob", "Ann", "", "Ann"},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << "Ctrl+" << char(s.key) << " after " << s.move << " on " << focusedEntry());
    if (s.move != Qt::Key_unknown) key(s.move);
    const int alerts = alertSoundCount();
    key(s.key, Qt::ControlModifier);
    EXPECT_EQ(alertSoundCount(), alerts + (s.refused ? 1 : 0));
    EXPECT_EQ(ansi::trimRight(ansi::shownText(session.entryClipboard.name)), s.clipboard);
    EXPECT_EQ(entry(0)->text(), s.at0);
    EXPECT_EQ(entry(1)->text(), s.at1);
    EXPECT_EQ(entry(2)->text(), s.at2);
  }
  // Entry 2 took Ann's colour from the clipboard as well as her name.
  EXPECT_EQ(entry(2)->background(), 0x00C0C0FF) << "pasted with its colour";
  closeEditor();
  EXPECT_EQ(shownName(0, 1), "");
  EXPECT_EQ(shownName(0, 2), "Ann");
  // The email came with the paste too.
  EXPECT_EQ(ansi::trimRight(ansi::shownText(stored(0).extra[2].email)), "a@x");
}

TEST_F(EntryKeys, CtrlDAndCtrlEDialAndMailAsTheFloatingButtonsAndAreRefusedWithoutThem) {
  putEntries(0, {{0, entryOf("Zero", " (555) 12-34 ", " z@example.org ")}, {1, entryOf("One")}});
  open();
  openEditor(0);
  tabIntoEntries();
  // Ctrl+D on entry 0 dials the stored number with its surrounding blanks removed, and records the
  // entry and name it came from.
  key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(dialled, QStringList{"(555) 12-34"}) << "the number as stored; the dial reduces it";
  ASSERT_EQ(dialledFrom.size(), 1u);
  EXPECT_EQ(dialledFrom[0].entry, 0);
  EXPECT_EQ(dialledFrom[0].name, "Zero");
  key(Qt::Key_E, Qt::ControlModifier);
  // Ctrl+E writes a mailto: link with the trimmed email to the launch file.
  EXPECT_EQ(readFileBytes(launchFilePath()), QByteArray("mailto:z@example.org"));
  EXPECT_EQ(focusedEntry(), 0) << "the keyboard stays on the entry";

  // Entry 1 has a name but no number or email, so both keys are refused with an alert and nothing
  // more is dialled.
  key(Qt::Key_Down);
  const int alerts = alertSoundCount();
  key(Qt::Key_D, Qt::ControlModifier);
  key(Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(alertSoundCount(), alerts + 2);
  EXPECT_EQ(dialled.size(), 1);
}

TEST_F(EntryKeys, TheMenuKeyOpensTheEntrysMenuAsARightClickDoes) {
  putEntries(0, {{3, entryOf("Three")}});
  open();
  openEditor(0);
  tabIntoEntries();
  // End goes to entry 24, which is empty, so Cut is disabled in its menu.
  key(Qt::Key_End);
  key(Qt::Key_Menu);
  auto *menu = part<QMenu>("CC");
  ASSERT_TRUE(menu->isVisible());
  EXPECT_FALSE(menuItem("Cut")->isEnabled()) << "entry 25 is empty";
  menu->hide();
  // 21 presses of Up from entry 24 reach entry 3.
  for (int i = 0; i < 21; ++i) key(Qt::Key_Up);
  ASSERT_EQ(focusedEntry(), 3);
  // Shift+F10 opens the same menu as the Menu key.
  key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_TRUE(menuItem("Cut")->isEnabled());
  // Cut empties entry 3 and puts "Three" on the entry clipboard.
  menuItem("Cut")->trigger();
  menu->hide();
  EXPECT_EQ(entry(3)->text(), "");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(session.entryClipboard.name)), "Three");
}
