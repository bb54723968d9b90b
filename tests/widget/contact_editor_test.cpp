// The contact editor over the real main window: loading a slot, the keys
// and focus of the three fields, the colour buttons, the notes box, and the
// save that every way of closing makes.

#include "support/contact_editor_fixture.h"

#include "dialing/links.h"
#include "editor/contact_editor.h"
#include "platform/desktop/alert_sound.h"
#include "store/data_file.h"
#include "store/settings.h"
#include "store/slot_files.h"
#include "ui/ansi_input.h"
#include "ui/colours.h"
#include "ui/notes_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>

#include <functional>

namespace {

class ContactEditorTest : public ContactEditorFixture {
protected:
  // Opens the editor on a slot of the shown window, as a click on it does.
  void openEditor(int column, int index) { openEditorOn(column, index); }
  // Looks up a child of the editor by object name and type; it gives null when no such child
  // exists.
  template <typename T = QWidget> T *part(const char *name) const {
    return editor->findChild<T *>(QString::fromLatin1(name));
  }
  QLineEdit *field(const char *name) const { return part<QLineEdit>(name); }
  // mouseClick sends both a press and a release, so controls that act on release are exercised
  // with any mouse button.
  void release(const char *button, Qt::MouseButton which = Qt::LeftButton) { QTest::mouseClick(part(button), which); }
  // Types `text` into `w` one key at a time, any characters included.
  static void type(QWidget *w, const QString &text) {
    // Key_unknown, with the character as the event's text, lets characters that have no Qt key
    // code reach the widget. Both events go straight to w, whatever has the focus.
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
      QApplication::sendEvent(w, &up);
    }
  }
  // Waits for the editor's 200 ms refresh to have run.
  void tick() { QTest::qWait(300); }

  // Reads the slot back from the disk rather than the window, so the test checks what the save
  // wrote.
  ContactRecord stored(int group, int slot) const { return readContact(folder(), group, slot); }
  QByteArray dialIni() const {
    QFile f(settingsPath(folder()));
    // An unreadable settings file gives an empty array, so the size check that follows then fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QColor background(QWidget *w) const { return w->palette().color(QPalette::Window); }
  // Scans ColorOption_0 to ColorOption_14 and returns the first that is checked, or -1 when none
  // is.
  int checkedColour() const {
    for (int i = 0; i < 15; ++i)
      if (part<QAbstractButton>(qPrintable(QStringLiteral("ColorOption_%1").arg(i)))->isChecked()) return i;
    return -1;
  }
};

} // namespace

// Each way of closing works on its own empty slot, indexes 0 to 7 of column 1, so no earlier save
// hides a later one.
TEST_F(ContactEditorTest, EveryWayOfClosingAnEmptySlotSavesAnUntitledWhiteContactWithEmptyNotes) {
  struct Way {
    const char *name;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"Save and Exit", [this] { release("SaveBtn"); }},
      {"Escape in the name", [this] { QTest::keyClick(field("Contact"), Qt::Key_Escape); }},
      {"Escape in the notes", [this] { QTest::keyClick(editor->notesBox(), Qt::Key_Escape); }},
      {"Escape in the number", [this] { QTest::keyClick(field("Number"), Qt::Key_Escape); }},
      {"Enter in the email", [this] { QTest::keyClick(field("Email"), Qt::Key_Return); }},
      {"close box", [this] { editor->close(); }},
      {"program closing", [this] { modals.close(); }},
      {"program quitting under it", [this] { editor.reset(); }},
  };
  open();
  int index = 0;
  for (const Way &way : ways) {
    SCOPED_TRACE(way.name);
    // The slot starts with no notes file; opening the editor must create one.
    ASSERT_FALSE(hasNotes(0, index));
    openEditor(1, index);
    EXPECT_TRUE(hasNotes(0, index)) << "the notes file is created as the editor opens";
    EXPECT_TRUE(modals.isOpen());
    EXPECT_EQ(checkedColour(), 0);
    way.close();
    QApplication::processEvents();

    // The last way destroys the editor, so its visibility is checked only while it still exists.
    if (editor) {
      EXPECT_FALSE(editor->isVisible());
    }
    EXPECT_FALSE(modals.isOpen());
    EXPECT_FALSE(modals.canClose());
    EXPECT_EQ(slot(1, index)->text(), "Untitled");
    EXPECT_EQ(slot(1, index)->background(), kWhite);
    // The tag joins the number and email with a NUL character. Both are empty here, so the tag is
    // a lone NUL.
    EXPECT_EQ(slot(1, index)->tag(), QString(QChar(0)));
    const ContactRecord r = stored(0, index);
    EXPECT_EQ(r.main.name, ansi::padded("Untitled"));
    EXPECT_EQ(r.main.colour, kWhite);
    EXPECT_EQ(r.main.number, ansi::blank());
    EXPECT_EQ(r.main.email, ansi::blank());
    EXPECT_EQ(notes(0, index), QByteArray());
    // No ".new" file may be left beside the notes after the save.
    EXPECT_FALSE(QFile::exists(notesFilePath(folder(), 0, index) + ".new"));
    ++index;
  }
}

TEST_F(ContactEditorTest, NamesAreSavedWithoutOuterBlanksAndNumberAndEmailAsTyped) {
  struct Case {
    QString typedName, savedName, number, email, shownDetails;
  };
  const Case cases[] = {
      {"      ", "Untitled", "", "", QString(QChar(0))},
      {"   Ann Lee  ", "Ann Lee", " 555 12 ", " a@b.org ", QStringLiteral("555 12") + QChar(0) + "a@b.org"},
      {"Bob", "Bob", "   ", "", QString(QChar(0))},
  };
  open();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case &c = cases[i];
    SCOPED_TRACE(c.typedName.toStdString());
    // In these tests a window column is one above its stored group: column 2 is read back with
    // stored(1, i).
    openEditor(2, i);
    field("Contact")->setText(c.typedName);
    field("Number")->setText(c.number);
    field("Email")->setText(c.email);
    editor->closeEditor();
    EXPECT_EQ(slot(2, i)->text(), c.savedName);
    EXPECT_EQ(slot(2, i)->tag(), c.shownDetails);
    const ContactRecord r = stored(1, i);
    EXPECT_EQ(r.main.name, ansi::padded(c.savedName));
    EXPECT_EQ(r.main.number, ansi::padded(c.number));
    EXPECT_EQ(r.main.email, ansi::padded(c.email));
  }
}

TEST_F(ContactEditorTest, TheRecordIsWrittenWholeAtItsOffsetAndTheNotesWithCrLf) {
  put(2, 7, "Carol", "123", "c@x", 0x0080FF80);
  put(2, 8, "Next door", "9", "n@x", 0x000000FF);
  putNotes(2, 7, "line one\r\nline two");
  QFile before(groupFilePath(folder(), 2));
  open();
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray old = before.readAll();
  before.close();

  openEditor(3, 7);
  // The CR LF stored in the notes file is shown as a single line break.
  EXPECT_EQ(editor->notesBox()->toPlainText(), "line one\nline two");
  EXPECT_EQ(part("ShowName_4")->property("text").toString(), "extra");
  EXPECT_EQ(background(part("ShowName_4")), toQColor(0x00C0C0FF));
  editor->notesBox()->moveCursor(QTextCursor::End);
  // Return in the notes adds a new line, unlike Return in a field.
  QTest::keyClick(editor->notesBox(), Qt::Key_Return); // a line break, not a close
  QTest::keyClicks(editor->notesBox(), "three");
  EXPECT_TRUE(editor->isVisible());
  field("Contact")->setText("Caroline");
  editor->closeEditor();

  // The new line is written back as CR LF along with the stored ones.
  EXPECT_EQ(notes(2, 7), QByteArray("line one\r\nline two\r\nthree"));
  QFile after(groupFilePath(folder(), 2));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  const QByteArray now = after.readAll();
  // The group file keeps its size: only the bytes of slot 7 change.
  ASSERT_EQ(now.size(), old.size());
  // The test takes each record as 4784 bytes, so slot 7 starts at 7 × 4784 = 33488.
  const qint64 at = 7 * 4784;
  ContactRecord expected = ContactRecord::decode(old.mid(at, 4784));
  expected.main.name = ansi::padded("Caroline");
  // The expected record is the old one with only the name replaced, re-encoded. Any other field
  // the save lost would show up here.
  EXPECT_EQ(now.mid(at, 4784), expected.encode()) << "the additional entries are written back unchanged";
  EXPECT_EQ(now.left(at), old.left(at));
  EXPECT_EQ(now.mid(at + 4784), old.mid(at + 4784));
  // The slot keeps the colour that put gave it, because nothing in the editor changed it.
  EXPECT_EQ(slot(3, 7)->background(), 0x0080FF80);
}

TEST_F(ContactEditorTest, TheColourButtonFollowsTheSlotsOwnColour) {
  put(0, 0, "Highlighted", "", "", 0x00FF8080); // button 13
  put(0, 1, "Off palette", "", "", 0x00123456);
  put(0, 2, "Plain", "", "", 0x0000FFFF); // button 10
  open();
  struct Case {
    int index;
    std::function<void()> before;
    int button;
    Colour saved;
  };
  // Pointing at slot 0 highlights it first, yet button 13 is still checked because the editor
  // reads the stored colour. A colour that matches no button checks button 0 and is saved as
  // kWhite.
  const Case cases[] = {
      {0, [this] { point(1, 0); }, 13, 0x00FF8080},
      {1, [] {}, 0, kWhite},
      {2, [] {}, 10, 0x0000FFFF},
      // A slot showing what the disk does not hold (a window another copy
      // wrote under): the editor takes the disk's empty slot, white.
      {3, [this] { slot(1, 3)->setText("Odd"), slot(1, 3)->setBackground(0x00010203); }, 0, kWhite},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.index);
    c.before();
    openEditor(1, c.index);
    EXPECT_EQ(checkedColour(), c.button);
    editor->closeEditor();
    EXPECT_EQ(stored(0, c.index).main.colour, c.saved);
    EXPECT_EQ(slot(1, c.index)->background(), c.saved);
    // After the editor closes, the slot never keeps the palette's highlight colour.
    EXPECT_NE(background(slot(1, c.index)), QApplication::palette().color(QPalette::Highlight));
  }
}

// Releasing ColorOption_9 with any mouse button picks it. The focus then goes to the first empty
// field in the order Contact, Number, Email, or to Contact when none is empty.
TEST_F(ContactEditorTest, AReleasedColourButtonIsChosenAndTheFocusGoesToTheFirstEmptyField) {
  struct Case {
    const char *name, *number, *email;
    Qt::MouseButton button;
    const char *focus;
  };
  const Case cases[] = {
      {"", "1", "e", Qt::LeftButton, "Contact"},
      {"A", "", "e", Qt::RightButton, "Number"},
      {"A", "1", "", Qt::MiddleButton, "Email"},
      {"A", "1", "e", Qt::LeftButton, "Contact"},
  };
  open();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case &c = cases[i];
    SCOPED_TRACE(i);
    openEditor(1, i);
    field("Contact")->setText(c.name);
    field("Number")->setText(c.number);
    field("Email")->setText(c.email);
    // The focus starts in the notes, so any move the test sees comes from the colour button.
    editor->notesBox()->setFocus();
    release("ColorOption_9", c.button);
    EXPECT_EQ(checkedColour(), 9);
    EXPECT_EQ(QApplication::focusWidget(), part(c.focus));
    editor->closeEditor();
    EXPECT_EQ(stored(0, i).main.colour, 0x000000FF);
  }
}

TEST_F(ContactEditorTest, EnterAndTheArrowKeysMoveBetweenTheFieldsWhichSelectTheirText) {
  put(0, 0, "Ann", "555", "ann@x");
  open();
  openEditor(1, 0);
  struct Step {
    const char *from;
    Qt::Key key;
    const char *to;
  };
  // Return and Enter move down, Up moves back, and Up in Contact or Down in Email stays put. The
  // target field's whole text is selected, and the editor stays open.
  const Step steps[] = {
      {"Contact", Qt::Key_Return, "Number"}, {"Number", Qt::Key_Up, "Contact"}, {"Contact", Qt::Key_Down, "Number"},
      {"Number", Qt::Key_Enter, "Email"},    {"Email", Qt::Key_Up, "Number"},   {"Number", Qt::Key_Down, "Email"},
      {"Contact", Qt::Key_Up, "Contact"},    {"Email", Qt::Key_Down, "Email"},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(std::string(s.from) + " -> " + s.to);
    // The field is given the focus first so the key arrives as it would when the user types.
    field(s.from)->setFocus();
    QTest::keyClick(field(s.from), s.key);
    EXPECT_EQ(QApplication::focusWidget(), field(s.to));
    EXPECT_EQ(field(s.to)->selectedText(), field(s.to)->text());
    EXPECT_TRUE(editor->isVisible());
  }
}

TEST_F(ContactEditorTest, NumberTakesOnlyNumberKeysAndNoFieldTakesWhatTheFilesCannotHold) {
  open();
  openEditor(1, 0);
  const int alerts = alertSoundCount();
  // In "(12) a3-4#*,x" only "a" and "x" are refused, which makes two alerts. Digits, parentheses,
  // blanks, "-", "#", "*" and "," are kept.
  QTest::keyClicks(field("Number"), "(12) a3-4#*,x");
  EXPECT_EQ(field("Number")->text(), "(12) 3-4#*,");
  EXPECT_EQ(alertSoundCount(), alerts + 2);

  // Only the arrow is refused, with one alert. The blanks on either side of it stay, which is why
  // two blanks remain.
  type(field("Contact"), QStringLiteral("Zoë €5 → ok"));
  EXPECT_EQ(field("Contact")->text(), QStringLiteral("Zoë €5  ok"));
  EXPECT_EQ(alertSoundCount(), alerts + 3);
  field("Email")->setFocus();
  // A pasted insertion that holds a refused character is dropped whole, leaving the field empty,
  // with one alert.
  field("Email")->insert(QStringLiteral("a→b")); // as a paste arrives
  EXPECT_EQ(field("Email")->text(), "");
  EXPECT_EQ(alertSoundCount(), alerts + 4);
  type(editor->notesBox(), QStringLiteral("ça → va"));
  EXPECT_EQ(editor->notesBox()->toPlainText(), QStringLiteral("ça  va"));
  EXPECT_EQ(alertSoundCount(), alerts + 5);

  // The field already holds 10 characters, and 60 more are capped at 40 in all. The number field
  // goes from 11 characters to its cap of 25.
  QTest::keyClicks(field("Contact"), QString(60, 'x'));
  EXPECT_EQ(field("Contact")->text().size(), 40);
  QTest::keyClicks(field("Number"), QString(60, '1'));
  EXPECT_EQ(field("Number")->text().size(), 25);

  editor->closeEditor();
  // The saved notes keep both blanks where the arrow was dropped.
  EXPECT_EQ(notes(0, 0), QByteArray("\xE7"
                                    "a  va"));
}

TEST_F(ContactEditorTest, TabAndShiftTabLeaveEveryFieldNumberIncluded) {
  put(0, 0, "Ann", "555", "ann@x");
  open();
  openEditor(1, 0);
  const int alerts = alertSoundCount();
  // Tab and Shift+Tab must leave each field and come back with its text unchanged, and without the
  // alert a refused key gives.
  for (const char *name : {"Contact", "Number", "Email"}) {
    SCOPED_TRACE(name);
    QLineEdit *f = field(name);
    const QString before = f->text();
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, f) << "Tab moved the focus on";
    ASSERT_NE(next, nullptr);
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), f) << "Shift+Tab came back";
    EXPECT_EQ(f->text(), before);
  }
  EXPECT_EQ(alertSoundCount(), alerts) << "Tab is no refused character";
}

TEST_F(ContactEditorTest, ALongerStoredNameIsNotCutWhenTheEditorOpens) {
  // At 55 characters the name is longer than the 40 that typing allows. The limit applies only to
  // typing, so the name loads and saves whole.
  const QString longName = QString(55, 'n');
  put(0, 0, longName);
  open();
  openEditor(1, 0);
  EXPECT_EQ(field("Contact")->text(), longName);
  editor->closeEditor();
  EXPECT_EQ(stored(0, 0).main.name, ansi::padded(longName));
}

TEST_F(ContactEditorTest, TheRefreshShowsTheNameInTheCaptionAndEnablesTheMainButtons) {
  open();
  openEditor(1, 0);
  // Before the first refresh, the caption is " Contact" with a leading blank.
  EXPECT_EQ(editor->windowTitle(), " Contact");
  struct Case {
    QString name, number, email, caption;
    bool dial, mail;
  };
  // The caption shows the name untrimmed (" Bob " gives "Contact -  Bob "). The buttons are
  // enabled by any non-empty text, blanks included: a number of "   " enables dialling, and an
  // email of " " enables mail.
  const Case cases[] = {
      {"", "", "", "Contact", false, false},
      {" Bob ", "   ", "", "Contact -  Bob ", true, false},
      {"Ann", "", "x", "Contact - Ann", false, true},
      {"Ann", "1", " ", "Contact - Ann", true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    field("Contact")->setText(c.name);
    field("Number")->setText(c.number);
    field("Email")->setText(c.email);
    // tick lets the timed refresh run before the caption and buttons are read.
    tick();
    EXPECT_EQ(editor->windowTitle(), c.caption);
    EXPECT_EQ(part("DialButtonM")->isEnabled(), c.dial);
    EXPECT_EQ(part("EmailButtonM")->isEnabled(), c.mail);
  }
}

TEST_F(ContactEditorTest, TheMainDialAndEmailButtonsDialTheTrimmedNumberAndMailTheUntrimmedAddress) {
  open();
  openEditor(1, 0);
  field("Number")->setText(" (234) 555-12,34 #9* ");
  field("Email")->setText(" ann@example.org ");
  tick();
  // A right-button release dials too. The dialled number is the trimmed one.
  release("DialButtonM", Qt::RightButton);
  // The dial reduces it (numberToDial), as it does for every other road.
  EXPECT_EQ(dialled, QStringList{"(234) 555-12,34 #9*"});
  // The call log is told which contact it was: its group and slot, its own number.
  ASSERT_EQ(dialledFrom.size(), 1u);
  EXPECT_EQ(dialledFrom[0].source, kSourceEditor);
  // Column 1 is shown from session.columnGroups[0], which is the group the call log is given.
  EXPECT_EQ(dialledFrom[0].group, session.columnGroups[0]);
  EXPECT_EQ(dialledFrom[0].slot, 0);
  EXPECT_EQ(dialledFrom[0].entry, -1);
  EXPECT_EQ(dialledFrom[0].name, field("Contact")->text().trimmed());
  // After dialling, the focus goes back to the notes.
  EXPECT_EQ(QApplication::focusWidget(), editor->notesBox());

  field("Number")->setText("abc");
  release("DialButtonM");
  // The dial button passes "abc" on unfiltered; the number field's key filter does not apply to
  // setText.
  EXPECT_EQ(dialled.value(1, "<none>"), "abc");

  release("EmailButtonM");
  // The launch file receives "mailto:" followed by the untrimmed address, blanks and all.
  EXPECT_EQ(readFileBytes(launchFilePath()), QByteArray("mailto: ann@example.org "));
  EXPECT_EQ(QApplication::focusWidget(), editor->notesBox());
  EXPECT_TRUE(editor->isVisible());
}

TEST_F(ContactEditorTest, SaveAndContinueSavesAndStaysOpen) {
  open();
  openEditor(1, 5);
  // Right-button releases pick colour 3 and press Save and Continue. The editor stays open and
  // modal, the empty slot becomes "Untitled", and the chosen 0x00C0FFC0 is saved.
  release("ColorOption_3", Qt::RightButton);
  release("SaveCBtn", Qt::RightButton);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(modals.isOpen());
  EXPECT_EQ(field("Contact")->text(), "Untitled");
  EXPECT_EQ(slot(1, 5)->text(), "Untitled");
  EXPECT_EQ(slot(1, 5)->background(), 0x00C0FFC0);
  EXPECT_EQ(stored(0, 5).main.name, ansi::padded("Untitled"));

  field("Contact")->setText("Dora");
  QTest::keyClicks(editor->notesBox(), "later");
  release("SaveBtn");
  EXPECT_EQ(slot(1, 5)->text(), "Dora");
  EXPECT_EQ(stored(0, 5).main.name, ansi::padded("Dora"));
  // The colour saved by Save and Continue carries into the final save.
  EXPECT_EQ(stored(0, 5).main.colour, 0x00C0FFC0);
  EXPECT_EQ(notes(0, 5), "later");
}

TEST_F(ContactEditorTest, TheLargeFontSwitchKeepsTheNotesAndIsSavedAtOnce) {
  put(0, 0, "Ann");
  putNotes(0, 0, "some notes");
  open();
  openEditor(1, 0);
  // The notes are kept in two boxes, and only one of them is visible at a time.
  EXPECT_TRUE(part("Text1_0")->isVisible());
  EXPECT_FALSE(part("Text1_1")->isVisible());
  release("BoldCheck");
  EXPECT_TRUE(part<QCheckBox>("BoldCheck")->isChecked());
  EXPECT_TRUE(part("Text1_1")->isVisible());
  EXPECT_FALSE(part("Text1_0")->isVisible());
  EXPECT_EQ(editor->notesBox(), part("Text1_1"));
  EXPECT_EQ(editor->notesBox()->toPlainText(), "some notes");
  EXPECT_EQ(QApplication::focusWidget(), part("Text1_1"));
  // After the switch, the larger box holds the same text, has the focus and uses a bigger font.
  EXPECT_GT(part("Text1_1")->font().pointSizeF(), part("Text1_0")->font().pointSizeF());
  const QByteArray ini = dialIni();
  // The settings file must be 42 bytes long, holding the switch as a little-endian 16-bit value at
  // offset 32, written as soon as the box is clicked.
  ASSERT_EQ(ini.size(), 42);
  EXPECT_EQ(qFromLittleEndian<qint16>(ini.constData() + 32), 1);
  editor->closeEditor();
  EXPECT_EQ(notes(0, 0), "some notes");

  openEditor(1, 0);
  // Reopening the editor restores the switch, and unchecking it writes 0 at once.
  EXPECT_TRUE(part<QCheckBox>("BoldCheck")->isChecked());
  EXPECT_TRUE(part("Text1_1")->isVisible());
  release("BoldCheck");
  EXPECT_EQ(qFromLittleEndian<qint16>(dialIni().constData() + 32), 0);
  EXPECT_TRUE(part("Text1_0")->isVisible());
}

TEST_F(ContactEditorTest, EveryCaptionFitsItsControl) {
  open();
  openEditor(1, 0);
  for (QAbstractButton *b : editor->findChildren<QAbstractButton *>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    // Check boxes must fit their size hint; other buttons must fit their text plus 6 pixels.
    // Labels may be up to 2 pixels shorter than their font's height.
    if (qobject_cast<QCheckBox *>(b)) EXPECT_LE(b->sizeHint().width(), b->width());
    else EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 6, b->width());
  }
  for (QLabel *l : editor->findChildren<QLabel *>())
    if (!l->text().isEmpty()) {
      SCOPED_TRACE(l->objectName().toStdString());
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
      EXPECT_LE(l->fontMetrics().height(), l->height() + 2);
    }
}

TEST_F(ContactEditorTest, AClickOnASlotOpensTheEditorOverTheHiddenMainWindow) {
  put(0, 2, "Eve", "77", "eve@x", 0x00C0C0FF);
  open();
  bool mainHidden = false;
  // The opener is replaced with one that runs a modal ContactEditor through exec. The timer fires
  // inside that event loop: it checks the main window is hidden and the editor sits at its
  // position, edits the name, and closes with Escape, which saves.
  edit->setEditorOpener([&] {
    ContactEditor opened(session, *edit, pointing, modals);
    QTimer::singleShot(100, &opened, [&] {
      mainHidden = !edit->isVisible();
      EXPECT_EQ(QApplication::activeModalWidget(), &opened);
      EXPECT_EQ(opened.pos(), edit->pos());
      opened.findChild<QLineEdit *>("Contact")->setText("Eve Adams");
      QTest::keyClick(&opened, Qt::Key_Escape);
    });
    opened.exec();
  });
  // The slot is pointed at before the press and release at (10, 5), as a real click would do.
  point(1, 2);
  send(slot(1, 2), QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton);
  send(slot(1, 2), QEvent::MouseButtonRelease, QPointF(10, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(mainHidden);
  // Once exec returns, the main window is shown again. The slot keeps its colour and tag and shows
  // the saved name.
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(slot(1, 2)->text(), "Eve Adams");
  EXPECT_EQ(slot(1, 2)->background(), 0x00C0C0FF);
  EXPECT_EQ(slot(1, 2)->tag(), QStringLiteral("77") + QChar(0) + "eve@x");
  EXPECT_EQ(stored(0, 2).main.name, ansi::padded("Eve Adams"));
}

// The card lines a contact came with are its own: the editor's save keeps
// them where they are, and a new contact typed into a slot never takes
// those an interrupted move left under the empty slot.
TEST_F(ContactEditorTest, ASaveKeepsTheContactsOwnCardLinesAndANewContactTakesNoneLeftBehind) {
  // Slot 0 holds a contact with its own left-over card lines. Slot 1 has no contact but has stale
  // lines under it.
  const QByteArray own = "BEGIN:VCARD\r\nVERSION:4.0\r\nORG:Okafor Clinic\r\nEND:VCARD\r\n";
  const QByteArray stale = "BEGIN:VCARD\r\nVERSION:4.0\r\nORG:Somebody Else's\r\nEND:VCARD\r\n";
  ContactRecord grace = blankContactRecord();
  grace.main.name = ansi::padded("Grace Okafor");
  writeContact(folder(), 0, 0, grace);
  // This lambda hides the fixture's put. An ASSERT inside it returns only from the lambda, not
  // from the test.
  const auto put = [&](int slot, const QByteArray &bytes) {
    QFile f(leftOversFilePath(folder(), 0, slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  put(0, own);
  put(1, stale);
  open();

  openEditor(1, 0);
  type(field("Number"), "555");
  release("SaveBtn");
  QApplication::processEvents();
  // Saving a number change leaves slot 0's own lines byte for byte as they were.
  EXPECT_EQ(readDataFileIfPresent(leftOversFilePath(folder(), 0, 0)), own);

  openEditor(1, 1);
  type(field("Contact"), "New Person");
  release("SaveBtn");
  QApplication::processEvents();
  EXPECT_EQ(stored(0, 1).main.name, ansi::padded("New Person"));
  // Once a new contact is saved into slot 1, nothing is read back from its left-over file.
  EXPECT_FALSE(readDataFileIfPresent(leftOversFilePath(folder(), 0, 1)));
}
