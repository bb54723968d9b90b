// What the contact editor's save does to the files when things go wrong:
// notes nobody changed are left byte for byte, a contact another copy of
// the program changed meanwhile is never written over, and a full disk
// keeps the editor open with the text.

#include "support/editor_save_fixture.h"

#include "editor/contact_editor.h"
#include "groups/group_move.h"
#include "groups/group_picker.h"
#include "platform/running_copy/end_signals.h"
#include "store/unsaved_contact.h"
#include "ui/ansi_input.h"
#include "ui/notes_box.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class EditorSaves : public EditorSaveFixture {
protected:
  QLineEdit *field(const char *name) const { return editor->findChild<QLineEdit *>(QString::fromLatin1(name)); }
  ContactRecord stored(int group, int slot) const { return readContact(folder(), group, slot); }
};

} // namespace

TEST_F(EditorSaves, NotesTheUserDidNotChangeAreNotWritten) {
  const QByteArray mixed("\x41\xA0\x42\x0A\x43\x0D\x44", 7); // no-break space, lone LF, lone CR
  put(0, 0, "Ann");
  putNotes(0, 0, mixed);
  put(0, 1, "Bob");
  putNotes(0, 1, mixed);
  put(0, 2, "Fifo");
  const QString fifo = notesFilePath(folder(), 0, 2);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  open();
  answerMessages();

  // Opened and closed: not a byte changes, the file is not even replaced.
  struct stat before {};
  ::stat(QFile::encodeName(notesFilePath(folder(), 0, 0)).constData(), &before);
  openEditorOn(1, 0);
  editor->closeEditor();
  struct stat after {};
  ::stat(QFile::encodeName(notesFilePath(folder(), 0, 0)).constData(), &after);
  EXPECT_EQ(notes(0, 0), mixed);
  EXPECT_EQ(after.st_ino, before.st_ino);

  // Edited: every byte the user did not touch is kept.
  openEditorOn(1, 1);
  typeAtEnd("E");
  editor->closeEditor();
  EXPECT_EQ(notes(0, 1), mixed + "E");

  // A FIFO where the notes should be is neither read nor replaced.
  openEditorOn(1, 2);
  EXPECT_EQ(editor->notesBox()->toPlainText(), "");
  editor->closeEditor();
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(EditorSaves, AContactAnotherCopyChangedIsKeptAndTheEditGoesToTheNextEmptySlot) {
  put(0, 3, "Carl");
  putNotes(0, 3, "notes typed before");
  put(0, 4, "Dana");
  open();
  answerMessages();
  openEditorOn(1, 3);
  typeAtEnd(" by A");

  // Another user of the common data set saves the same slot meanwhile.
  ContactRecord theirs = stored(0, 3);
  theirs.main.name = ansi::padded("Carl Jr");
  writeContact(folder(), 0, 3, theirs);
  putNotes(0, 3, "notes typed by B");

  editor->closeEditor();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(stored(0, 3), theirs);
  EXPECT_EQ(notes(0, 3), "notes typed by B");
  EXPECT_EQ(stored(0, 5).main.name, ansi::padded("Carl"));
  EXPECT_EQ(notes(0, 5), "notes typed before by A");
  EXPECT_EQ(slot(1, 3)->text(), "Carl Jr");
  EXPECT_EQ(slot(1, 5)->text(), "Carl");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("row 6")) << messages[0].toStdString();
}

TEST_F(EditorSaves, AFullDiskKeepsTheEditorOpenWithTheTextAndTheOldNotes) {
  put(0, 0, "Ann");
  putNotes(0, 0, "old notes");
  open();
  answerMessages();
  openEditorOn(1, 0);
  editor->notesBox()->moveCursor(QTextCursor::End);
  editor->notesBox()->insertPlainText(QString(20000, QLatin1Char('x'))); // pasted

  // A file-size limit stands for the disk filling up during the save.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const rlimit small{4096, old.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  editor->closeEditor();
  ::setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
  EXPECT_TRUE(modals.isOpen());
  EXPECT_TRUE(editor->notesBox()->toPlainText().endsWith(QString(20000, QLatin1Char('x'))));
  EXPECT_EQ(notes(0, 0), "old notes");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("The disk is full.")) << messages[0].toStdString();
  QStringList leftovers = QDir(folder()).entryList(QDir::Files).filter(".new-");
  EXPECT_TRUE(leftovers.isEmpty());

  // With room again the same editor saves.
  editor->closeEditor();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(notes(0, 0).endsWith(QByteArray(20000, 'x')));
}

namespace {

// A file-size limit stands for the disk filling up during a save.
class DiskFullFor {
public:
  DiskFullFor() {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit small{16, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~DiskFullFor() { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
  rlimit old_{};
};

} // namespace

TEST_F(EditorSaves, SaveAndContinueOnAFullDiskKeepsTheEditorAndTheText) {
  put(0, 0, "Ann");
  putNotes(0, 0, "old notes");
  open();
  answerMessages();
  openEditorOn(1, 0);
  typeAtEnd(" and new ones");
  auto *saveAndContinue = editor->findChild<QWidget *>("SaveCBtn");
  {
    DiskFullFor full;
    send(saveAndContinue, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    send(saveAndContinue, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  }
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->notesBox()->toPlainText(), "old notes and new ones");
  EXPECT_EQ(notes(0, 0), "old notes");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("The disk is full.")) << messages[0].toStdString();
}

TEST_F(EditorSaves, AnEditorThatCannotSaveAtCloseKeepsItsTextAndCanKeepItAside) {
  put(0, 0, "Ann");
  open();
  answerMessages();
  openEditorOn(1, 0);
  typeAtEnd("typed before Close");
  {
    DiskFullFor full;
    modals.close(); // as the tick after the tray menu's Close does
  }
  EXPECT_TRUE(modals.isOpen()) << "the tick sees the editor still open and drops the request";
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->notesBox()->toPlainText(), "typed before Close");

  // Where the program must end all the same, the text is kept aside.
  ASSERT_TRUE(modals.canRescue());
  modals.rescue();
  const QByteArray kept = readFileBytes(unsavedContactPath(session.folders.privateData));
  EXPECT_TRUE(kept.contains("Name: Ann")) << kept.constData();
  EXPECT_TRUE(kept.contains("typed before Close")) << kept.constData();
}

TEST_F(EditorSaves, AGroupMovedAwayUnderTheEditorGetsTheSaveWhereItWent) {
  writeGroupName(folder(), 1, [] {
    GroupNameRecord r = blankGroupNameRecord();
    r.name = ansi::padded("Family");
    return r;
  }());
  put(1, 0, "Ann");
  putNotes(1, 0, "Ann's notes");
  open();
  answerMessages();
  openEditorOn(2, 0);
  typeAtEnd(", edited");
  // Another copy moves group 2 (number 1) to number 5.
  Session other = session;
  other.folders.privateData = folder() + "other/";
  QDir().mkpath(other.folders.privateData);
  ASSERT_EQ(moveGroup(other, 1, 5), MoveOutcome::Moved);

  editor->closeEditor();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(stored(5, 0).main.name, ansi::padded("Ann"));
  EXPECT_EQ(notes(5, 0), "Ann's notes, edited");
  for (int g = 0; g < kGroupCount; ++g) {
    const QFileInfo file(groupFilePath(folder(), g));
    if (file.exists()) {
      EXPECT_TRUE(file.size() == 0 || file.size() == kGroupFileSize) << g;
    }
  }
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("row 1 of the group \"Family\"")) << messages[0].toStdString();
}

TEST_F(EditorSaves, ANewContactNeverTakesNotesLeftUnderItsEmptySlot) {
  putNotes(0, 7, "left behind by a move cut short");
  open();
  answerMessages();
  openEditorOn(1, 7);
  EXPECT_EQ(editor->notesBox()->toPlainText(), "");
  QTest::keyClicks(editor->findChild<QLineEdit *>("Contact"), "Newcomer");
  editor->closeEditor();
  EXPECT_EQ(stored(0, 7).main.name, ansi::padded("Newcomer"));
  EXPECT_EQ(notes(0, 7), "");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(EditorSaves, SigtermSavesTheOpenEditorBeforeTheProgramEnds) {
  put(0, 0, "Ann");
  open();
  openEditorOn(1, 0);
  typeAtEnd("typed before the logout");
  bool ended = false;
  // As the program wires it, less the end itself, which would end the test.
  platform::EndSignals endSignals([&] {
    modals.close();
    ended = true;
  });
  ::raise(SIGTERM);
  QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(notes(0, 0), "typed before the logout");
}

TEST_F(EditorSaves, TheEditorOpensWithWhatIsSavedNotWhatAStaleRowShows) {
  put(0, 0, "Ann");
  open();
  answerMessages();
  // Another member imports Carol into row 2, which this window shows empty.
  ContactRecord carol = blankContactRecord();
  carol.main = {0x00C0FFC0, ansi::padded("Carol"), ansi::padded("555 0199"), ansi::padded("carol@example.org")};
  carol.extra[0] = {kWhite, ansi::padded("Office"), ansi::padded("555 0200"), ansi::blank()};
  writeContact(folder(), 0, 1, carol);
  putNotes(0, 1, "Carol's notes");

  openEditorOn(1, 1);
  EXPECT_EQ(field("Contact")->text(), "Carol");
  EXPECT_EQ(field("Number")->text(), "555 0199");
  EXPECT_EQ(field("Email")->text(), "carol@example.org");
  EXPECT_EQ(editor->notesBox()->toPlainText(), "Carol's notes");
  typeAtEnd(", call back");
  editor->closeEditor();
  EXPECT_EQ(stored(0, 1).main, carol.main);
  EXPECT_EQ(stored(0, 1).extra[0], carol.extra[0]);
  EXPECT_EQ(notes(0, 1), "Carol's notes, call back");
  EXPECT_EQ(slot(1, 1)->text(), "Carol");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(EditorSaves, AChangeElsewhereToWhatTheUserLeftAloneIsKeptAndTheEditSavedInPlace) {
  put(0, 0, "Bob", "42");
  putNotes(0, 0, "Bob's notes");
  open();
  answerMessages();
  openEditorOn(1, 0);
  typeAtEnd(", more");
  // A global change of another member turns every 42 into 43 meanwhile.
  ContactRecord changed = stored(0, 0);
  changed.main.number = ansi::padded("43");
  writeContact(folder(), 0, 0, changed);

  QTest::keyClicks(field("Email"), "bob@example.org");
  editor->save(); // as Save and Continue: the editor stays open, its fields follow the disk
  EXPECT_EQ(field("Number")->text(), "43");
  editor->closeEditor();
  EXPECT_EQ(stored(0, 0).main.name, ansi::padded("Bob"));
  EXPECT_EQ(stored(0, 0).main.number, ansi::padded("43"));
  EXPECT_EQ(stored(0, 0).main.email, ansi::padded("bob@example.org"));
  EXPECT_EQ(notes(0, 0), "Bob's notes, more");
  EXPECT_EQ(stored(0, 1), blankContactRecord()) << "no second Bob";
  EXPECT_EQ(slot(1, 0)->tag(), QString("43") + QChar(0) + "bob@example.org");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

  // Changed on both sides: nothing is written over, the edit goes beside.
  openEditorOn(1, 0);
  field("Number")->setText("44");
  changed = stored(0, 0);
  changed.main.number = ansi::padded("45");
  writeContact(folder(), 0, 0, changed);
  editor->closeEditor();
  EXPECT_EQ(stored(0, 0).main.number, ansi::padded("45"));
  EXPECT_EQ(stored(0, 1).main.number, ansi::padded("44"));
  ASSERT_EQ(messages.size(), 1);

  // Bob deleted and another contact put in his row: Bob's edit is never
  // laid over her, however little the two differ.
  openEditorOn(1, 0);
  field("Email")->setText("new@example.org");
  ContactRecord zoe = stored(0, 0);
  zoe.main.name = ansi::padded("Zoe");
  writeContact(folder(), 0, 0, zoe);
  editor->closeEditor();
  EXPECT_EQ(stored(0, 0), zoe);
  EXPECT_EQ(stored(0, 2).main.email, ansi::padded("new@example.org"));
  EXPECT_EQ(stored(0, 2).main.name, ansi::padded("Bob"));
  EXPECT_EQ(messages.size(), 2);
}

TEST_F(EditorSaves, AnEditorClosedWithoutItsUserShowsNoBoxWhenItCannotSave) {
  put(0, 0, "Ann");
  open();
  answerMessages();
  openEditorOn(1, 0);
  typeAtEnd("typed before the logout");
  modals.setUnattended(); // a logout: nobody answers a box
  ASSERT_TRUE(modals.rescue());
  {
    DiskFullFor full;
    EXPECT_FALSE(modals.close());
  }
  EXPECT_TRUE(messages.isEmpty()) << "a box nobody sees: " << messages.join('|').toStdString();
  const QByteArray kept = readFileBytes(unsavedContactPath(session.folders.privateData));
  EXPECT_TRUE(kept.contains("typed before the logout")) << kept.constData();
}

namespace {

// An editor whose save can land nowhere: its contact, Carl in row 4 of a
// full group, is renamed by another copy while the user types notes.
class UnplacedEdit : public EditorSaves {
protected:
  using Step = std::function<void(QWidget *)>;
  ContactRecord theirs;

  void SetUp() override {
    EditorSaves::SetUp();
    for (int s = 0; s < kSlotsPerGroup; ++s) put(0, s, s == 3 ? QString("Carl") : QString("P%1").arg(s));
    putNotes(0, 3, "notes typed before");
    open();
    openEditorOn(1, 3);
    typeAtEnd(" by A");
    theirs = stored(0, 3);
    theirs.main.name = ansi::padded("Carl Jr");
    writeContact(folder(), 0, 3, theirs);
    putNotes(0, 3, "notes typed by B");
  }

  // Answers the windows the save opens, one step each in order, keeping the
  // text of every message box; a box left without a step is accepted.
  void answerWith(std::vector<Step> steps) {
    steps_ = std::move(steps);
    if (timer_) return;
    timer_ = new QTimer(edit.get());
    QObject::connect(timer_, &QTimer::timeout, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      // A box asked again may be built where the last one was: each is marked.
      if (!modal || modal == editor.get() || !modal->isVisible() || modal->property("answered").toBool()) return;
      modal->setProperty("answered", true);
      if (auto *box = qobject_cast<QMessageBox *>(modal)) messages << box->text();
      if (steps_.empty()) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) box->accept();
        return;
      }
      const Step step = steps_.front();
      steps_.erase(steps_.begin());
      step(modal);
    });
    timer_->start(20);
  }
  // A step that finds no window of its kind fails and closes the window
  // instead, so that a test of a missing question ends.
  static Step press(const char *button) {
    return [button](QWidget *box) {
      if (auto *b = box->findChild<QPushButton *>(QString::fromLatin1(button))) return b->click();
      ADD_FAILURE() << "no " << button << " in " << box->objectName().toStdString();
      box->close();
    };
  }
  // In the picker: a click on each group in turn.
  static Step pick(std::vector<int> groups) {
    return [groups](QWidget *window) {
      auto *picker = qobject_cast<GroupPicker *>(window);
      if (!picker) {
        ADD_FAILURE() << "no group picker but " << window->objectName().toStdString();
        window->close();
        return;
      }
      for (int g : groups) mouse::click(picker->item(g));
    };
  }
  // Their contact and notes stand, and nothing was written in another group.
  bool untouchedElsewhere() const {
    for (int g = 1; g < kGroupCount; ++g)
      if (QFile::exists(groupFilePath(folder(), g)))
        for (int s = 0; s < kSlotsPerGroup; ++s)
          if (!shownContactName(stored(g, s)).isEmpty()) return false;
    return stored(0, 3) == theirs && notes(0, 3) == "notes typed by B";
  }

private:
  std::vector<Step> steps_;
  QTimer *timer_ = nullptr;
};

} // namespace

TEST_F(UnplacedEdit, IsSavedAsANewContactInAGroupThePickerOffers) {
  // Group 0 is full, and a click on it is refused; group 5 takes the edit.
  bool fullRefused = false;
  answerWith({press("SaveElsewhereBtn"), [&](QWidget *window) {
                pick({0})(window);
                fullRefused = window->isVisible();
                pick({5})(window);
              }});
  auto *saveAndContinue = editor->findChild<QWidget *>("SaveCBtn");
  send(saveAndContinue, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
  send(saveAndContinue, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(fullRefused);
  EXPECT_TRUE(editor->isVisible()) << "Save and Continue stays open on the new place";
  EXPECT_EQ(stored(0, 3), theirs);
  EXPECT_EQ(notes(0, 3), "notes typed by B");
  EXPECT_EQ(stored(5, 0).main.name, ansi::padded("Carl"));
  EXPECT_EQ(stored(5, 0).extra[4].name, ansi::padded("extra"));
  EXPECT_EQ(notes(5, 0), "notes typed before by A");
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[1].contains("row 1 of the unnamed group 6")) << messages[1].toStdString();

  // Later saves go to the new place in place, and no column's row is
  // painted with a contact of a group it does not show.
  typeAtEnd(", more");
  editor->closeEditor();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(notes(5, 0), "notes typed before by A, more");
  EXPECT_EQ(stored(5, 1), blankContactRecord());
  EXPECT_EQ(slot(1, 0)->text(), "P0");
  EXPECT_EQ(slot(1, 3)->text(), "Carl Jr");
  EXPECT_EQ(messages.size(), 2);
}

TEST_F(UnplacedEdit, IsCopiedOrKeptOpenAndDiscardedOnlyAfterASecondYes) {
  QGuiApplication::clipboard()->clear();
  answerWith({press("CopyTextBtn"), press("DiscardBtn"), press("KeepEditingBtn"), press("KeepEditingBtn")});
  editor->closeEditor();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->notesBox()->toPlainText(), "notes typed before by A");
  EXPECT_TRUE(untouchedElsewhere());
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains("Name: Carl\n")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("extra; 44; e@x")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("notes typed before by A")) << copied.toStdString();
  ASSERT_EQ(messages.size(), 4); // the question, again with the copy told, the second question, the question
  EXPECT_TRUE(messages[1].contains("clipboard")) << messages[1].toStdString();
  EXPECT_TRUE(messages[2].contains("Discard your edit of \"Carl\"")) << messages[2].toStdString();

  // The tray menu's Close asks the same, and a discard confirmed lets the editor go.
  answerWith({press("DiscardBtn"), press("DiscardEditBtn")});
  EXPECT_TRUE(modals.close());
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(untouchedElsewhere());
  for (int s = 0; s < kSlotsPerGroup; ++s)
    if (s != 3) {
      EXPECT_EQ(stored(0, s).main.name, ansi::padded(QString("P%1").arg(s))) << s;
    }
}
