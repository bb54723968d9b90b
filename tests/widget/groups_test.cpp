// The group windows driven like a user would: the name editor's colour
// buttons, Enter and close box; the picker's items, hands, help line,
// refusals and group moves; and the main window's headers that open them,
// swap columns and clear groups.

#include "support/main_window_fixture.h"

#include "groups/group_move.h"
#include "groups/group_name_form.h"
#include "groups/group_picker.h"
#include "platform/desktop/alert_sound.h"
#include "store/settings.h"
#include "ui/colours.h"
#include "ui/label_drag.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

GroupNameRecord named(const QString &name, std::int16_t bold, std::int16_t italic, Colour colour) {
  GroupNameRecord r;
  r.name = ansi::padded(name);
  r.bold = bold;
  r.italic = italic;
  r.colour = colour;
  return r;
}

// Runs `action`, which is to open a modal window of type D; while it is
// open, `inside` runs on it; a window still open after that is closed as
// its close box would. Returns whether the window opened.
template <typename D> bool whileModal(const std::function<void()> &action, const std::function<void(D &)> &inside) {
  // Set only from the timer callback, so it stays false when no visible modal window of type D
  // appears while action runs.
  bool opened = false;
  QTimer poll;
  // A modal window runs its own event loop inside action(), so the check has to come from a timer
  // firing within that loop rather than from code after action() returns.
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // qobject_cast gives null when there is no active modal widget or it is of another type, so an
    // unrelated modal window is skipped and polling goes on.
    auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // Stopping before inside runs means the callback acts only once, even if inside processes
    // events while the timer is still due.
    poll.stop();
    opened = true;
    inside(*dialog);
    // If inside accepted or rejected the window, it is already hidden; otherwise close() ends the
    // modal loop as the close box would, so action() can return.
    if (dialog->isVisible()) dialog->close();
  });
  poll.start();
  // Blocks until the modal window closes; the timer was started first so it is already running
  // when the modal loop begins.
  action();
  return opened;
}

// Closes the next message box with OK and remembers its text.
QString answerMessageBox(const std::function<void()> &action) {
  QString text;
  // The text is read before accept(), which closes the box and ends its modal loop.
  whileModal<QMessageBox>(action, [&](QMessageBox &box) {
    text = box.text();
    box.accept();
  });
  return text;
}

using mouse::click;
using mouse::drag;
using mouse::send;

// --- the name editor ----------------------------------------------------------

class NameEditor : public ::testing::Test {
protected:
  // The fixture record holds name "  Kin", bold on, italic off and palette colour 7; the tests
  // expect the form to change it only on OK.
  GroupNameRecord record = named("  Kin", 1, 0, kHighlightPalette[7]);
  std::unique_ptr<GroupNameForm> form;

  void open() {
    // Each call replaces any earlier form; later checks read this same member to see what OK or
    // the close box did.
    form = std::make_unique<GroupNameForm>(record, nullptr);
    form->show();
    // A failed ASSERT in a void helper only returns from open(); the test body goes on after it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // Returns null when no child has that object name or the child is not a T.
  template <typename T = QWidget> T *control(const QString &name) const { return form->findChild<T *>(name); }
  QPushButton *colour(int i) const { return control<QPushButton>(QStringLiteral("ColorOption_%1").arg(i)); }
  // The indexes of the checked buttons among the 15, ascending; an empty result means no palette
  // colour is chosen.
  std::vector<int> checkedColours() const {
    std::vector<int> on;
    for (int i = 0; i < 15; ++i)
      if (colour(i)->isChecked()) on.push_back(i);
    return on;
  }
};

TEST_F(NameEditor, OpensWithTheRecordAndItsPaletteColourChosen) {
  open();
  EXPECT_EQ(control<QLineEdit>("Text1")->text(), "  Kin");
  EXPECT_EQ(control<QLineEdit>("Text1")->selectedText(), "  Kin"); // the whole text, ready to be typed over
  EXPECT_TRUE(control<QCheckBox>("BoldCheck")->isChecked());
  EXPECT_FALSE(control<QCheckBox>("ItalicCheck")->isChecked());
  // Comparing with a one-element vector also proves that no button other than 7 is checked.
  EXPECT_EQ(checkedColours(), std::vector<int>{7});
  EXPECT_EQ(control<QCheckBox>("BoldCheck")->text(), " Bold");
  EXPECT_EQ(control<QLabel>("Label1")->text(), "Background Color");
}

TEST_F(NameEditor, TheColourButtonsStandInThreeRowsOfFive) {
  open();
  // Expected places by palette index: 0 to 11 fill the first four columns row by row, and 12, 13
  // and 14 form the fifth column, so row 0 reads 0, 1, 2, 3, 12.
  const int grid[3][5] = {{0, 1, 2, 3, 12}, {4, 5, 6, 7, 13}, {8, 9, 10, 11, 14}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      const QRect r = colour(grid[row][col])->geometry();
      // Each button shares its left neighbour's top and starts right of that neighbour's right
      // edge, so buttons in a row never overlap.
      if (col > 0) {
        const QRect left = colour(grid[row][col - 1])->geometry();
        EXPECT_EQ(r.top(), left.top());
        EXPECT_GT(r.left(), left.right()) << grid[row][col];
      }
      // Each button shares the left edge of the button above and starts below that button's
      // bottom.
      if (row > 0) {
        const QRect above = colour(grid[row - 1][col])->geometry();
        EXPECT_EQ(r.left(), above.left());
        EXPECT_GT(r.top(), above.bottom()) << grid[row][col];
      }
      EXPECT_EQ(colour(grid[row][col])->palette().color(QPalette::Button).isValid(), true);
    }
  // All inside the window, above OK.
  const QRect ok = control("OKBtn")->geometry();
  // Button 14 is the bottom of the last column, so the whole grid ends above OK.
  EXPECT_LT(colour(14)->geometry().bottom(), ok.top());
  EXPECT_TRUE(form->rect().contains(ok));
}

TEST_F(NameEditor, OkStoresNameStyleAndTheChosenColour) {
  open();
  auto *text = control<QLineEdit>("Text1");
  // The field opens with all its text selected; clearing first makes "Work" the whole name however
  // the typing treats the selection.
  text->clear();
  QTest::keyClicks(text, "Work");
  click(control("ItalicCheck"));
  click(colour(12));
  // Choosing 12 unchecks 7, so the colour buttons act as a single exclusive choice.
  EXPECT_EQ(checkedColours(), std::vector<int>{12});
  EXPECT_TRUE(control("Holdfocus")->hasFocus()); // no focus frame on the clicked button
  click(control("OKBtn"));
  // Bold stays 1 from the fixture, italic was toggled to 1, and the colour is palette entry 12.
  EXPECT_EQ(record, named("Work", 1, 1, kHighlightPalette[12]));
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(NameEditor, EnterAnywhereActsAsOk) {
  // Enter is tried with focus on the text field, on Holdfocus and on a check box; none of them may
  // stop it acting as OK.
  for (const char *where : {"Text1", "Holdfocus", "BoldCheck"}) {
    // The record is reset and a form opened in each round, because Enter in the previous round
    // closed the form and changed the record.
    record = named("Old", 0, 0, kWhite);
    open();
    // There is no clear here: the field opens with "Old" selected, so the typed text replaces it
    // and the name becomes "New".
    QTest::keyClicks(control<QLineEdit>("Text1"), "New");
    QWidget *target = control(where);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(record.name, ansi::padded("New")) << where;
    EXPECT_FALSE(form->isVisible()) << where;
  }
}

TEST_F(NameEditor, TheCloseBoxChangesNothing) {
  open();
  QTest::keyClicks(control<QLineEdit>("Text1"), "Changed");
  click(control("BoldCheck"));
  click(colour(3));
  // The copy is taken after the edits, so the comparison shows that none of them reached the
  // record before or at the close.
  const GroupNameRecord before = record;
  form->close();
  EXPECT_EQ(record, before);
  EXPECT_EQ(record, named("  Kin", 1, 0, kHighlightPalette[7]));
}

TEST_F(NameEditor, AColourOffThePaletteOpensWithNoneChosenAndIsKept) {
  // A stored colour that matches no button leaves all 15 unchecked, and OK without a choice keeps
  // that stored value.
  record = named("Odd", 0, 0, 0x00123456);
  open();
  EXPECT_TRUE(checkedColours().empty());
  click(control("OKBtn"));
  EXPECT_EQ(record.colour, 0x00123456);
}

TEST_F(NameEditor, TheNameTakesSixtyCharactersAndMayBeCleared) {
  open();
  auto *text = control<QLineEdit>("Text1");
  text->clear();
  // Seventy characters are typed; the field stops at 60, so the last 10 are dropped.
  QTest::keyClicks(text, QString(70, QLatin1Char('x')));
  EXPECT_EQ(text->text().size(), 60);
  click(control("OKBtn"));
  EXPECT_EQ(record.name, QString(60, QLatin1Char('x')));

  // A new form is opened on the record that the first OK just stored.
  open();
  control<QLineEdit>("Text1")->clear();
  click(control("OKBtn"));
  // An empty field is accepted and is stored as ansi::blank().
  EXPECT_EQ(record.name, ansi::blank());
}

// --- the picker --------------------------------------------------------------

class Picker : public ::testing::Test {
protected:
  // A temporary folder that goes away with the fixture; every group file and notes file in these
  // tests lives there.
  QTemporaryDir dir;
  Session session;
  DragSource dragSource;
  std::unique_ptr<GroupPicker> picker;

  QString folder() const { return dir.path() + "/"; }

  // Every group's name is blanked, then group 4 becomes "Family" (bold, italic, an unmatched
  // colour) and group 1 becomes "Work"; group 4 also gets a contact in slot 0 with a notes file,
  // so moving it has both a contact and notes to carry.
  void SetUp() override {
    session.folders.privateData = folder();
    session.settings.DataLocation = 0;
    session.currentDataFolder = folder();
    // Columns 1 to 3 show the zero-based groups 0, 1 and 2; the picker numbers them one higher.
    session.columnGroups = {0, 1, 2};
    for (int g = 0; g < kGroupCount; ++g) writeGroupName(folder(), g, blankGroupNameRecord());
    writeGroupName(folder(), 4, named("Family", 1, 1, 0x00123456));
    writeGroupName(folder(), 1, named("Work", 0, 0, kHighlightPalette[3]));
    ContactRecord ann = blankContactRecord();
    ann.main.name = ansi::padded("Ann");
    writeContact(folder(), 4, 0, ann);
    QFile notes(notesFilePath(folder(), 4, 0));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Ann's notes");
  }
  void open(int column) {
    // The column is one-based: open(2) gives the title "Choose group for column 2".
    picker = std::make_unique<GroupPicker>(session, dragSource, column, QPoint(0, 0));
    picker->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
  }
  // The entry for zero-based group i, whose hotkey label shows i + 1.
  PointerLabel *item(int i) const { return picker->item(i); }
  template <typename T = QWidget> T *control(const QString &name) const { return picker->findChild<T *>(name); }
  QString help() const { return control<QLabel>("Helplabel")->text(); }
  // A move with no button down, inside the item, as a hovering pointer makes; it drives the help
  // line and the highlight.
  void point(QWidget *w) { send(w, QEvent::MouseMove, QPointF(12, 6), Qt::NoButton, Qt::NoButton); }
  // The item's Window colour is its background: either the group's stored colour or the hover
  // highlight.
  QColor background(int i) const { return item(i)->palette().color(QPalette::Window); }
  // The hand of column k + 1 marks item i: its right end flush with the item's.
  bool handOn(int k, int i) const {
    // The hands are named Pointer_0 to Pointer_2, one for each of the three columns.
    const QRect hand = control(QStringLiteral("Pointer_%1").arg(k))->geometry();
    const QRect r = item(i)->geometry();
    // The hand is taller than the item, so it must start above it and end below it as well as
    // share its right edge.
    return hand.right() == r.right() && hand.top() < r.top() && hand.bottom() > r.bottom();
  }
};

TEST_F(Picker, ListsAllGroupsWithNumbersAndMarksTheShownOnes) {
  open(2);
  EXPECT_EQ(picker->windowTitle(), " Telvarin - Choose group for column 2");
  EXPECT_EQ(control<QLabel>("hotkey_0")->text(), "1");
  // The labels run from 1 for index 0 to 100 for index 99.
  EXPECT_EQ(control<QLabel>("hotkey_99")->text(), "100");
  // Four columns of 25.
  EXPECT_EQ(item(25)->geometry().top(), item(0)->geometry().top());
  EXPECT_GT(item(25)->geometry().left(), item(24)->geometry().right());
  EXPECT_EQ(item(99)->geometry().top(), item(24)->geometry().top());
  EXPECT_EQ(item(0)->text(), "Untitled Group"); // shown, though unnamed
  EXPECT_EQ(item(1)->text(), "Work");
  EXPECT_EQ(item(2)->text(), "Untitled Group");
  // Group 3 is unnamed and in no column, so its item is empty; groups 0 and 2 are unnamed but
  // shown, so they read "Untitled Group".
  EXPECT_EQ(item(3)->text(), "");
  EXPECT_EQ(item(4)->text(), "Family");
  EXPECT_TRUE(item(4)->font().bold());
  EXPECT_TRUE(item(4)->font().italic());
  EXPECT_EQ(background(4), toQColor(0x00123456)); // as stored, off the palette or not
  EXPECT_EQ(background(1), toQColor(kHighlightPalette[3]));
  // With columnGroups {0, 1, 2}, column k + 1 shows group k, so each hand sits on the item of its
  // own index.
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(handOn(k, k)) << k;
    EXPECT_FALSE(control<QLabel>(QStringLiteral("Pointer_%1").arg(k))->pixmap().isNull());
  }
}

TEST_F(Picker, TheHelpLineAndTheHighlightFollowThePointer) {
  open(2);
  struct Case {
    int item;
    const char *help;
    bool highlighted;
  };
  // Group 0 is shown in column 1, not the picker's column 2, so it is refused. Group 1 is column
  // 2's own group and group 4 is named, so both may be dragged. Group 50 is blank and free, so it
  // can only be clicked.
  const Case cases[] = {
      {0, "Already displayed in another column. - Drag to move.", false},
      {1, "Click to select - Drag to move", true},
      {4, "Click to select - Drag to move", true},
      {50, "Click to select", true},
  };
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  for (const Case &c : cases) {
    point(item(c.item));
    EXPECT_EQ(help(), c.help) << c.item;
    // A refused item does not take the highlight.
    EXPECT_EQ(background(c.item) == highlight, c.highlighted) << c.item;
  }
  // Item 4 was highlighted while under the pointer; moving on to item 50 gives its stored colour
  // back.
  EXPECT_EQ(background(4), toQColor(0x00123456)); // given back when the pointer left
  // Over a hotkey label rather than an item, the help line is empty.
  point(control("hotkey_7"));
  EXPECT_EQ(help(), "");
}

TEST_F(Picker, AClickChoosesAnyGroupButThoseOfTheOtherColumns) {
  open(2);
  // Groups 0 and 2 are shown in columns 1 and 3, so clicks on them leave the column-2 picker open
  // with nothing chosen.
  click(item(0));
  click(item(2));
  EXPECT_TRUE(picker->isVisible());
  EXPECT_FALSE(picker->chosen());
  // Group 1 is column 2's own group, so it may be chosen, and the picker closes holding index 1.
  click(item(1));
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(picker->chosen(), 1);

  open(1);
  // A right-click neither chooses nor closes.
  click(item(3), Qt::RightButton);
  EXPECT_TRUE(picker->isVisible());
  click(item(3));
  EXPECT_EQ(picker->chosen(), 3); // a free group
  open(3);
  // Cancel closes the picker and leaves chosen() false.
  click(control("CancelBtn"));
  EXPECT_FALSE(picker->isVisible());
  EXPECT_FALSE(picker->chosen());
}

TEST_F(Picker, DraggingANamedGroupOntoAFreeItemMovesItFilesAndAll) {
  // Column 3 shows group 4 here, so after the move its hand must follow the group to item 17.
  session.columnGroups = {0, 1, 4};
  open(2);
  point(item(4)); // highlighted as the drag begins
  // Item 17 is unnamed and in no column, so the drop moves group 4's name, contact file and notes
  // there.
  drag(item(4), item(17));
  EXPECT_EQ(item(17)->text(), "Family");
  EXPECT_EQ(item(17)->palette().color(QPalette::Window), toQColor(0x00123456));
  EXPECT_EQ(item(17)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(item(17)->font().bold());
  // The source item becomes free: no text, white background, plain font.
  EXPECT_EQ(item(4)->text(), "");
  EXPECT_EQ(background(4), QColor(Qt::white));
  EXPECT_FALSE(item(4)->font().bold());
  EXPECT_TRUE(handOn(2, 17));
  // The column that showed group 4 now shows 17, both in the session and in the settings read back
  // from disk.
  EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 17}));
  EXPECT_EQ(readContact(folder(), 17, 0).main.name, ansi::padded("Ann"));
  EXPECT_TRUE(QFile::exists(notesFilePath(folder(), 17, 0)));
  // Group 4's contact file is removed rather than left blank.
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 4)));
  EXPECT_EQ(readGroupName(folder(), 17), named("Family", 1, 1, 0x00123456));
  EXPECT_EQ(readSettings(folder(), QSize(20000, 20000)).record.PrivateColumnGroups, (ColumnGroups{0, 1, 17}));
  // Group 17 is now another column's: it is refused, the freed 4 is not.
  click(item(17));
  // Group 17 is now column 3's group, so the column-2 picker refuses it and stays open.
  EXPECT_TRUE(picker->isVisible());
  point(item(17));
  EXPECT_EQ(help(), "Already displayed in another column. - Drag to move.");
  // Closing after a move gives no choice; the move stays done.
  picker->close();
  EXPECT_FALSE(picker->chosen());
  // Group 4's stored name stays blank after the close.
  EXPECT_EQ(readGroupName(folder(), 4), blankGroupNameRecord());
}

TEST_F(Picker, AMoveRefusesWhenAnotherCopyChangedTheGroupsMeanwhile) {
  struct Case {
    const char *what;
    std::function<void()> meanwhile;
    const char *told;
  };
  // Each case changes the files after the picker opened, as another running copy could. The drag
  // must then refuse with a message that names the group one-based: index 4 is group 5 and index
  // 17 is group 18.
  const Case cases[] = {
      {"the source was renamed", [this] { writeGroupName(folder(), 4, named("Kin", 0, 0, kWhite)); },
       "changed group 5"},
      {"the target was named", [this] { writeGroupName(folder(), 17, named("Friends", 0, 0, kWhite)); },
       "changed group 18"},
      {"a dead copy's move onto a group with contacts",
       [this] {
         ContactRecord tom = blankContactRecord();
         tom.main.name = ansi::padded("Tom");
         writeContact(folder(), 30, 0, tom);
         // A contact is put in group 30, and a move journal made of four raw bytes and the encoded
         // "Family" record is left in the folder; the drag must then report that the move could
         // not be finished.
         QByteArray journal("\x04\x00\x1E\x00", 4);
         journal.append(named("Family", 1, 1, 0x00123456).encode());
         QFile f(moveJournalPath(folder()));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(journal);
       },
       "could not be finished"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again so that each case starts from files that the previous case did not change.
    SetUp();
    writeGroupName(folder(), 4, named("Family", 1, 1, 0x00123456));
    writeGroupName(folder(), 17, blankGroupNameRecord());
    open(2);
    c.meanwhile();
    // The refused drag opens a message box, which is accepted and its text returned.
    const QString text = answerMessageBox([&] { drag(item(4), item(17)); });
    EXPECT_TRUE(text.contains(c.told)) << text.toStdString();
    // After the refusal, group 4 still holds Ann and group 17 has no file.
    EXPECT_EQ(readContact(folder(), 4, 0).main.name, ansi::padded("Ann"));
    EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 17)));
    picker->close();
  }
}

TEST_F(Picker, DropsOnNamedItemsAndDragsOfFreeItemsDoNothing) {
  open(1);
  // The raw bytes of the names file are kept to prove that none of the drops below writes it.
  const QByteArray names = fileBytes(groupNamesPath(folder()));
  drag(item(4), item(1)); // onto a named group
  drag(item(4), item(4)); // onto itself
  // Group 0 is unnamed but shown in column 1, so it is not free and the drop is refused.
  drag(item(4), item(0)); // onto a shown, unnamed group
  // A press and a move with the left button held on free item 9: a free group has nothing to drag.
  send(item(9), QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton, Qt::LeftButton);
  send(item(9), QEvent::MouseMove, QPointF(40, 30), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(labeldrag::active()); // a free item cannot be dragged
  send(item(9), QEvent::MouseButtonRelease, QPointF(40, 30), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(fileBytes(groupNamesPath(folder())), names);
  EXPECT_TRUE(QFile::exists(groupFilePath(folder(), 4)));
  EXPECT_EQ(item(4)->text(), "Family");
  EXPECT_EQ(item(1)->text(), "Work");
}

TEST_F(Picker, UnnamedGroupsWithContactsShowTheirCountAndAreNotFree) {
  ContactRecord someone = blankContactRecord();
  someone.main.name = ansi::padded("Someone");
  // Every slot of group 30 is filled and its caption expects 30 contacts, so this case holds only
  // while kSlotsPerGroup is 30.
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) writeContact(folder(), 30, slot, someone);
  // One contact gives the singular "contact".
  writeContact(folder(), 31, 7, someone);
  writeContact(folder(), 0, 3, someone);
  // A file that holds only a blank record counts as no contact, so group 32 stays free.
  writeContact(folder(), 32, 2, blankContactRecord()); // a file with no contact in it
  open(2);
  struct Case {
    int item;
    const char *caption;
    const char *read;
  };
  // Accessible names carry the one-based number, and the count even where the caption omits it;
  // free items read "Group N, free".
  const Case cases[] = {
      {30, "Untitled Group (30 contacts)", "Group 31: Untitled Group (30 contacts)"},
      {31, "Untitled Group (1 contact)", "Group 32: Untitled Group (1 contact)"},
      {0, "Untitled Group", "Group 1: Untitled Group (1 contact)"}, // shown: its hand covers the item's end
      {2, "Untitled Group", "Group 3: Untitled Group"},             // shown, empty: never free
      {32, "", "Group 33, free"},
      {50, "", "Group 51, free"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(item(c.item)->text(), c.caption) << c.item;
    EXPECT_EQ(item(c.item)->accessibleName(), c.read) << c.item;
  }
  // The whole caption fits its item.
  const int room = item(30)->contentsRect().width() - 2 * item(30)->indent();
  EXPECT_LE(item(30)->fontMetrics().horizontalAdvance(item(30)->text()), room);
  // An image of the picker is saved under TELVARIN_SCREENSHOT_DIR; no check reads it.
  picker->grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/picker_contact_counts.png"));
  point(item(30));
  EXPECT_EQ(help(), "Click to select - Drag to move");
  // Dropping a group on it is ignored, as on any named item: its contacts stay.
  const QByteArray names = fileBytes(groupNamesPath(folder()));
  // Group 30 holds contacts, so although unnamed it is not free, and the drop is ignored.
  drag(item(4), item(30));
  EXPECT_EQ(item(4)->text(), "Family");
  EXPECT_EQ(readContact(folder(), 30, 29), someone);
  EXPECT_EQ(fileBytes(groupNamesPath(folder())), names);
  // It moves like a named group, count and all.
  drag(item(30), item(60));
  EXPECT_EQ(item(60)->text(), "Untitled Group (30 contacts)");
  EXPECT_EQ(item(30)->text(), "");
  EXPECT_EQ(readContact(folder(), 60, 29), someone);
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 30)));
}

TEST_F(Picker, AFreeItemThatStillHoldsNotesRefusesTheMoveWithAMessage) {
  // Notes in group 30, slot 5, with no contact: the item still looks free, but the move must be
  // refused.
  QFile notes(notesFilePath(folder(), 30, 5));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("Left behind");
  notes.close();
  open(1);
  ASSERT_EQ(item(30)->text(), "");
  // Read before the drag so that exactly one alert sound can be checked for.
  const int alerts = alertSoundCount();
  const QString text = answerMessageBox([&] { drag(item(4), item(30)); });
  EXPECT_TRUE(text.contains("Group 31 has no name but still holds contacts or notes.")) << text.toStdString();
  EXPECT_EQ(alertSoundCount(), alerts + 1);
  EXPECT_EQ(item(4)->text(), "Family");
  EXPECT_EQ(item(30)->text(), "");
  EXPECT_EQ(fileBytes(notesFilePath(folder(), 30, 5)), "Left behind");
  EXPECT_EQ(readContact(folder(), 4, 0).main.name, ansi::padded("Ann"));
  EXPECT_EQ(readGroupName(folder(), 4), named("Family", 1, 1, 0x00123456));
}

// --- the main window's headers ------------------------------------------------

class Headers : public MainWindowFixture {
protected:
  using MainWindowFixture::drag;
  // Header drags here always use the left button; the using line keeps the base's three-argument
  // drag usable too.
  void drag(QWidget *from, QWidget *to) { MainWindowFixture::drag(from, to, Qt::LeftButton); }
  PointerLabel *header(int c) const { return edit->headerLabel(c); }
  // Names groups 0 to 2, which columns 1 to 3 show.
  void nameGroups() {
    writeGroupName(folder(), 0, named("One", 0, 0, kWhite));
    writeGroupName(folder(), 1, named("Two", 1, 0, kHighlightPalette[2]));
    writeGroupName(folder(), 2, named("Three", 0, 1, kHighlightPalette[9]));
  }
};

TEST_F(Headers, ALeftClickOpensTheNameEditorOverTheColumnAndStoresItsResult) {
  for (int g = 3; g < kGroupCount; ++g) writeGroupName(folder(), g, blankGroupNameRecord());
  nameGroups();
  // Bob goes into group 1, slot 0; column 2 shows group 1, so he appears in slot(2, 0).
  put(1, 0, "Bob");
  open();
  const bool opened =
      whileModal<GroupNameForm>([&] { click(header(2)); },
                                [&](GroupNameForm &form) {
                                  EXPECT_TRUE(edit->isVisible()); // the main window stays behind the editor
                                  // The editor opens at the window's top, level on the left with
                                  // column 2's frame.
                                  EXPECT_EQ(form.pos().x(), edit->pos().x() + control("Pal2Frame")->x());
                                  EXPECT_EQ(form.pos().y(), edit->pos().y());
                                  auto *text = form.findChild<QLineEdit *>("Text1");
                                  text->clear();
                                  // Spaces are typed on both sides. The header shows "Renamed",
                                  // while the record read back keeps the leading two spaces.
                                  QTest::keyClicks(text, "  Renamed  ");
                                  QTest::keyClick(text, Qt::Key_Return);
                                });
  EXPECT_TRUE(opened);
  EXPECT_EQ(header(2)->text(), "Renamed");
  EXPECT_TRUE(header(2)->font().bold());
  // Only the name changes: the bold flag and palette colour 2 of "Two" are kept.
  EXPECT_EQ(readGroupName(folder(), 1), named("  Renamed", 1, 0, kHighlightPalette[2]));
  EXPECT_EQ(slot(2, 0)->text(), "Bob");
}

TEST_F(Headers, ClosingTheEditorUnchangedWritesNothing) {
  // Every group is blanked, then group 0 gets a name padded on both sides and an unmatched colour.
  for (int g = 0; g < kGroupCount; ++g) writeGroupName(folder(), g, blankGroupNameRecord());
  writeGroupName(folder(), 0, named("   Padded   ", 0, 0, 0x00123456));
  open();
  EXPECT_EQ(header(1)->palette().color(QPalette::Window), toQColor(kMagenta));
  // The editor is closed by its close box with no edits; the stored record stays equal, padding
  // included.
  EXPECT_TRUE(whileModal<GroupNameForm>([&] { click(header(1)); }, [](GroupNameForm &) {}));
  EXPECT_EQ(readGroupName(folder(), 0), named("   Padded   ", 0, 0, 0x00123456));
  // Column 3 shows the blank group 2, and closing its editor leaves it blank.
  EXPECT_TRUE(whileModal<GroupNameForm>([&] { click(header(3)); }, [](GroupNameForm &) {}));
  EXPECT_EQ(readGroupName(folder(), 2), blankGroupNameRecord());
}

TEST_F(Headers, ANameAnotherCopyChangedMeanwhileIsNotWrittenOver) {
  nameGroups();
  open();
  // Written after open(), so the window still holds "One" when the editor opens.
  writeGroupName(folder(), 0, named("Renamed by B", 0, 0, kWhite)); // another copy
  // The message box appears only after the editor closes, so the inner whileModal must finish
  // inside the outer action.
  const QString text = answerMessageBox([&] {
    whileModal<GroupNameForm>([&] { click(header(1)); },
                              [&](GroupNameForm &form) {
                                auto *name = form.findChild<QLineEdit *>("Text1");
                                name->clear();
                                QTest::keyClicks(name, "Renamed by A");
                                QTest::keyClick(name, Qt::Key_Return);
                              });
  });
  EXPECT_TRUE(text.contains("Another copy of the program changed")) << text.toStdString();
  EXPECT_EQ(readGroupName(folder(), 0), named("Renamed by B", 0, 0, kWhite));
  // After the refusal, the header shows the other copy's name.
  EXPECT_EQ(header(1)->text(), "Renamed by B");
}

TEST_F(Headers, ARightClickShowsThePickerWithTheWindowHiddenAndShowsTheChosenGroup) {
  nameGroups();
  writeGroupName(folder(), 7, named("Seven", 0, 0, kHighlightPalette[11]));
  put(7, 3, "Sue");
  open();
  const bool opened =
      whileModal<GroupPicker>([&] { click(header(1), Qt::RightButton); },
                              [&](GroupPicker &picker) {
                                // The main window is hidden while the picker is open and is shown
                                // again once it closes.
                                EXPECT_FALSE(edit->isVisible());
                                EXPECT_EQ(picker.windowTitle(), " Telvarin - Choose group for column 1");
                                // Group 7 is in no column, so it may be chosen and column 1
                                // switches to it.
                                click(picker.item(7));
                              });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(edit->isVisible());
  // Only column 1 changes: {0, 1, 2} becomes {7, 1, 2}.
  EXPECT_EQ(session.columnGroups, (ColumnGroups{7, 1, 2}));
  EXPECT_EQ(header(1)->text(), "Seven");
  // Sue, in group 7, slot 3, now appears in column 1.
  EXPECT_EQ(slot(1, 3)->text(), "Sue");
  EXPECT_EQ(readSettings(folder(), QSize(20000, 20000)).record.PrivateColumnGroups, (ColumnGroups{7, 1, 2}));
}

TEST_F(Headers, OpeningThePickerWritesNoName) {
  nameGroups();
  open();
  writeGroupName(folder(), 0, named("Renamed by B", 0, 0, kWhite)); // another copy
  // The middle button also opens the picker; closing it without a choice keeps the columns and
  // writes no name, so the other copy's name stays.
  EXPECT_TRUE(whileModal<GroupPicker>([&] { click(header(1), Qt::MiddleButton); }, [](GroupPicker &) {}));
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 2}));
  EXPECT_EQ(readGroupName(folder(), 0), named("Renamed by B", 0, 0, kWhite));
}

TEST_F(Headers, AHeaderDroppedOnAnotherExchangesTheColumns) {
  nameGroups();
  put(0, 0, "Ann");
  put(2, 1, "Cid");
  open();
  // Column 1's header dropped on column 3's swaps their groups, {0, 1, 2} becoming {2, 1, 0}, and
  // each group's contacts move with it.
  drag(header(1), header(3));
  EXPECT_EQ(session.columnGroups, (ColumnGroups{2, 1, 0}));
  EXPECT_EQ(header(1)->text(), "Three");
  EXPECT_EQ(header(3)->text(), "One");
  EXPECT_EQ(slot(1, 1)->text(), "Cid");
  EXPECT_EQ(slot(3, 0)->text(), "Ann");
  EXPECT_EQ(readSettings(folder(), QSize(20000, 20000)).record.PrivateColumnGroups, (ColumnGroups{2, 1, 0}));
  // On itself, or a contact on a header: nothing.
  drag(header(2), header(2));
  // Dropping a contact onto a header changes nothing either.
  drag(slot(1, 1), header(2));
  EXPECT_EQ(session.columnGroups, (ColumnGroups{2, 1, 0}));
  EXPECT_EQ(slot(1, 1)->text(), "Cid");
}

TEST_F(Headers, AHeaderDroppedOnTheTrashClearsItsGroup) {
  nameGroups();
  put(1, 0, "Bob");
  putNotes(1, 0, "Bob's notes");
  // Group 10 is in no column; its contact and notes show that only the dropped column's group is
  // cleared.
  put(10, 0, "Ten");
  putNotes(10, 0, "ten's");
  open();
  // Column 2 shows group 1, so group 1's name, contacts and notes are cleared, while the column
  // keeps showing it.
  drag(header(2), control("Trash"));
  EXPECT_EQ(header(2)->text(), "Untitled Group");
  EXPECT_EQ(header(2)->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_FALSE(header(2)->font().bold());
  for (int i = 0; i < kSlotsPerGroup; ++i) EXPECT_EQ(slot(2, i)->text(), "") << i;
  EXPECT_EQ(readGroupName(folder(), 1), blankGroupNameRecord());
  EXPECT_FALSE(hasNotes(1, 0));
  // The group file exists again at full kGroupFileSize, holding blank records.
  EXPECT_EQ(QFile(groupFilePath(folder(), 1)).size(), kGroupFileSize); // made again, blank
  EXPECT_EQ(readContact(folder(), 1, 0), blankContactRecord());
  // Group 10 keeps its contact and its notes.
  EXPECT_EQ(readContact(folder(), 10, 0).main.name, ansi::padded("Ten"));
  EXPECT_EQ(notes(10, 0), "ten's");
  EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 2}));
}

} // namespace
