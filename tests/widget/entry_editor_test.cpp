// The entry editor over the contact editor's entry column: where it opens,
// what it loads, its keys, its colour buttons, and that only OK changes the
// entry and its label.

#include "entry_editor_fixture.h"

#include "ui/caption_clock.h"

#include "editor/contact_editor_layout.h"
#include "platform/desktop/alert_sound.h"
#include "platform/desktop/twips.h"
#include "ui/colours.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {

// Adds two helpers to the fixture: one reads which colour button the entry editor has checked, and
// one clicks an entry and edits it. Tests use these to check what the dialog loaded and to fail
// when no dialog appears.
class EntryEditorTest : public EntryEditorFixture {
protected:
  // Scans the buttons ColorOption_0 to ColorOption_14 and returns the index of the first checked
  // one. It returns -1 when none is checked, which is how the cases below state that no button was
  // preselected.
  static int checkedColour(EntryEditor &d) {
    for (int i = 0; i < 15; ++i)
      if (d.findChild<QAbstractButton *>(QStringLiteral("ColorOption_%1").arg(i))->isChecked()) return i;
    return -1;
  }
  // Clicks entry k and runs `inside` in the entry editor it opens.
  void editEntry(int k, const std::function<void(EntryEditor &)> &inside) {
    // ASSERT_TRUE inside this void helper returns only from the helper. The failure is recorded,
    // but the calling test keeps running with whatever the lambda set.
    ASSERT_TRUE(withEntryEditor([&] { click(entry(k)); }, inside));
  }
};

} // namespace

TEST_F(EntryEditorTest, ItOpensLevelWithItsEntryAndNeverBelowTheMainWindow) {
  open();
  // The main window is placed at a fixed position and the contact editor is put at the same spot.
  // This gives stable frame geometries to compare the entry editor's place against.
  edit->move(40, 30);
  openEditor(0);
  editor->move(edit->pos());
  const QRect mainOuter = edit->frameGeometry();
  const QRect editorOuter = editor->frameGeometry();
  // Entries 0, 12 and 24 sample the top, middle and bottom of the entry column.
  for (int k : {0, 12, 24}) {
    SCOPED_TRACE(k);
    QRect place;
    editEntry(k, [&](EntryEditor &d) { place = d.frameGeometry(); });
    // QRect::bottom() is top + height - 1, so mainOuter.bottom() + 1 is the first row below the
    // main window. This bound therefore lets the entry editor reach at most that row.
    EXPECT_LE(place.bottom(), mainOuter.bottom() + 1);
    EXPECT_NEAR(place.right(), editorOuter.right(), 1) << "right edges line up";
    EXPECT_GE(place.top(), mainOuter.top());
    // The entry's screen top is taken as the contact editor's frame top plus the label's y.
    // Whether the whole entry editor fits below that point, without passing the main window's
    // bottom, decides which placement is expected.
    const int entryTop = editorOuter.top() + entry(k)->y();
    if (entryTop + place.height() <= mainOuter.bottom() + 1)
      EXPECT_NEAR(place.top(), entryTop, 1) << "level with the entry when there is room";
    else EXPECT_NEAR(place.bottom(), mainOuter.bottom(), 1) << "raised to the main window's bottom edge";
  }
  // Entry 24 is the lowest: it has no room and must be raised.
  QRect lowest;
  // This time the top is compared with entry 24's own top rather than the main window's edge. It
  // shows that the dialog actually moved up from its entry.
  editEntry(24, [&](EntryEditor &d) { lowest = d.frameGeometry(); });
  EXPECT_LT(lowest.top(), editorOuter.top() + entry(24)->y());
}

TEST_F(EntryEditorTest, ItLoadsTheEntryAndItsColourFromTheLabel) {
  // Both stored entries are padded by entryOf, and entry 0 also has blanks typed after its name
  // and number, yet the expected field texts are trimmed. Entry 2 gets 0x00123456, a colour none
  // of the buttons offers.
  putEntries(0, {{0, entryOf("Ann  ", "555 ", "a@x", 0x0000FF00)}, {2, entryOf("Odd", "", "", 0x00123456)}});
  open();
  openEditor(0);
  struct Case {
    int k;
    std::function<void()> before;
    QString name, number, email;
    int button;
  };
  // In the last case the label is given text and the odd colour while the record stays empty. The
  // fields still load empty, so they come from the record, but no button is checked because the
  // label's colour matches none.
  const Case cases[] = {
      {0, [] {}, "Ann", "555", "a@x", 11},
      {0, [this] { hover(0); }, "Ann", "555", "a@x", 11}, // lit when clicked: its own colour still counts
      {1, [] {}, "", "", "", 0},
      {2, [] {}, "Odd", "", "", 0}, // shown white, so white is chosen
      {3, [this] { entry(3)->setText("Pasted"), entry(3)->setBackground(0x00123456); }, "", "", "", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    // Runs on the contact editor before the click, for example pointing at entry 0 so that it is
    // highlighted at the moment it is clicked.
    c.before();
    editEntry(c.k, [&](EntryEditor &d) {
      EXPECT_EQ(d.windowTitle(), " Telvarin - Entry");
      EXPECT_EQ(fieldOf(d, "Contact")->text(), c.name);
      EXPECT_EQ(fieldOf(d, "Number")->text(), c.number);
      EXPECT_EQ(fieldOf(d, "Email")->text(), c.email);
      EXPECT_EQ(checkedColour(d), c.button);
      EXPECT_EQ(QApplication::focusWidget(), fieldOf(d, "Contact"));
    });
  }
}

TEST_F(EntryEditorTest, EscapeAndTheCloseBoxLeaveTheEntryAsItWas) {
  putEntries(0, {{0, entryOf("Keep", "1", "k@x", 0x00C0C0FF)}});
  open();
  openEditor(0);
  // A copy of the whole working record taken before any edit. Every way of closing must leave the
  // record equal to it.
  const ContactRecord before = editor->workingRecord();
  struct Way {
    const char *name;
    std::function<void(EntryEditor &)> close;
  };
  const Way ways[] = {
      {"Escape in the name", [](EntryEditor &d) { QTest::keyClick(fieldOf(d, "Contact"), Qt::Key_Escape); }},
      {"Escape in the email", [](EntryEditor &d) { QTest::keyClick(fieldOf(d, "Email"), Qt::Key_Escape); }},
      {"close box", [](EntryEditor &d) { d.close(); }},
  };
  // Entry 0 holds data and entry 1 is empty, so each of the three ways of closing is checked on a
  // filled entry and on an empty one.
  for (int k : {0, 1})
    for (const Way &way : ways) {
      SCOPED_TRACE(std::to_string(k) + way.name);
      editEntry(k, [&](EntryEditor &d) {
        fieldOf(d, "Contact")->setText("Changed");
        fieldOf(d, "Number")->setText("999");
        // Text changes and a colour click give the dialog something to discard.
        QTest::mouseClick(d.findChild<QWidget *>("ColorOption_9"), Qt::LeftButton);
        way.close(d);
        EXPECT_FALSE(d.isVisible());
      });
      EXPECT_EQ(editor->workingRecord(), before);
      // The label also keeps its text and colour; the empty entry stays blank and white.
      EXPECT_EQ(entry(k)->text(), k == 0 ? "Keep" : "");
      EXPECT_EQ(entry(k)->background(), k == 0 ? 0x00C0C0FF : kWhite);
      EXPECT_TRUE(editor->isVisible()) << "Escape here does not close the contact editor";
    }
}

TEST_F(EntryEditorTest, OKWritesTheEntryAndItsLabelAsTyped) {
  putEntries(0, {{2, entryOf("Odd", "", "", 0x00123456)}});
  open();
  openEditor(0);
  // The label's colour is set to the odd value after the editor opens. The entry 2 case then
  // starts from a label colour that matches no button.
  entry(2)->setBackground(0x00123456); // as after pasting such a colour
  struct Case {
    int k;
    QString name, number, email;
    int button;
    QString caption;
    Colour colour;
  };
  // button -2 means no colour is clicked. In that case the fields are only overwritten when a name
  // is given, so the first case presses OK on the loaded empty entry. caption is the name the
  // record and the label are expected to end with.
  const Case cases[] = {
      {0, "", "", "", -2, "Untitled", kWhite},                // OK at once on an empty entry
      {1, " Bo ", " 12 ", " b@x ", 13, " Bo ", 0x00FF8080},   // not trimmed
      {3, "   ", "", "", -2, "   ", kWhite},                  // blanks are a name here
      {2, "Still odd", "5", "", -2, "Still odd", 0x00123456}, // no button chosen: colour kept
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    editEntry(c.k, [&](EntryEditor &d) {
      if (c.button != -2 || !c.name.isEmpty()) {
        fieldOf(d, "Contact")->setText(c.name);
        fieldOf(d, "Number")->setText(c.number);
        fieldOf(d, "Email")->setText(c.email);
      }
      if (c.button >= 0)
        QTest::mouseClick(d.findChild<QWidget *>(QStringLiteral("ColorOption_%1").arg(c.button)), Qt::RightButton);
      QTest::mouseClick(d.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
      EXPECT_FALSE(d.isVisible());
    });
    // The expectation is built with entryOf, so it compares padded fields. The name part uses
    // caption, which differs from the typed name only for the empty entry that becomes "Untitled".
    EXPECT_EQ(working(c.k), entryOf(c.caption, c.number, c.email, c.colour));
    EXPECT_EQ(entry(c.k)->text(), c.caption);
    EXPECT_EQ(entry(c.k)->background(), c.colour);
    // The entry list's index is expected to stay 0 whichever entry was edited.
    EXPECT_EQ(editor->entryList().entryIndex(), 0);
  }
  // Closing the contact editor stores it. Entry 1 is then read back from group 0 with its leading
  // and trailing blanks kept.
  closeEditor();
  EXPECT_EQ(stored(0).extra[1], entryOf(" Bo ", " 12 ", " b@x ", 0x00FF8080));
}

TEST_F(EntryEditorTest, EnterAndTheArrowsMoveBetweenTheFieldsAndEnterInEmailConfirms) {
  putEntries(0, {{0, entryOf("Ann", "555", "ann@x")}});
  open();
  openEditor(0);
  struct Step {
    const char *from;
    Qt::Key key;
    const char *to;
  };
  // Each step focuses `from`, presses `key` and expects the focus in `to` with all its text
  // selected. Return and Enter both move down, and Up in the name field stays there.
  const Step steps[] = {
      {"Contact", Qt::Key_Return, "Number"}, {"Number", Qt::Key_Up, "Contact"}, {"Contact", Qt::Key_Down, "Number"},
      {"Number", Qt::Key_Enter, "Email"},    {"Email", Qt::Key_Up, "Number"},   {"Number", Qt::Key_Down, "Email"},
      {"Contact", Qt::Key_Up, "Contact"},
  };
  editEntry(0, [&](EntryEditor &d) {
    for (const Step &s : steps) {
      SCOPED_TRACE(std::string(s.from) + " -> " + s.to);
      fieldOf(d, s.from)->setFocus();
      QTest::keyClick(fieldOf(d, s.from), s.key);
      EXPECT_EQ(QApplication::focusWidget(), fieldOf(d, s.to));
      // Arriving in a field by key selects its whole text.
      EXPECT_EQ(fieldOf(d, s.to)->selectedText(), fieldOf(d, s.to)->text());
      EXPECT_TRUE(d.isVisible());
    }
    fieldOf(d, "Email")->setText("new@x");
    // Return in the email field, unlike in the two fields above it, confirms and closes the
    // dialog.
    QTest::keyClick(fieldOf(d, "Email"), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  // The confirmed email is stored padded, like every field.
  EXPECT_EQ(working(0).email, ansi::padded("new@x"));
}

TEST_F(EntryEditorTest, EnterOrSpaceOnOKConfirms) {
  putEntries(0, {{0, entryOf("Ann", "555", "")}, {1, entryOf("Bob", "666", "")}});
  open();
  openEditor(0);
  const struct {
    int k;
    Qt::Key key;
  } presses[] = {{0, Qt::Key_Return}, {1, Qt::Key_Space}};
  // Each key confirms a different entry, so each result is checked on its own entry and not on one
  // already changed.
  for (const auto &p : presses) {
    SCOPED_TRACE(p.k);
    editEntry(p.k, [&](EntryEditor &d) {
      fieldOf(d, "Email")->setText("x@y");
      auto *ok = d.findChild<QPushButton *>("OKBtn");
      ok->setFocus();
      QTest::keyClick(ok, p.key);
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(working(p.k).email, ansi::padded("x@y"));
  }
}

TEST_F(EntryEditorTest, AColourButtonSendsTheFocusToTheFirstEmptyField) {
  open();
  openEditor(0);
  struct Case {
    const char *name, *number, *email, *focus;
  };
  // Each case leaves at most one field empty, and the focus goes to that field. With none empty,
  // the focus goes back to the name field.
  const Case cases[] = {
      {"", "1", "e", "Contact"}, {"A", "", "e", "Number"}, {"A", "1", "", "Email"}, {"A", "1", "e", "Contact"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.focus);
    editEntry(0, [&](EntryEditor &d) {
      fieldOf(d, "Contact")->setText(c.name);
      fieldOf(d, "Number")->setText(c.number);
      fieldOf(d, "Email")->setText(c.email);
      // Clicked with the middle button, colour 14 is still checked.
      QTest::mouseClick(d.findChild<QWidget *>("ColorOption_14"), Qt::MiddleButton);
      EXPECT_EQ(checkedColour(d), 14);
      EXPECT_EQ(QApplication::focusWidget(), fieldOf(d, c.focus));
    });
  }
}

TEST_F(EntryEditorTest, TheFieldsTakeOnlyWhatTheFilesCanHold) {
  open();
  openEditor(0);
  editEntry(0, [&](EntryEditor &d) {
    const int alerts = alertSoundCount();
    // Of the typed characters, 'a' and 'x' are dropped with one alert sound each. Digits, blanks,
    // parentheses, '-', '#', '*' and ',' are kept.
    QTest::keyClicks(fieldOf(d, "Number"), "(12) a3-4#*,x");
    EXPECT_EQ(fieldOf(d, "Number")->text(), "(12) 3-4#*,");
    EXPECT_EQ(alertSoundCount(), alerts + 2);
    fieldOf(d, "Contact")->setFocus();
    // insert() of a whole string containing '→' is refused entirely, 'Zoë' included, with a single
    // alert.
    fieldOf(d, "Contact")->insert(QStringLiteral("Zoë → x"));
    EXPECT_EQ(fieldOf(d, "Contact")->text(), "") << "a text Windows-1252 cannot hold is refused whole";
    EXPECT_EQ(alertSoundCount(), alerts + 3);
    // 'Zoë €' is accepted since Windows-1252 has both ë and €. The 60 typed characters are then
    // cut off where the name reaches 40 characters in all.
    fieldOf(d, "Contact")->insert(QStringLiteral("Zoë €"));
    QTest::keyClicks(fieldOf(d, "Contact"), QString(60, 'x'));
    EXPECT_EQ(fieldOf(d, "Contact")->text().size(), 40);
    QTest::keyClicks(fieldOf(d, "Email"), QString(70, 'e'));
    EXPECT_EQ(fieldOf(d, "Email")->text().size(), 60);
    // confirm() accepts the values without a click on OK.
    d.confirm();
  });
  closeEditor();
  const QByteArray group = readFileBytes(groupFilePath(folder(), 0));
  // The six bytes at offset 284 of group 0's file are expected to hold the saved name's start.
  // That is ë as 0xEB and € as 0x80 in Windows-1252, then the first typed x.
  EXPECT_EQ(group.mid(284, 6), QByteArray("Zo\xEB \x80x"));
}

TEST_F(EntryEditorTest, TabAndShiftTabMoveTheFocusOutOfNumber) {
  putEntries(0, {{0, entryOf("Ann", "555", "ann@x")}});
  open();
  openEditor(0);
  editEntry(0, [&](EntryEditor &d) {
    const int alerts = alertSoundCount();
    QLineEdit *number = fieldOf(d, "Number");
    number->setFocus();
    // Tab leaves the number field instead of being taken as a character.
    QTest::keyClick(number, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, number);
    ASSERT_NE(next, nullptr);
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), number);
    EXPECT_EQ(number->text(), "555");
    // No alert sounds and the number is unchanged, so neither Tab nor Shift+Tab is treated as
    // refused input.
    EXPECT_EQ(alertSoundCount(), alerts);
    EXPECT_TRUE(d.isVisible());
  });
}

TEST_F(EntryEditorTest, EveryCaptionFitsItsControl) {
  open();
  openEditor(0);
  editEntry(0, [&](EntryEditor &d) {
    for (QLabel *l : d.findChildren<QLabel *>()) {
      SCOPED_TRACE(l->objectName().toStdString());
      // Each label's text must fit its width, and its line height may exceed the label by at most
      // 2 pixels.
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
      EXPECT_LE(l->fontMetrics().height(), l->height() + 2);
    }
    // Only the dialog's direct children are checked against its rectangle, because a deeper
    // widget's geometry is relative to its own parent.
    for (QWidget *w : d.findChildren<QWidget *>())
      if (w->parentWidget() == &d) {
        EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
      }
  });
  // The contact editor's dial and email buttons must fit their text with 6 pixels to spare.
  for (const char *name : {"DialButton", "EmailButton"}) {
    auto *b = part<QPushButton>(name);
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 6, b->width()) << name;
  }
}
