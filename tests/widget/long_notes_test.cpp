// The contact editor on long notes: a very long line is held in pieces and
// read back whole, edits at the pieces' cuts change only what the user
// changed, and notes too long to go in at once load from the event loop
// while saving, printing and the large-font switch see all of them.

#include "support/contact_editor_fixture.h"
#include "support/recording_printer.h"

#include "editor/notes_file_feed.h"
#include "editor/notes_text.h"
#include "store/ansi_text.h"
#include "ui/line_pieces.h"
#include "ui/mouse_up_button.h"
#include "ui/notes_box.h"
#include "ui/notes_feed.h"

#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTextBlock>

#include <sys/stat.h>

namespace {

// The box's notes are `whole` as read at once and as walked a paragraph at
// a time from either end, which is how a save reads long notes.
void expectNotes(const NotesBox &box, const QString &whole) {
  EXPECT_EQ(box.notes(), whole);
  QString forwards;
  box.notesWalk()(WalkFrom::Start, [&](QStringView stretch) {
    forwards += stretch;
    return true;
  });
  EXPECT_EQ(forwards, whole) << "walked from the start";
  QStringList backwards;
  box.notesWalk()(WalkFrom::End, [&](QStringView stretch) {
    backwards.prepend(stretch.toString());
    return true;
  });
  EXPECT_EQ(backwards.join(QString()), whole) << "walked from the end";
}

QByteArray wordsLine(qsizetype size) {
  QByteArray line;
  while (line.size() < size) line += "a long line of notes\xA0with words ";
  return line.left(size);
}

QByteArray everyByte() {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  return all;
}

struct FileStamp {
  ino_t inode;
  timespec modified;
  bool operator==(const FileStamp &o) const {
    return inode == o.inode && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
  }
};

class LongNotes : public ContactEditorFixture {
protected:
  NotesBox *box() const { return editor->notesBox(); }
  QTextDocument *doc() const { return box()->document(); }

  void openOn(const QByteArray &notesFile) {
    put(0, 0, "Ann");
    putNotes(0, 0, notesFile);
    open();
    openEditorOn(1, 0);
    waitLoaded();
  }
  void waitLoaded() const { QTRY_VERIFY_WITH_TIMEOUT(!box()->isLoading(), 60000); }
  FileStamp stamp() const {
    struct stat s {};
    ::stat(QFile::encodeName(notesFilePath(folder(), 0, 0)).constData(), &s);
    return {s.st_ino, s.st_mtim};
  }
  void cursorAt(int position) const {
    QTextCursor c = box()->textCursor();
    c.setPosition(position);
    box()->setTextCursor(c);
  }
  // The paragraphs of the box that go on the line before them.
  std::vector<QTextBlock> cuts() const {
    std::vector<QTextBlock> out;
    for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
      if (b.blockNumber() > 0 && b.blockFormat().boolProperty(QTextFormat::UserProperty + 1)) out.push_back(b);
    return out;
  }
  // A place in the document as a place in the user's text, where the cuts
  // are no characters.
  int userPosition(int position) const {
    int cutsBefore = 0;
    for (const QTextBlock &b : cuts()) cutsBefore += b.position() <= position ? 1 : 0;
    return position - cutsBefore;
  }
  qsizetype longestParagraph() const {
    qsizetype longest = 0;
    for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
      longest = std::max<qsizetype>(longest, b.length() - 1);
    return longest;
  }
};

} // namespace

TEST_F(LongNotes, ALongLineIsHeldInPiecesAndReadBackWholeAlsoInTheLargeFont) {
  const QByteArray file = everyByte() + "\r\n" + wordsLine(300000) + "\r\nlone LF\nlone CR\rend\r";
  openOn(file);
  const FileStamp before = stamp();
  EXPECT_GT(cuts().size(), size_t(100));
  EXPECT_LE(longestParagraph(), linepieces::kLongestPiece);
  expectNotes(*box(), notesTextOf(file).text);

  editor->findChild<QCheckBox *>(QStringLiteral("BoldCheck"))->click();
  waitLoaded();
  EXPECT_EQ(box()->objectName(), QStringLiteral("Text1_1"));
  EXPECT_GT(cuts().size(), size_t(100));
  expectNotes(*box(), notesTextOf(file).text);

  editor->closeEditor();
  EXPECT_EQ(notes(0, 0), file);
  EXPECT_TRUE(stamp() == before) << "notes nobody changed are not written";
}

TEST_F(LongNotes, KeysAtTheCutsOfALongLineChangeOnlyWhatWasTyped) {
  const QByteArray line = wordsLine(12000);
  const QByteArray tail = "\r\ntail\xA0\n";
  openOn("head\r\n" + line + tail);
  QString expected = box()->notes();
  const std::vector<QTextBlock> cut = cuts();
  ASSERT_GE(cut.size(), size_t(4));

  // Left and Right step over a cut as over a wrap: one key, one character.
  const int cutAt = cut[0].position();
  cursorAt(cutAt);
  QTest::keyClick(box(), Qt::Key_Left);
  EXPECT_EQ(box()->textCursor().position(), cutAt - 2);
  cursorAt(cutAt - 1); // the end of the piece before
  QTest::keyClick(box(), Qt::Key_Right);
  EXPECT_EQ(box()->textCursor().position(), cutAt + 1);
  QTest::keyClick(box(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(box(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(box()->textCursor().selectionStart(), cutAt - 2);
  EXPECT_EQ(box()->textCursor().selectionEnd(), cutAt + 1);

  const int first = userPosition(cut[0].position());
  cursorAt(cut[0].position());
  QTest::keyClick(box(), Qt::Key_X);
  expected.insert(first, QLatin1Char('x'));

  const int second = userPosition(cut[1].position());
  cursorAt(cut[1].position());
  QTest::keyClick(box(),
                  Qt::Key_Backspace); // the character before the cut goes
  expected.remove(second - 1, 1);

  const QTextBlock beforeThird = cut[2].previous();
  const int third = userPosition(cut[2].position());
  cursorAt(beforeThird.position() + beforeThird.length() - 1);
  QTest::keyClick(box(), Qt::Key_Delete); // the character after the cut goes
  expected.remove(third, 1);

  const int middle = userPosition(cut[3].position() + 10);
  cursorAt(cut[3].position() + 10);
  QTest::keyClick(box(), Qt::Key_Return); // a real line break inside a piece
  QTest::keyClicks(box(), "new line");
  expected.insert(middle, QStringLiteral("\nnew line"));

  expectNotes(*box(), expected);
  editor->closeEditor();
  const QString editedLine = expected.mid(5, expected.size() - 5 - 7);
  EXPECT_EQ(notes(0, 0), "head\r\n" + ansi::encode(editedLine).replace("\n", "\r\n") + tail);
}

TEST_F(LongNotes, UndoPasteAndCopyNeverJoinOrSplitLinesAtTheCuts) {
  const QByteArray file = "first\r\n" + wordsLine(9000) + "\r\nlast";
  openOn(file);
  const QString original = box()->notes();
  const std::vector<QTextBlock> cut = cuts();
  ASSERT_GE(cut.size(), size_t(2));
  const int cutAt = cut[0].position();

  // A selection across a cut, copied: no line break where the line was cut.
  const QString around = original.mid(userPosition(cutAt) - 4, 9);
  QTextCursor across = box()->textCursor();
  across.setPosition(cutAt - 5);
  across.setPosition(cutAt + 5, QTextCursor::KeepAnchor);
  box()->setTextCursor(across);
  box()->copy();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied, around); // ten places, one of them the cut

  // Removed and brought back by undo, the cut stays a cut.
  QTest::keyClick(box(), Qt::Key_Delete);
  EXPECT_EQ(box()->notes().size(), original.size() - 9);
  box()->undo();
  expectNotes(*box(), original);
  box()->redo();
  box()->undo();
  expectNotes(*box(), original);

  // Enter in a piece after a cut, undone and done again.
  cursorAt(cut[1].position() + 3);
  QTest::keyClick(box(), Qt::Key_Return);
  const QString broken = box()->notes();
  EXPECT_EQ(broken.count(QLatin1Char('\n')), original.count(QLatin1Char('\n')) + 1);
  box()->undo();
  expectNotes(*box(), original);
  box()->redo();
  expectNotes(*box(), broken);
  box()->undo();

  // An input method's text with a line break in it is a real break too.
  cursorAt(cut[1].position() + 3);
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("i\nj"));
  QApplication::sendEvent(box(), &composed);
  QString withBreak = original;
  withBreak.insert(userPosition(cut[1].position() + 3), QStringLiteral("i\nj"));
  expectNotes(*box(), withBreak);
  box()->undo();
  expectNotes(*box(), original);

  // A long pasted line goes in in pieces; its CR LF is one line break.
  const QString pasted = QString::fromLatin1(wordsLine(7000)) + "\r\nsecond pasted line";
  QApplication::clipboard()->setText(pasted);
  cursorAt(cut[1].position() + 3);
  const int pasteAt = userPosition(cut[1].position() + 3);
  const int blocksBefore = doc()->blockCount();
  box()->paste();
  EXPECT_GE(doc()->blockCount(), blocksBefore + 4);
  QString expected = original;
  expected.insert(pasteAt, QString(pasted).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  expectNotes(*box(), expected);
  EXPECT_LE(longestParagraph(), 2 * linepieces::kLongestPiece);

  editor->closeEditor();
  const QByteArray saved = notes(0, 0);
  EXPECT_EQ(saved, ansi::encode(expected).replace("\n", "\r\n"));
  EXPECT_TRUE(saved.endsWith("\r\nlast"));
}

TEST_F(LongNotes, NotesTooLongForOneGoLoadFromTheEventLoopAndAreSeenWhole) {
  QByteArray file;
  while (file.size() < 400000) file += "Called about the order;\xA0ring back after lunch.\r\n";
  file += wordsLine(50000) + "\n\rend";
  put(0, 0, "Ann");
  putNotes(0, 0, file);
  open();
  const FileStamp before = stamp();
  const QString whole = notesTextOf(file).text;

  // Still loading right after the editor is made: the box cannot be typed
  // into, yet everything that reads it sees all of the notes.
  pointing.setEditorSlot(SlotRef{1, 0});
  editor = std::make_unique<ContactEditor>(session, *edit, pointing, modals);
  ASSERT_TRUE(box()->isLoading());
  EXPECT_TRUE(box()->isReadOnly());
  EXPECT_LT(doc()->characterCount(), whole.size());
  expectNotes(*box(), whole);
  QTest::keyClicks(box(), "typed too early");
  QTest::keyClick(box(), Qt::Key_End, Qt::ControlModifier); // what is in can be looked through
  EXPECT_EQ(box()->textCursor().position(), doc()->characterCount() - 1);

  RecordingPrinter printer;
  editor->setPrinterFactory([&printer] { return std::make_unique<RecordingPrinterProxy>(printer); });
  auto *print = editor->findChild<MouseUpButton *>(QStringLiteral("PrintBtn"));
  send(print, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
  send(print, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  ASSERT_FALSE(printer.lines().isEmpty());
  EXPECT_EQ(printer.lines().last(), "end");

  // Saving while the notes load writes none of them.
  editor->save();
  EXPECT_TRUE(stamp() == before);
  EXPECT_EQ(notes(0, 0), file);

  // The large-font switch while loading: the other box gets all of them.
  editor->findChild<QCheckBox *>(QStringLiteral("BoldCheck"))->click();
  expectNotes(*box(), whole);
  waitLoaded();
  expectNotes(*box(), whole);
  EXPECT_FALSE(box()->isReadOnly());
  EXPECT_FALSE(doc()->isUndoAvailable()) << "loading is not an edit to undo";
  EXPECT_TRUE(editor->findChild<NotesBox *>(QStringLiteral("Text1_0"))->notes().isEmpty());

  box()->moveCursor(QTextCursor::End);
  QTest::keyClicks(box(), " typed");
  editor.reset(); // the program quitting under the editor saves too
  EXPECT_EQ(notes(0, 0), file + " typed");
}

TEST_F(LongNotes, ClosingWhileTheNotesLoadKeepsThemAsTheyWere) {
  QByteArray file;
  while (file.size() < 400000) file += "line\xA0of notes\r\n";
  put(0, 0, "Ann");
  putNotes(0, 0, file);
  open();
  const FileStamp before = stamp();
  pointing.setEditorSlot(SlotRef{1, 0});
  editor = std::make_unique<ContactEditor>(session, *edit, pointing, modals);
  ASSERT_TRUE(box()->isLoading());
  editor->closeEditor();
  EXPECT_EQ(notes(0, 0), file);
  EXPECT_TRUE(stamp() == before);
  EXPECT_EQ(readContact(folder(), 0, 0).main.name.trimmed(), "Ann");
}

TEST_F(LongNotes, ASelectionMadeWhileTheNotesLoadStaysAsMade) {
  QByteArray file;
  while (file.size() < 400000) file += "line of notes\r\n";
  put(0, 0, "Ann");
  putNotes(0, 0, file);
  open();
  pointing.setEditorSlot(SlotRef{1, 0});
  editor = std::make_unique<ContactEditor>(session, *edit, pointing, modals);
  ASSERT_TRUE(box()->isLoading());
  // Up to the end of what is in so far: the notes going in after it must
  // not widen it, or typing over it would take them away.
  const int selectionEnd = doc()->characterCount() - 1;
  QTextCursor selection = box()->textCursor();
  selection.setPosition(10);
  selection.setPosition(selectionEnd, QTextCursor::KeepAnchor);
  box()->setTextCursor(selection);
  waitLoaded();
  EXPECT_GT(doc()->characterCount() - 1, selectionEnd);
  EXPECT_EQ(box()->textCursor().selectionStart(), 10);
  EXPECT_EQ(box()->textCursor().selectionEnd(), selectionEnd);
}

TEST_F(LongNotes, VeryLongNotesHoldManyLinesToAParagraphYetAreEditedAndSavedLineByLine) {
  QByteArray rest;
  while (rest.size() < 1300000) rest += "Called about the order;\xA0ring back after lunch.\r\n";
  rest += "lone LF\nlone CR\r" + wordsLine(9000) + "\r\nend";
  const QByteArray file = "first\r\nsecond\r\nthird\r\n" + rest;
  openOn(file);
  const FileStamp before = stamp();
  expectNotes(*box(), notesTextOf(file).text);
  EXPECT_LT(doc()->blockCount(), file.count('\n') / 10);
  EXPECT_LE(longestParagraph(), linepieces::kLongestPiece);
  editor->closeEditor();
  EXPECT_TRUE(stamp() == before) << "notes nobody changed are not written";

  openEditorOn(1, 0);
  waitLoaded();
  const QString lines = box()->notes();
  ASSERT_EQ(doc()->begin().text().indexOf(QChar::LineSeparator), 5);

  // End stops at the line's end, Right then steps to the next line's start.
  cursorAt(0);
  QTest::keyClick(box(), Qt::Key_End);
  EXPECT_EQ(box()->textCursor().position(), 5);
  QTest::keyClick(box(), Qt::Key_Right);
  EXPECT_EQ(box()->textCursor().position(), 6);

  // Copied across a line break: a line feed.
  QTextCursor across = box()->textCursor();
  across.setPosition(3);
  across.setPosition(9, QTextCursor::KeepAnchor);
  box()->setTextCursor(across);
  box()->copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("st\nsec"));

  // A triple click selects the line clicked on, with its break.
  const QRect secondLine = box()->cursorRect([&] {
    QTextCursor c(doc());
    c.setPosition(8);
    return c;
  }());
  const QPoint onSecond = secondLine.center();
  QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, onSecond);
  QTest::mouseDClick(box()->viewport(), Qt::LeftButton, {}, onSecond);
  QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, onSecond);
  EXPECT_EQ(box()->textCursor().selectionStart(), 6);
  EXPECT_EQ(box()->textCursor().selectionEnd(), 13);

  // Backspace at a line's start joins it to the line before; Enter breaks one.
  cursorAt(6);
  QTest::keyClick(box(), Qt::Key_Backspace);
  cursorAt(QStringLiteral("firstsecond\nthi").size());
  QTest::keyClick(box(), Qt::Key_Return);
  expectNotes(*box(), "firstsecond\nthi\nrd\n" + lines.mid(19));
  box()->undo();
  box()->undo();
  expectNotes(*box(), lines);
  box()->redo();
  box()->redo();

  editor->closeEditor();
  EXPECT_EQ(notes(0, 0), "firstsecond\r\nthi\r\nrd\r\n" + rest);
}

namespace {

// Gives its text a few characters at a time, whatever is asked for, so that
// the pieces end everywhere: inside lines, at their breaks, in long lines.
class TrickleFeed final : public StringFeed {
public:
  using StringFeed::StringFeed;
  QString take(qsizetype) override {
    const QString piece = StringFeed::take(1 + given_ % 7);
    given_ += piece.size();
    return piece;
  }

private:
  qsizetype given_ = 0;
};

// The box's paragraphs, those that go on the line before them marked;
// `onlyCut`, only those.
QStringList paragraphsOf(const QTextDocument *doc, bool onlyCut) {
  QStringList out;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const bool cut = b.blockFormat().boolProperty(QTextFormat::UserProperty + 1);
    if (cut || !onlyCut) out << (cut ? "cut:" : "") + b.text();
  }
  return out;
}

} // namespace

TEST(NotesBoxFeed, NotesTakenInSmallPiecesGoInAsTheWholeTextWould) {
  QString lines;
  while (lines.size() < 300000) lines += QStringLiteral("short line\nline of a few more words\xA0here\n\n");
  const QString longLine = QString::fromLatin1(wordsLine(9000));
  const QString noBlanks(7000, QLatin1Char('x'));
  // Notes packed several lines to a paragraph are packed within what went
  // in at once, which the clock decides: only their long lines' pieces are
  // compared.
  struct Case {
    const char *name;
    QString text;
    bool packed;
  };
  const Case cases[] = {
      {"short lines", lines, false},
      {"long lines among short ones", "first\n" + longLine + "\n" + noBlanks + "\n" + lines + longLine + "\nend\n",
       false},
      {"packed", lines + lines + lines + lines + "\n" + longLine + "\n" + noBlanks + "\nend", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    NotesBox whole(nullptr), trickled(nullptr);
    whole.setNotes(c.text);
    QTRY_VERIFY_WITH_TIMEOUT(!whole.isLoading(), 60000);
    trickled.setNotes(std::make_unique<TrickleFeed>(c.text));
    ASSERT_TRUE(trickled.isLoading());
    expectNotes(trickled, c.text); // while still loading
    QTRY_VERIFY_WITH_TIMEOUT(!trickled.isLoading(), 60000);
    expectNotes(trickled, c.text);
    EXPECT_EQ(paragraphsOf(trickled.document(), c.packed), paragraphsOf(whole.document(), c.packed));
  }
}

// A save finds what the user changed from the parts of the box the user
// left untouched at either end, without reading the rest of the text; the
// file it writes is the one a comparison of the whole text with the file
// would write: edits at the start, the end and in the middle, across line
// breaks, at a long line's cuts and inside paragraphs that hold several
// lines, with lone CRs and LFs kept as they were outside the edit.
TEST(NotesBoxUntouchedEnds, TheSaveFromTheUntouchedEndsWritesWhatTheWholeComparisonWould) {
  QByteArray lines;
  for (int i = 0; i < 60; ++i) lines += "line " + QByteArray::number(i) + " of the notes\r\n";
  QByteArray packed;
  while (packed.size() < 1300000) packed += "a short line\r\nand another of a few more words\r\n";
  struct File {
    const char *what;
    QByteArray bytes;
  };
  const File files[] = {
      {"lines with a lone CR and LF", "lone\rcr\n" + lines + "lone\ncr\rend"},
      {"a long line held in pieces", "first\r\n" + wordsLine(300000) + "\r\nlast line\r\n"},
      {"lines packed several to a paragraph", packed + wordsLine(9000) + "\r\nend"},
  };
  using MainWindow = std::function<void(NotesBox &)>;
  const auto at = [](NotesBox &box, int position) {
    QTextCursor c(box.document());
    c.setPosition(std::clamp(position, 0, box.document()->characterCount() - 1));
    return c;
  };
  const auto middle = [](NotesBox &box) { return box.document()->characterCount() / 2; };
  struct Change {
    const char *what;
    MainWindow edit;
  };
  const Change changes[] = {
      {"typed at the start", [&](NotesBox &b) { at(b, 0).insertText("X"); }},
      {"typed at the end", [&](NotesBox &b) { at(b, b.document()->characterCount() - 1).insertText("X"); }},
      {"typed in the middle", [&](NotesBox &b) { at(b, middle(b)).insertText("X\nY"); }},
      {"a character deleted in the middle", [&](NotesBox &b) { at(b, middle(b)).deleteChar(); }},
      {"two lines joined",
       [&](NotesBox &b) {
         const QTextBlock block = b.document()->findBlock(middle(b));
         at(b, block.position() + block.length() - 1).deleteChar();
       }},
      {"a line broken by Return",
       [&](NotesBox &b) {
         b.setTextCursor(at(b, middle(b)));
         QTest::keyClick(&b, Qt::Key_Return);
       }},
      {"two edits far apart",
       [&](NotesBox &b) {
         at(b, 3).insertText("A");
         at(b, b.document()->characterCount() - 4).insertText("B");
       }},
      {"typed and taken back",
       [&](NotesBox &b) {
         b.setTextCursor(at(b, middle(b)));
         QTest::keyClick(&b, Qt::Key_Z);
         QTest::keyClick(&b, Qt::Key_Backspace);
       }},
      {"everything deleted",
       [&](NotesBox &b) {
         QTextCursor all = at(b, 0);
         all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
         all.removeSelectedText();
       }},
  };
  for (const File &file : files) {
    for (const Change &change : changes) {
      SCOPED_TRACE(std::string(file.what) + ", " + change.what);
      NotesBox box(nullptr);
      box.setNotes(std::make_unique<NotesFileFeed>(file.bytes));
      QTRY_VERIFY_WITH_TIMEOUT(!box.isLoading(), 60000);
      change.edit(box);
      const TextWalk walk = box.notesWalk();
      const std::optional<UntouchedEnds> ends = box.untouchedEnds();
      ASSERT_TRUE(ends.has_value());
      const auto saved = [&](const std::optional<UntouchedEnds> &untouched) {
        NotesBytes original(file.bytes);
        const std::optional<NotesEdit> edit = notesEditOf(original, walk, untouched);
        if (!edit) return file.bytes;
        QByteArray out;
        writeEditedNotes(original, *edit, walk, [&](const char *b, qint64 n) { out.append(b, n); });
        return out;
      };
      EXPECT_EQ(saved(ends), saved(std::nullopt));
    }
  }
  // Notes set with the user's changes of another box are compared whole.
  NotesBox carried(nullptr);
  carried.setNotes(QStringLiteral("carried over"), true);
  QTRY_VERIFY_WITH_TIMEOUT(!carried.isLoading(), 60000);
  EXPECT_FALSE(carried.untouchedEnds().has_value());
  carried.markSaved();
  EXPECT_TRUE(carried.untouchedEnds().has_value());
}
