// The contact editor's additional entries: pointing, dragging, the Trash,
// the Cut/Copy/Paste menu, the list's Dial and Email buttons, and what
// reaches the group file when the editor closes.

#include "entry_editor_fixture.h"

#include "dialing/links.h"
#include "editor/contact_editor_layout.h"
#include "editor/entry_list.h"
#include "platform/desktop/twips.h"

#include <QPushButton>
#include <QtEndian>

namespace {

class EntryColumn : public EntryEditorFixture {
protected:
  QWidget *dialButton() const { return part("DialButton"); }
  QWidget *emailButton() const { return part("EmailButton"); }
  // The pixel place of a floating button whose left is `left` twips, on entry k.
  static QPoint buttonAt(int left, int k) {
    // The top comes from the same layout function the editor uses, for entry k at the current
    // twips-per-pixel, so the expected position follows any change to that layout. Only then is
    // the twip point converted to pixels.
    return Twips::toPixels(QPoint(left, contacteditorlayout::showNameTop(k, Twips::perPixel())));
  }
};

// Right end of an entry's row in twips (11856). The buttons stack leftward from it in steps of
// kButton. When both show, email sits at 11856 − 612 = 11244 and dial at 11856 − 1224 = 10632. A
// lone button of either kind takes 11244.
constexpr int kEntryRight = 9252 + 2604;
constexpr int kButton = 612;

} // namespace

TEST_F(EntryColumn, PointingHighlightsTheEntryAndFloatsItsButtonsAtItsRightEnd) {
  // Entry 0 has padded details and a stored colour; entry 4 is absent. Entry 5 has details but no
  // name, so it counts as empty.
  putEntries(0, {{0, entryOf("Both", " 555 1 ", "b@x  ", 0x00C0C0FF)},
                 {1, entryOf("Number only", "777")},
                 {2, entryOf("Email only", "", "e@x", 0x0080FF80)},
                 {3, entryOf("Neither")},
                 {5, entryOf("", "12", "hidden@x")}});
  open();
  openEditor(0);
  // Each case gives the expected lighting and button lefts for entry k, and the detail text
  // expected in the two detail labels.
  struct Case {
    int k;
    bool lit;
    int dialLeft, emailLeft; // twips; 0 when hidden
    QString number, email;
  };
  const Case cases[] = {
      {0, true, kEntryRight - 2 * kButton, kEntryRight - kButton, " 555 1", "b@x"},
      {1, true, kEntryRight - kButton, 0, "777", ""},
      {2, true, 0, kEntryRight - kButton, "", "e@x"},
      {3, true, 0, 0, "", ""},
      {4, false, 0, 0, "", ""},
      // An entry without a name is empty: not lit, but its details still show.
      {5, false, kEntryRight - 2 * kButton, kEntryRight - kButton, "12", "hidden@x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    hover(c.k);
    EXPECT_EQ(highlighted(entry(c.k)), c.lit);
    // The highlighted list reads 4 only while an entry is lit, and 0 otherwise. hovered() names
    // list 4, entry k in every case, empty entries included.
    EXPECT_EQ(pointing.highlighted().list, c.lit ? 4 : 0);
    EXPECT_EQ(pointing.hovered(), (SlotRef{4, std::int16_t(c.k)}));
    EXPECT_EQ(dialButton()->isVisible(), c.dialLeft != 0);
    EXPECT_EQ(emailButton()->isVisible(), c.emailLeft != 0);
    if (c.dialLeft) {
      EXPECT_EQ(dialButton()->pos(), buttonAt(c.dialLeft, c.k));
    }
    if (c.emailLeft) {
      EXPECT_EQ(emailButton()->pos(), buttonAt(c.emailLeft, c.k));
    }
    // Details show right-trimmed only: " 555 1 " keeps its leading space and loses the trailing
    // one, and "b@x  " shows as "b@x".
    EXPECT_EQ(detail(0), c.number);
    EXPECT_EQ(detail(1), c.email);
    // Only the hovered entry may be lit; each round checks all six entries, 0 to 5.
    for (int other = 0; other < 6; ++other)
      if (other != c.k) {
        EXPECT_FALSE(highlighted(entry(other))) << other;
      }
  }
  // The stored colour 0x00C0C0FF is what entry 0 paints as its window background.
  EXPECT_EQ(entry(0)->palette().color(QPalette::Window), toQColor(0x00C0C0FF));

  // Once the highlight is cleared, a move within the same entry shows it again.
  hover(0);
  // Clearing the highlight hides the buttons and empties the details. The move to a new point (12,
  // 6) inside the same entry must light it again rather than be ignored as no change of entry.
  edit->clearHighlight();
  EXPECT_FALSE(highlighted(entry(0)));
  EXPECT_FALSE(dialButton()->isVisible());
  EXPECT_EQ(detail(0), "");
  hover(0, QPoint(12, 6));
  EXPECT_TRUE(highlighted(entry(0)));
  EXPECT_TRUE(dialButton()->isVisible());
}

TEST_F(EntryColumn, AnEntryMovesOnlyOntoAnEmptyEntryAndNeverOntoItselfOrAFilledOne) {
  struct Case {
    int from, to;
    bool moves;
  };
  // Entries 2 and 4 are filled, while 0 and 7 are empty. The moves 2→2, 2→4 and 4→2 change
  // nothing, whereas 2→7 and 4→0 move.
  const Case cases[] = {{2, 2, false}, {2, 4, false}, {4, 2, false}, {2, 7, true}, {4, 0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // The entries are rewritten and the editor reopened each round, so every case starts from the
    // same two filled entries. The main window is opened only once.
    putEntries(0, {{2, entryOf("Two", "2", "two@x", 0x00FF0000)}, {4, entryOf("Four", "4", "", 0x00123456)}});
    if (!edit) open();
    openEditor(0);
    // A copy of the working record, compared whole on a refused move and read for the moved
    // entry's expected fields.
    const ContactRecord before = editor->workingRecord();
    hover(c.from);
    drag(entry(c.from), entry(c.to), Qt::LeftButton);
    if (!c.moves) {
      EXPECT_EQ(editor->workingRecord(), before);
      EXPECT_EQ(entry(c.from)->text(), ansi::trimRight(before.extra[c.from].name));
      EXPECT_EQ(entry(c.to)->text(), ansi::trimRight(before.extra[c.to].name));
    } else {
      // The whole entry, colour included, lands on the target, and the source becomes a default
      // ContactEntry. The target shows the right-trimmed name and its colour, unlit; the source
      // shows blank on white.
      EXPECT_EQ(working(c.to), before.extra[c.from]) << "the stored colour goes along";
      EXPECT_EQ(working(c.from), ContactEntry{});
      EXPECT_EQ(entry(c.to)->text(), ansi::trimRight(before.extra[c.from].name));
      EXPECT_EQ(entry(c.to)->background(), shownContactColour(before.extra[c.from].colour));
      EXPECT_FALSE(highlighted(entry(c.to)));
      EXPECT_EQ(entry(c.from)->text(), "");
      EXPECT_EQ(entry(c.from)->background(), kWhite);
      EXPECT_EQ(pointing.highlighted().list, 0);
    }
    // A move never closes the editor; closeEditor ends each round so the next one reopens it.
    EXPECT_TRUE(editor->isVisible());
    closeEditor();
  }
}

TEST_F(EntryColumn, ADragNeverOpensTheEntryEditorAndAClickDoes) {
  putEntries(0, {{1, entryOf("One", "1")}});
  open();
  openEditor(0);
  // A move of under 50 twips (3 pixels) is still a click.
  EXPECT_TRUE(withEntryEditor([&] {
    hover(1);
    // The press at (10,5) and the release at (13,8) are three pixels apart on each axis, so
    // withEntryEditor still sees the entry editor open.
    send(entry(1), QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton);
    send(entry(1), QEvent::MouseMove, QPointF(13, 8), Qt::NoButton, Qt::LeftButton);
    send(entry(1), QEvent::MouseButtonRelease, QPointF(13, 8), Qt::LeftButton, Qt::NoButton);
  }));
  // With the entry editor gone, entryIndex reads 0; while it is open it holds the entry's index,
  // as openedFor shows below.
  EXPECT_EQ(editor->entryList().entryIndex(), 0);
  // A full drag from entry 1 to empty entry 9 moves the entry and opens no entry editor.
  EXPECT_FALSE(withEntryEditor([&] { drag(entry(1), entry(9), Qt::LeftButton); }));
  EXPECT_EQ(entry(9)->text(), "One");
  // An empty entry opens the entry editor too. It cannot be dragged: a
  // press and move on it stays a click.
  int openedFor = -1;
  EXPECT_TRUE(
      withEntryEditor([&] { click(entry(1)); }, [&](EntryEditor &) { openedFor = editor->entryList().entryIndex(); }));
  EXPECT_EQ(openedFor, 1);
  // Entry 1 is empty by now, so this press and move is only a click: entry 2 stays blank.
  withEntryEditor([&] { drag(entry(1), entry(2), Qt::LeftButton); });
  EXPECT_EQ(entry(2)->text(), "");
  EXPECT_EQ(working(2), ContactEntry{});
  // A right click opens the menu, not the entry editor.
  EXPECT_FALSE(withEntryEditor([&] { menuOn(9); }));
  // The right click left the menu named CC showing; it is hidden here so it does not stay up after
  // the test.
  part<QMenu>("CC")->hide();
}

TEST_F(EntryColumn, DraggingAFloatingButtonDragsTheEntryUnderIt) {
  putEntries(0, {{3, entryOf("Three", "3", "t@x", 0x0000FF00)}});
  open();
  for (const char *button : {"DialButton", "EmailButton"}) {
    SCOPED_TRACE(button);
    openEditor(0);
    const ContactEntry moving = working(3);
    hover(3);
    // The drag begins on the floating button, yet it moves entry 3, the entry the pointer lit,
    // onto empty entry 6.
    drag(part(button), entry(6), Qt::LeftButton);
    EXPECT_EQ(working(6), moving);
    EXPECT_EQ(entry(6)->text(), "Three");
    EXPECT_EQ(working(3), ContactEntry{});
    EXPECT_TRUE(dialled.isEmpty()) << "the release ended a drag, it is no button release";
    // Back where it was for the next round.
    hover(6);
    // Moving the entry back restores entry 3 for the second button's round.
    drag(entry(6), entry(3), Qt::LeftButton);
    closeEditor();
  }
}

TEST_F(EntryColumn, TheTrashDeletesADroppedEntryAndAClickOnItOrTheDetailsClosesTheEditor) {
  putEntries(0, {{0, entryOf("Zero", "0")}, {1, entryOf("One", "1")}});
  open();
  openEditor(0);
  hover(0);
  // A left-button drop on the Trash and a right-button drop on its label delete alike.
  drag(entry(0), part("Trash"), Qt::LeftButton);
  hover(1);
  drag(entry(1), part("Trashlabel_0"), Qt::RightButton);
  EXPECT_EQ(working(0), ContactEntry{});
  EXPECT_EQ(working(1), ContactEntry{});
  EXPECT_EQ(entry(0)->text(), "");
  EXPECT_TRUE(editor->isVisible()) << "a drop on the Trash asks nothing and closes nothing";
  EXPECT_EQ(stored(0).extra[0].name, ansi::padded("Zero")) << "nothing is written before the editor closes";

  // Each control is middle-clicked with the Contact field set to the control's name, so each save
  // shows in stored(0).main.name. Entry 0, trashed above, must stay empty in each save.
  for (const char *control : {"Trash", "Trashlabel_0", "ShowFrame", "ShowLabel_0", "ShowLabel_1"}) {
    SCOPED_TRACE(control);
    // The previous round's click closed the editor, so it is reopened first.
    if (!editor->isVisible()) openEditor(0);
    editor->findChild<QLineEdit *>("Contact")->setText(control);
    click(part(control), Qt::MiddleButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(stored(0).main.name, ansi::padded(control)) << "closing saved";
    EXPECT_EQ(stored(0).extra[0], ContactEntry{});
  }
}

TEST_F(EntryColumn, TheMenusItemsAreEnabledByTheEntryAndTheClipboard) {
  putEntries(0, {{0, entryOf("Zero", "0")}});
  open();
  openEditor(0);
  struct State {
    bool cut, copy, paste;
  };
  // Reads the enabled state of the three menu items from the menu currently up.
  auto states = [this] {
    return State{menuItem("Cut")->isEnabled(), menuItem("Copy")->isEnabled(), menuItem("Paste")->isEnabled()};
  };
  struct Case {
    const char *what;
    int k;
    std::function<void()> before;
    State expected;
  };
  // Cut and Copy need a filled entry. Paste needs something copied and an empty target, so a
  // filled entry keeps Paste off even after Copy. The cases run in order and share state: the
  // third case's Copy is what enables Paste for the fourth.
  const Case cases[] = {
      {"filled entry", 0, [] {}, {true, true, false}},
      {"empty entry, nothing copied yet", 1, [] {}, {false, false, false}},
      {"filled entry after Copy", 0, [this] { choose(0, "Copy"); }, {true, true, false}},
      {"empty entry after Copy", 1, [] {}, {false, false, true}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    QMenu *menu = menuOn(c.k);
    EXPECT_TRUE(menu->isVisible()) << "the menu comes up even with every item disabled";
    const State s = states();
    EXPECT_EQ(s.cut, c.expected.cut);
    EXPECT_EQ(s.copy, c.expected.copy);
    EXPECT_EQ(s.paste, c.expected.paste);
    // The menu is hidden so the next case opens it afresh on its own entry.
    menu->hide();
  }
}

TEST_F(EntryColumn, ARightClickWithNoMoveBeforeItActsOnTheEntryItWasMadeOn) {
  putEntries(0, {{8, entryOf("Eight", "8")}, {10, entryOf("Ten", "10")}});
  open();
  openEditor(0);
  // Asserts that the CC menu is up with Paste enabled, triggers Paste, then hides the menu.
  auto paste = [this] {
    QMenu *menu = part<QMenu>("CC");
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(menuItem("Paste")->isEnabled());
    menuItem("Paste")->trigger();
    menu->hide();
  };
  choose(8, "Copy");
  // The menu was dismissed over empty entry 14, where the pointer rests.
  click(entry(14), Qt::RightButton);
  paste();
  EXPECT_EQ(working(14), entryOf("Eight", "8"));
  // Copy leaves the source entry 8 unchanged.
  EXPECT_EQ(working(8), entryOf("Eight", "8"));

  // The entry editor of entry 10 closed by Escape over empty entry 12.
  ASSERT_TRUE(withEntryEditor([&] { click(entry(10)); }));
  click(entry(12), Qt::RightButton);
  paste();
  closeEditor();
  // The group file receives both entries only at closeEditor: entry 10 as it was, and entry 12
  // with the copy of 8.
  EXPECT_EQ(stored(0).extra[10], entryOf("Ten", "10"));
  EXPECT_EQ(stored(0).extra[12], entryOf("Eight", "8"));
}

TEST_F(EntryColumn, EscapeOnTheMenuClosesOnlyTheMenu) {
  putEntries(0, {{0, entryOf("Zero", "0")}});
  open();
  openEditor(0);
  QMenu *menu = menuOn(0);
  ASSERT_TRUE(menu->isVisible());
  // The key goes down in the menu, which closes; it comes up in the editor.
  QTest::keyPress(menu, Qt::Key_Escape);
  EXPECT_FALSE(menu->isVisible());
  // Falls back to the editor when no widget has focus, so the release still reaches the editor.
  QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : editor.get();
  QTest::keyRelease(focus, Qt::Key_Escape);
  // Lets any pending handling of the release run before the editor's visibility is checked.
  QApplication::processEvents();
  EXPECT_TRUE(editor->isVisible()) << "the editor is still open";

  // Escape on the editor itself still closes it.
  QTest::keyClick(editor->notesBox(), Qt::Key_Escape);
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(EntryColumn, CopyInTheMainWindowThenPasteHereGivesThatContactsMainEntry) {
  put(0, 6, "Main Man", " 555-0100 ", "mm@example.org", 0x00FF8080);
  putEntries(0, {});
  open();
  // With the main window pointing at that contact, its own CC menu's Copy puts the contact's main
  // entry, equal to the stored one, on the session's entry clipboard.
  point(1, 6);
  edit->findChild<QMenu *>("CC")->findChild<QAction *>("Copy")->trigger();
  const ContactEntry mainEntry = stored(6).main;
  ASSERT_EQ(session.entryClipboard, mainEntry);

  openEditor(0);
  // Paste into entry 8 of contact 0 copies name, details and colour 0x00FF8080 from that main
  // entry.
  choose(8, "Paste");
  EXPECT_EQ(working(8), mainEntry);
  EXPECT_EQ(entry(8)->text(), "Main Man");
  EXPECT_EQ(entry(8)->background(), 0x00FF8080);
  closeEditor();
  EXPECT_EQ(stored(0).extra[8], mainEntry);
  EXPECT_EQ(session.entryClipboard, mainEntry) << "Paste leaves the clipboard as it was";

  // The clipboard outlives the editor: another contact takes it too.
  openEditor(1);
  choose(0, "Paste");
  closeEditor();
  EXPECT_EQ(stored(1).extra[0], mainEntry);
}

TEST_F(EntryColumn, CutCarriesAColourOutsideThePaletteAndCopyTakesTheWhiteItShows) {
  // This colour is outside the palette, so entry 2 shows it as white.
  const Colour odd = 0x00123456;
  putEntries(0, {{2, entryOf("Odd", "9", "o@x", odd)}});
  open();
  openEditor(0);
  EXPECT_EQ(entry(2)->background(), kWhite);

  // Copy takes the white the entry shows, and Paste then gives that white to entry 3.
  choose(2, "Copy");
  EXPECT_EQ(session.entryClipboard.colour, kWhite);
  EXPECT_EQ(working(2).colour, odd) << "Copy leaves the entry as it is";
  choose(3, "Paste");
  EXPECT_EQ(working(3).colour, kWhite);

  // Cut takes the stored colour instead, so Paste onto entry 4 restores 0x00123456 both in the
  // record and on screen.
  choose(2, "Cut");
  EXPECT_EQ(session.entryClipboard, entryOf("Odd", "9", "o@x", odd));
  EXPECT_EQ(working(2), ContactEntry{});
  EXPECT_EQ(entry(2)->text(), "");
  choose(4, "Paste");
  EXPECT_EQ(working(4).colour, odd);
  EXPECT_EQ(entry(4)->background(), odd);
  // The pointer still on the pasted entry lights it again once it moves.
  hover(4, QPoint(11, 5));
  EXPECT_TRUE(highlighted(entry(4)));
  closeEditor();
  // The stored colour survives closing and saving.
  EXPECT_EQ(stored(0).extra[4].colour, odd);
}

TEST_F(EntryColumn, TheListsButtonsDialTheTrimmedNumberAndMailTheTrimmedAddress) {
  // Entry 0's number and address are padded with spaces; entry 1's number is letters, which the
  // dial passes on as they are.
  putEntries(0, {{0, entryOf("Zero", " (555) 12-34,#* ", "  z@example.org ")}, {1, entryOf("One", "abc", "x@y")}});
  open();
  openEditor(0);
  hover(0);
  // A right click on the Dial button dials as well.
  click(part("DialButton"), Qt::RightButton);
  // The dial reduces it (numberToDial), as it does for every other road.
  EXPECT_EQ(dialled, QStringList{"(555) 12-34,#*"});
  // Focus returns to the notes box after each button.
  EXPECT_EQ(QApplication::focusWidget(), editor->notesBox());
  click(part("EmailButton"));
  // Email writes a mailto of the trimmed address to the launch file that the fixture reads back.
  EXPECT_EQ(readFileBytes(launchFilePath()), QByteArray("mailto:z@example.org"));
  EXPECT_EQ(QApplication::focusWidget(), editor->notesBox());
  hover(1);
  click(part("DialButton"));
  EXPECT_EQ(dialled.value(1, "<none>"), "abc");
  // The call log is told which entry each number was.
  ASSERT_EQ(dialledFrom.size(), 2u);
  EXPECT_EQ(dialledFrom[0].entry, 0);
  EXPECT_EQ(dialledFrom[0].name, "Zero");
  EXPECT_EQ(dialledFrom[1].entry, 1);
  EXPECT_EQ(dialledFrom[1].name, "One");
  // Dialling and mailing neither hide nor minimise the editor.
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(editor->isMinimized());
}

TEST_F(EntryColumn, ChangedMovedCutAndPastedEntriesReachTheGroupFileOnlyWhenTheEditorCloses) {
  putEntries(3, {{0, entryOf("Stays", "0", "s@x", 0x00C0C0FF)},
                 {1, entryOf("Mover", "11", "m@x", 0x0000FFFF)},
                 {2, entryOf("Cut me", "22", "c@x", 0x00FF0000)}});
  open();
  // The contact at 3 lives in the group file of group 0, as the byte offsets below show.
  const QString file = groupFilePath(folder(), 0);
  const QByteArray before = readFileBytes(file);
  openEditor(3);
  // Read after the editor opens, so the check before closing compares with this state.
  const QByteArray opened = readFileBytes(file);

  // The entry editor of entry 0 renames it and picks colour option 10, then confirms.
  EXPECT_TRUE(withEntryEditor([&] { click(entry(0)); },
                              [](EntryEditor &d) {
                                fieldOf(d, "Contact")->setText("Changed");
                                d.findChild<QAbstractButton *>("ColorOption_10")->setChecked(true);
                                d.confirm();
                              }));
  hover(1);
  drag(entry(1), entry(20), Qt::LeftButton);
  choose(2, "Cut");
  choose(24, "Paste");
  EXPECT_EQ(readFileBytes(file), opened) << "the file waits for the editor to close";
  closeEditor();

  const QByteArray after = readFileBytes(file);
  ASSERT_EQ(after.size(), before.size());
  // Record 3 starts at 3 × 4784 = 14352; everything before it and after it must be unchanged.
  const qint64 at = 3 * 4784;
  EXPECT_EQ(after.left(at), before.left(at)) << "other records untouched";
  EXPECT_EQ(after.mid(at + 4784), before.mid(at + 4784));
  const QByteArray record = after.mid(at, 4784);
  // Colours are little-endian 32-bit values at 184 + 4k. Texts are 60-byte space-padded fields at
  // base + 60k: names at 284, numbers at 1784, emails at 3284. For example, entry 20's name is at
  // 284 + 1200 = 1484.
  auto colour = [&](int k) { return qFromLittleEndian<qint32>(record.constData() + 184 + 4 * k); };
  auto text = [&](int base, int k) { return record.mid(base + 60 * k, 60); };
  auto name = [&](int k) { return text(284, k); };
  auto number = [&](int k) { return text(1784, k); };
  auto email = [&](int k) { return text(3284, k); };
  const QByteArray blank(60, ' ');
  struct Case {
    int k;
    qint32 colour;
    QByteArray name, number, email;
  };
  // Vacated entries 1 and 2 and untouched entry 10 read 0x00FFFFFF with blank texts. The moved and
  // pasted entries keep their own colours.
  const Case cases[] = {
      {0, 0x0000FFFF, "Changed", "0", "s@x"},
      {1, 0x00FFFFFF, "", "", ""},
      {2, 0x00FFFFFF, "", "", ""},
      {20, 0x0000FFFF, "Mover", "11", "m@x"},
      {24, 0x00FF0000, "Cut me", "22", "c@x"},
      {10, 0x00FFFFFF, "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(colour(c.k), c.colour);
    EXPECT_EQ(name(c.k), c.name.leftJustified(60, ' '));
    EXPECT_EQ(number(c.k), c.number.leftJustified(60, ' '));
    EXPECT_EQ(email(c.k), c.email.leftJustified(60, ' '));
  }
  // The main name field at offset 4 still reads Owner, padded to 60.
  EXPECT_EQ(record.mid(4, 60), QByteArray("Owner").leftJustified(60, ' '));
}
