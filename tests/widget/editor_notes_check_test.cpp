// How the contact editor tells, as it closes, whether its notes file is
// still the one it showed, when it keeps only a fingerprint of it: what
// another copy of the program may do to the file meanwhile, and the user's
// own changes that come back to the notes as loaded.

#include "support/editor_save_fixture.h"

#include "ui/notes_box.h"

#include <QCheckBox>

#include <functional>

#include <sys/stat.h>
#include <utime.h>

namespace {

class EditorNotesCheck : public EditorSaveFixture {
protected:
  QString notesPath(int slot) const { return notesFilePath(folder(), 0, slot); }
  quint64 inodeOf(int slot) const {
    struct stat st {};
    return ::lstat(QFile::encodeName(notesPath(slot)).constData(), &st) == 0 ? st.st_ino : 0;
  }
};

} // namespace

TEST_F(EditorNotesCheck, NotesLeftAloneAreComparedWithWhatAnotherCopyDidToTheFile) {
  const QByteArray shown("first line\r\nsecond\r\n");
  struct Case {
    const char *what;
    std::function<void(const QString &path)> elsewhere;
    bool conflict;        // our contact goes to the next empty slot
    QByteArray notesLeft; // what the slot's notes file holds after the close
  };
  const Case cases[] = {
      {"nothing", [](const QString &) {}, false, shown},
      {"the same bytes written again as a new file",
       [&](const QString &path) {
         QFile::remove(path);
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(shown);
       },
       false, shown},
      {"only its time changed", [](const QString &path) { ::utime(QFile::encodeName(path).constData(), nullptr); },
       false, shown},
      {"other bytes of the same length written in place",
       [](const QString &path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         f.write("FIRST");
       },
       true, "FIRST line\r\nsecond\r\n"},
      {"removed", [](const QString &path) { QFile::remove(path); }, true, "<none>"},
  };
  put(0, 0, "Ann");
  putNotes(0, 0, shown);
  open();
  answerMessages();
  // Notes the user left alone are never a clash: the other copy's change
  // stays, and the contact stays where it is. Notes the user typed in clash
  // with any change of the bytes.
  for (const bool typed : {false, true}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(typed ? "typed in" : "left alone");
      messages.clear();
      putNotes(0, 0, shown);
      QFile::remove(notesPath(1));
      writeContact(folder(), 0, 1, ContactRecord{});
      edit->loadColumns();
      openEditorOn(1, 0);
      ASSERT_FALSE(editor->notesBox()->isLoading());
      if (typed) typeAtEnd("!");
      c.elsewhere(notesPath(0));
      editor->closeEditor();
      if (typed && c.conflict) {
        EXPECT_EQ(notes(0, 0), c.notesLeft);
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(notes(0, 1), shown + "!") << "the notes as shown go with the contact to the next slot";
        EXPECT_EQ(readContact(folder(), 0, 1).main.name, ansi::padded("Ann"));
      } else {
        EXPECT_EQ(notes(0, 0), typed ? shown + "!" : c.notesLeft);
        EXPECT_EQ(messages.join(QLatin1Char('|')).toStdString(), "");
        EXPECT_FALSE(QFile::exists(notesPath(1)));
      }
    }
  }
}

TEST_F(EditorNotesCheck, ChangesTheUserTookBackLeaveTheFileAloneAndAFontSwitchKeepsChanges) {
  const QByteArray odd("a\rb\nc\xA0", 6); // a lone CR, a lone LF, a no-break space
  put(0, 0, "Ann");
  putNotes(0, 0, odd);
  open();
  answerMessages();

  openEditorOn(1, 0);
  const quint64 inode = inodeOf(0);
  typeAtEnd("xy");
  QTest::keyClick(editor->notesBox(), Qt::Key_Backspace);
  QTest::keyClick(editor->notesBox(), Qt::Key_Backspace);
  editor->closeEditor();
  EXPECT_EQ(notes(0, 0), odd);
  EXPECT_EQ(inodeOf(0), inode) << "notes typed and taken back were written";

  openEditorOn(1, 0);
  typeAtEnd("z");
  auto *large = editor->findChild<QCheckBox *>("BoldCheck");
  ASSERT_NE(large, nullptr);
  QTest::mouseClick(large, Qt::LeftButton);
  editor->closeEditor();
  EXPECT_EQ(notes(0, 0), odd + "z");
  EXPECT_EQ(messages.join(QLatin1Char('|')).toStdString(), "");
}
