// What the contact editor's save does to the files when things go wrong:
// notes nobody changed are left byte for byte, a contact another copy of
// the program changed meanwhile is never written over, and a full disk
// keeps the editor open with the text.

#include "support/contact_editor_fixture.h"

#include "editor/addno.h"
#include "platform/end_signals.h"
#include "ui/ansi_input.h"
#include "ui/notes_box.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class EditorSaves : public ContactEditorFixture {
protected:
  QStringList messages;

  QLineEdit *field(const char *name) const { return editor->findChild<QLineEdit *>(QString::fromLatin1(name)); }
  // Answers every message box the save shows, remembering its text.
  void answerMessages() {
    auto *timer = new QTimer(edit.get());
    QObject::connect(timer, &QTimer::timeout, [this] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible()) {
          messages << box->text();
          box->accept();
        }
      }
    });
    timer->start(50);
  }
  void typeAtEnd(const QString &text) {
    editor->notesBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->notesBox(), text);
  }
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
  struct stat before{};
  ::stat(QFile::encodeName(notesFilePath(folder(), 0, 0)).constData(), &before);
  openEditorOn(1, 0);
  editor->closeEditor();
  struct stat after{};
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
  struct stat st{};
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
  EXPECT_TRUE(edit->editorOpen);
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

TEST_F(EditorSaves, SigtermSavesTheOpenEditorBeforeTheProgramEnds) {
  put(0, 0, "Ann");
  open();
  openEditorOn(1, 0);
  typeAtEnd("typed before the logout");
  bool ended = false;
  // As the program wires it, less the end itself, which would end the test.
  platform::EndSignals endSignals([&] {
    edit->closeOpenEditor();
    ended = true;
  });
  ::raise(SIGTERM);
  QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(notes(0, 0), "typed before the logout");
}
