// Every window as a screen reader sees it: the windows are shown on a
// private display with the accessibility bus of a private session bus, and
// a walker over AT-SPI (pyatspi) lists what it finds. No window may lack a
// role or a name, no control that takes the focus may lack a name.

#include "support/main_window_fixture.h"
#include "support/x_session.h"

#include "bulk/global_form.h"
#include "calls/call_log.h"
#include "calls/calls_form.h"
#include "dialing/dialing_window.h"
#include "dialing/pause.h"
#include "editor/contact_editor.h"
#include "editor/entry_editor.h"
#include "exchange/csv_columns_form.h"
#include "exchange/csv_contacts.h"
#include "groups/group_name_form.h"
#include "groups/group_picker.h"
#include "mainwindow/about_form.h"
#include "options/settings_form.h"
#include "platform/desktop/twips.h"
#include "recovery/keeping.h"
#include "recovery/recently_deleted_form.h"
#include "recovery/undo_list.h"
#include "support/fake_secret_store.h"
#include "sync/sync_form.h"
#include "ui/notes_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>

namespace {

class AccessibilityWalk : public MainWindowFixture {
protected:
  void SetUp() override {
    // The accessibility bus puts its socket in the run-time folder, or in
    // the home's cache when there is none; two tests at once must not share
    // it, so this test's session bus starts it in a folder of its own.
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ASSERT_EQ(QProcess::execute(QStringLiteral("dbus-update-activation-environment"),
                                {QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()}),
              0);
    qputenv("DISPLAY", x.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt joins the accessibility bus without waiting for a screen reader.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    app = std::make_unique<QApplication>(argc, argv);
    Twips::setPerPixel(15.0);
    session.folders.program = folder();
    put(0, 0, "Ada Lovelace", "555 0101", "ada@example.org", kHighlightPalette[13]);
    put(0, 1, "Charles Babbage", "555 0102");
    put(1, 0, "Grace Hopper", QString(), "grace@example.org");
    open();
  }
  void TearDown() override {
    edit.reset();
    app.reset();
  }

  // Shows `window` until it is on the screen, walks the program, and checks
  // the walk; returns what the walker listed.
  QString walkWith(QWidget &window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return walk(window.objectName());
  }

  // `then`: xdotool commands (";" between them) the walker runs afterwards,
  // listing what a screen reader hears meanwhile.
  QString walk(const QString &what, const QString &then = {}) {
    QProcess walker;
    walker.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    QObject::connect(&walker, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&walker, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(90000, &loop, &QEventLoop::quit);
    // The program answers the walker from its event loop, which runs here.
    QStringList args{QStringLiteral(ATSPI_WALK), QString::number(QCoreApplication::applicationPid())};
    if (!then.isEmpty()) args << QStringLiteral("--then") << then;
    walker.start(QStringLiteral("/usr/bin/python3"), args);
    loop.exec();
    const QString listed = QString::fromUtf8(walker.readAll());
    std::cout << "--- " << qPrintable(what) << " as a screen reader finds it:\n" << qPrintable(listed) << std::flush;
    EXPECT_EQ(walker.state(), QProcess::NotRunning) << "the walk did not end";
    EXPECT_EQ(walker.exitCode(), 0) << qPrintable(listed.section(QStringLiteral("FAULT:"), 1));
    return listed;
  }

  QTemporaryDir runtime;
  e2e::XSession x;
  std::unique_ptr<QApplication> app;
  int argc = 1;
  char programName[24] = "accessibility_walk";
  char *argv[2] = {programName, nullptr};
};

// One line of the walk for a role and a name, as the walker prints it.
bool lists(const QString &walk, const QString &role, const QString &name, const QString &description = {}) {
  const QString start = role + QStringLiteral(" | ") + name + QStringLiteral(" | ") + description;
  for (const QString &line : walk.split('\n'))
    if (line.trimmed().startsWith(start)) return true;
  return false;
}

} // namespace

TEST_F(AccessibilityWalk, TheMainWindowIsAFrameAndItsSlotsReadNameNumberAndEmail) {
  const QString listed = walk(QStringLiteral("the main window"));
  EXPECT_TRUE(listed.startsWith(QStringLiteral("frame | "))) << "the main window reads as a frame, not a filler";
  EXPECT_TRUE(lists(listed, QStringLiteral("list item"), QStringLiteral("Ada Lovelace"),
                    QStringLiteral("Column 1, row 1, number 555 0101, email ada@example.org")));
  EXPECT_TRUE(lists(listed, QStringLiteral("list item"), QStringLiteral("Grace Hopper"),
                    QStringLiteral("Column 2, row 1, no number, email grace@example.org")));
  EXPECT_TRUE(lists(listed, QStringLiteral("list item"), QStringLiteral("Empty"), QStringLiteral("Column 3, row 30")));
}

TEST_F(AccessibilityWalk, TheContactEditorNamesItsFieldsColoursAndPrintButton) {
  pointing.setEditorSlot(SlotRef{1, 0});
  ContactEditor editor(session, *edit, pointing, modals);
  const QString listed = walkWith(editor);
  EXPECT_TRUE(
      listed.contains(QRegularExpression(QStringLiteral("^dialog \\| +Contact"), QRegularExpression::MultilineOption)));
  for (const char *field : {"Name", "Phone Number", "Email", "Notes"})
    EXPECT_TRUE(lists(listed, QStringLiteral("text"), QString::fromLatin1(field))) << field;
  EXPECT_TRUE(
      lists(listed, QStringLiteral("push button"), QStringLiteral("Print the notes (P: portrait, L: landscape)")));
  EXPECT_TRUE(lists(listed, QStringLiteral("scroll bar"), QStringLiteral("Notes scroll bar")));
  // The colours are push buttons that stay down: they read as check boxes.
  EXPECT_TRUE(lists(listed, QStringLiteral("check box"), QStringLiteral("light blue"),
                    QStringLiteral("Colour: light blue, chosen")));
  EXPECT_TRUE(lists(listed, QStringLiteral("check box"), QStringLiteral("white"), QStringLiteral("Colour: white |")));
  editor.closeEditor();
}

TEST_F(AccessibilityWalk, TheEntryEditorNamesItsFields) {
  pointing.setEditorSlot(SlotRef{1, 0});
  ContactEditor editor(session, *edit, pointing, modals);
  editor.show();
  ContactEntry entry;
  auto *label = editor.findChild<SlotLabel *>(QStringLiteral("ShowName_0"));
  ASSERT_NE(label, nullptr);
  EntryEditor entryEditor(entry, *label, editor, *edit);
  const QString listed = walkWith(entryEditor);
  for (const char *field : {"Name", "Phone Number", "Email"})
    EXPECT_TRUE(lists(listed, QStringLiteral("text"), QString::fromLatin1(field))) << field;
  entryEditor.close();
  editor.closeEditor();
}

TEST_F(AccessibilityWalk, TheSmallerWindowsHaveRolesAndNamedControls) {
  GroupNameRecord record;
  record.name = ansi::padded("Family");
  GroupNameForm names(record, edit.get());
  EXPECT_TRUE(lists(walkWith(names), QStringLiteral("text"), QStringLiteral("Group name")));
  names.close();

  GroupPicker picker(session, pointing.drag(), 1, QPoint(0, 0), edit.get());
  EXPECT_TRUE(lists(walkWith(picker), QStringLiteral("list item"), QStringLiteral("Group 4, free")));
  picker.close();

  SettingsForm options(session, *edit);
  const QString optionsListed = walkWith(options);
  EXPECT_TRUE(lists(optionsListed, QStringLiteral("check box"), QStringLiteral("On"), QStringLiteral("Quick Help")));
  // The captions that run on in dots are read without them; shown, they keep them.
  for (const char *caption : {"Quick Help", "Minimize after dialing"})
    EXPECT_TRUE(lists(optionsListed, QStringLiteral("label"), QString::fromLatin1(caption))) << caption;
  EXPECT_FALSE(optionsListed.contains(QStringLiteral("..."))) << "no dots are read";
  EXPECT_EQ(options.findChild<QLabel *>(QStringLiteral("HelponoffText"))->text(),
            QStringLiteral("Quick Help......................................"));
  options.close();

  GlobalForm change(session, *edit);
  EXPECT_TRUE(lists(walkWith(change), QStringLiteral("text"), QStringLiteral("Old Number")));
  change.close();

  QtDialClock clock;
  DialingWindow dialing(QStringLiteral("5550101"), clock, 300, edit.get());
  dialing.setObjectName(QStringLiteral("PhoneForm"));
  // A screen reader reads who is called, the stage and the button that ends the call.
  dialing.setCallee(QStringLiteral("Ann Archer"), QStringLiteral("+44 20 7946 0018"));
  dialing.setStage(QStringLiteral("Your phone (201) is ringing: pick it up."));
  const QString walked = walkWith(dialing);
  EXPECT_TRUE(lists(walked, QStringLiteral("label"), QStringLiteral("Ann Archer   +44 20 7946 0018")));
  EXPECT_TRUE(lists(walked, QStringLiteral("label"), QStringLiteral("Your phone (201) is ringing: pick it up.")));
  EXPECT_TRUE(lists(walked, QStringLiteral("push button"), QStringLiteral("Cancel")));
  dialing.hide();
}

TEST_F(AccessibilityWalk, NoWindowLeavesTheFocusOnAnUnnamedControl) {
  // The walker fails on a focused control without a name, shown or not:
  // the main window as it opens, and on a column header.
  edit->show();
  edit->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(edit.get()));
  EXPECT_TRUE(
      lists(walk(QStringLiteral("the main window as it opens")), QStringLiteral("list"), QStringLiteral("Contacts")));
  QTest::keyClick(edit->windowHandle(), Qt::Key_Down);
  QTest::keyClick(edit->windowHandle(), Qt::Key_Up);
  const QString onHeader = walk(QStringLiteral("the main window on a header"));
  EXPECT_TRUE(onHeader.contains(
      QRegularExpression(QStringLiteral("list item \\| [^|]*\\| Column 1 header \\| focusable,focused"))))
      << "the header the keyboard is on reads as the focused item";
  edit->hide();

  AboutForm about(session, edit.get());
  walkWith(about);
  about.close();
}

TEST_F(AccessibilityWalk, ThePickerReadsAnUnnamedGroupWithContactsByItsCount) {
  ContactRecord someone = blankContactRecord();
  someone.main.name = ansi::padded("Someone");
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) writeContact(folder(), 30, slot, someone);
  GroupPicker picker(session, pointing.drag(), 1, QPoint(0, 0), edit.get());
  const QString listed = walkWith(picker);
  EXPECT_TRUE(lists(listed, QStringLiteral("list item"), QStringLiteral("Group 31: Untitled Group (30 contacts)")));
  EXPECT_FALSE(listed.contains(QStringLiteral("Group 31, free")));
  picker.close();
}

TEST_F(AccessibilityWalk, TheKeyboardWalkOfOptionsPressesCloseWithReturn) {
  SettingsForm options(session, *edit);
  options.show();
  options.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  options.findChild<QWidget *>(QStringLiteral("OKBtn"))->setFocus(Qt::TabFocusReason);
  const QString listed = walk(QStringLiteral("Options, Return on Close"), QStringLiteral("key Return"));
  EXPECT_FALSE(options.isVisible()) << "Return pressed the focused Close";
}

TEST_F(AccessibilityWalk, RecentlyDeletedNamesItsSearchListAndButtons) {
  recovery::forgetSteps();
  // Grace has no number: her row has an empty cell, which reads as blank
  // under its column's header.
  ASSERT_TRUE(recovery::keepContacts(folder(), recovery::KeptWhy::Trash, {{0, 1, std::nullopt}, {1, 0, std::nullopt}}));
  RecentlyDeletedForm kept([this] { return folder(); }, [] {});
  const QString listed = walkWith(kept);
  EXPECT_TRUE(listed.contains(QRegularExpression(QStringLiteral("^frame \\| +Telvarin - Recently deleted \\|"),
                                                 QRegularExpression::MultilineOption)))
      << "a window of its own, named by its caption";
  EXPECT_TRUE(lists(listed, QStringLiteral("text"), QStringLiteral("Search"),
                    QStringLiteral("Search names, numbers and groups")));
  EXPECT_TRUE(lists(listed, QStringLiteral("tree"), QStringLiteral("Recently deleted contacts")));
  for (const char *cell : {"Charles Babbage", "Grace Hopper", "Deleted"})
    EXPECT_TRUE(lists(listed, QStringLiteral("table cell"), QString::fromLatin1(cell))) << cell;
  for (const char *button : {"Restore", "Restore all of this action"})
    EXPECT_TRUE(lists(listed, QStringLiteral("push button"), QString::fromLatin1(button))) << button;
  kept.close();
}

TEST_F(AccessibilityWalk, TheSearchBoxAndTheGroupPickersListAreNamed) {
  edit->show();
  edit->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
  QTest::keyClick(edit->windowHandle(), Qt::Key_Space); // the search panel
  const QString listed = walk(QStringLiteral("the main window searching"));
  EXPECT_TRUE(lists(listed, QStringLiteral("text"), QStringLiteral("Find what:")));
  QTest::keyClick(edit->windowHandle(), Qt::Key_Escape);
  edit->hide();

  GroupPicker picker(session, pointing.drag(), 1, QPoint(0, 0), edit.get());
  picker.show();
  picker.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
  QTest::keyClick(&picker, Qt::Key_Down);
  const QString pickerListed = walk(QStringLiteral("the group picker"));
  EXPECT_TRUE(lists(pickerListed, QStringLiteral("list"), QStringLiteral("Groups")));
  EXPECT_TRUE(pickerListed.contains(
      QRegularExpression(QStringLiteral("list item \\| Group 1[,:][^|]*\\|[^|]*\\| focusable,focused,selected"))))
      << "the group the arrows are on reads as the list's focused item";
  picker.close();
}

TEST_F(AccessibilityWalk, TheCallsWindowAndTheCsvColumnsNameEveryControl) {
  QTemporaryDir logFolder;
  CallLog log(logFolder.path() + "/");
  for (int i = 0; i < 40; ++i) { // enough rows for the list's scroll bar
    CallRecord r;
    r.started = QDateTime::currentDateTime();
    r.number = QString::number(5550000 + i);
    r.origin.name = QStringLiteral("Caller %1").arg(i);
    r.origin.source = kSourceMainWindow;
    ASSERT_EQ(log.append(r), CallLogProblem::None);
  }
  CallsForm calls(log, CallsForm::Actions{});
  calls.setObjectName(QStringLiteral("CallsForm"));
  const QString callsListed = walkWith(calls);
  EXPECT_TRUE(lists(callsListed, QStringLiteral("table"), QStringLiteral("Calls")));
  calls.close();

  CsvFile file = readCsv("Name,Phone,,Notes\nAda,555 0101,x,first\n");
  CsvColumnsForm columns(file, edit.get());
  const QString csvListed = walkWith(columns);
  // Each drop-down reads by its value and the file's column it maps.
  for (const char *column : {"Name", "Phone", "Column 3", "Notes"})
    EXPECT_TRUE(csvListed.contains(QRegularExpression(QStringLiteral("combo box \\|.*\\| labelled by ") + column + "$",
                                                      QRegularExpression::MultilineOption)))
        << column;
  columns.reject();

  GlobalForm change(session, *edit);
  const QString changeListed = walkWith(change);
  for (const char *ok : {"OK, change the number", "OK, change the address"})
    EXPECT_TRUE(lists(changeListed, QStringLiteral("push button"), QString::fromLatin1(ok))) << ok;
  change.close();
}

TEST_F(AccessibilityWalk, SyncNamesItsFieldsWithoutTheCaptionsColons) {
  FakeSecretStore secrets;
  SyncForm sync(folder(), secrets, edit.get());
  const QString listed = walkWith(sync);
  EXPECT_TRUE(listed.contains(
      QRegularExpression(QStringLiteral("^dialog \\| +Sync \\|"), QRegularExpression::MultilineOption)));
  EXPECT_TRUE(lists(listed, QStringLiteral("text"), QStringLiteral("Address book"),
                    QStringLiteral("https://server/addressbooks/me/contacts/")));
  EXPECT_TRUE(lists(listed, QStringLiteral("text"), QStringLiteral("User name")));
  EXPECT_TRUE(lists(listed, QStringLiteral("password text"), QStringLiteral("Password")));
  // The result of a test can be selected, so it is a stop too: before any
  // test it says there is none.
  EXPECT_TRUE(
      lists(listed, QStringLiteral("notification"), QStringLiteral("No test yet"), QStringLiteral("Test result")));
  for (const char *set : {"Private contacts", "Common contacts"})
    EXPECT_TRUE(
        lists(listed, QStringLiteral("radio button"), QString::fromLatin1(set), QStringLiteral("Keeps in step")))
        << set;
  for (const char *button : {"Test", "Save", "Cancel"})
    EXPECT_TRUE(lists(listed, QStringLiteral("push button"), QString::fromLatin1(button))) << button;
  sync.reject();
}

TEST_F(AccessibilityWalk, AnEntryIsReachedOpenedChangedAndSavedByKeysAndEachStepIsHeard) {
  ContactRecord ada = readContact(folder(), 0, 0);
  ada.extra[0] = {kWhite, ansi::padded("Ada at work"), ansi::padded("555 0199"), ansi::padded("")};
  writeContact(folder(), 0, 0, ada);
  pointing.setEditorSlot(SlotRef{1, 0});
  ContactEditor editor(session, *edit, pointing, modals);
  editor.show();
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  ASSERT_TRUE(editor.notesBox()->hasFocus());
  // From the notes back into the entries, down to the third, open it, fill it
  // in (Enter moves from field to field and confirms), and close the
  // editor, which saves.
  const QString listed = walk(QStringLiteral("the contact editor's entries"),
                              QStringLiteral("key ctrl+shift+Tab;key Down Down;key Return;type Dora;key Return;"
                                             "type 555 22;key Return;key Return;key Escape"));
  const QStringList heard = listed.split('\n').filter(QStringLiteral("EVENT object:state-changed:focused"));
  const QStringList expected{
      QStringLiteral("list item | Ada at work | Entry 1, number 555 0199, no email"),
      QStringLiteral("list item | Empty | Entry 2"),
      QStringLiteral("list item | Empty | Entry 3"),
      QStringLiteral("text | Name | "),
      QStringLiteral("text | Phone Number | "),
      QStringLiteral("text | Email | "),
      QStringLiteral("list item | Dora | Entry 3, number 555 22, no email"),
  };
  qsizetype at = 0;
  for (const QString &item : expected) {
    // In this order, with anything else (the window's own focus) between.
    while (at < heard.size() && !heard[at].contains(QStringLiteral(" | ") + item)) ++at;
    EXPECT_LT(at, heard.size()) << "not heard in order: " << qPrintable(item);
  }
  EXPECT_FALSE(editor.isVisible()) << "Escape closed the editor";
  const ContactRecord saved = readContact(folder(), 0, 0);
  EXPECT_EQ(ansi::trimRight(ansi::shownText(saved.extra[2].name)), "Dora");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(saved.extra[2].number)), "555 22");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(saved.extra[0].name)), "Ada at work");
  EXPECT_EQ(ansi::trimRight(ansi::shownText(saved.main.name)), "Ada Lovelace");
}

TEST_F(AccessibilityWalk, SyncHasTheResultOfATestReadOutWhenItComes) {
  FakeSecretStore secrets;
  SyncForm sync(folder(), secrets, edit.get());
  // Nothing listens on the discard port here: the test fails at once.
  sync.findChild<QLineEdit *>(QStringLiteral("SyncUrl"))->setText(QStringLiteral("https://127.0.0.1:9/dav/"));
  sync.findChild<QLineEdit *>(QStringLiteral("SyncUser"))->setText(QStringLiteral("me"));
  sync.findChild<QLineEdit *>(QStringLiteral("SyncPassword"))->setText(QStringLiteral("secret"));
  sync.show();
  sync.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sync));
  sync.findChild<QWidget *>(QStringLiteral("SyncTest"))->setFocus();
  const QString listed = walk(QStringLiteral("Sync, testing"), QStringLiteral("key space"));
  ASSERT_FALSE(sync.testRunning());
  const QString result = sync.statusText();
  ASSERT_FALSE(result.isEmpty());
  ASSERT_NE(result, QStringLiteral("Testing…"));
  // The focus is on a button, not on the result: it comes as a notification.
  EXPECT_TRUE(sync.findChild<QWidget *>(QStringLiteral("SyncTest"))->hasFocus()) << "back on Test";
  // Heard last: after the focus came back, once the test had ended.
  const QStringList heard = listed.split('\n').filter(QRegularExpression(QStringLiteral("^EVENT ")));
  ASSERT_FALSE(heard.isEmpty());
  EXPECT_EQ(heard.last(), QStringLiteral("EVENT object:state-changed:showing | notification | ") + result +
                              QStringLiteral(" | Test result"));
}
