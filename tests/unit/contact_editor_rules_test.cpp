// The contact editor's rules that need no window.

#include "editor/contact_editor_layout.h"
#include "editor/contact_fields.h"
#include "editor/notes_file_feed.h"
#include "editor/notes_text.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace contactfields;

namespace {

// The bytes saved for `edited` over `file`, or the file itself when nothing
// is to be written. The box hands its text over in stretches that end
// anywhere: the result must not depend on where, so it is checked with the
// text whole, a character a stretch, and cut in two (with an empty stretch
// between) at every place.
QByteArray savedOver(const QByteArray &file, const QString &edited) {
  const auto saved = [&](const QStringList &stretches) {
    return editedNotesBytes(file, walkOf(stretches)).value_or(file);
  };
  const QByteArray whole = saved({edited});
  QStringList characters;
  for (QChar c : edited) characters << QString(c);
  EXPECT_EQ(saved(characters), whole) << "a character a stretch";
  for (qsizetype at = 0; at <= edited.size(); ++at)
    EXPECT_EQ(saved({edited.left(at), QString(), edited.mid(at)}), whole) << "cut at " << at;
  return whole;
}

} // namespace

TEST(ContactEditorRules, EntryRowsCloseUpOnlyOnNinetySixDpiScreens) {
  struct Case {
    int k, shift;
  };
  const Case cases[] = {{0, -60},  {2, -60},  {3, -45}, {7, -45}, {8, -30}, {12, -30},
                        {13, -15}, {17, -15}, {18, 0},  {22, 0},  {23, 15}, {24, 15}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(contacteditorlayout::showNameTop(c.k, 15.0), 900 + 252 * c.k + c.shift);
    EXPECT_EQ(contacteditorlayout::showNameTop(c.k, 12.0), 900 + 252 * c.k);
  }
}

TEST(ContactEditorRules, NotesKeepTheirBytesThroughTheBox) {
  const QByteArray file("one\r\ntwo\r\n\r\n\xE9\x80 end");
  const NotesText shown = notesTextOf(file);
  EXPECT_EQ(shown.text, QStringLiteral("one\ntwo\n\né€ end"));
  EXPECT_EQ(notesFileBytes(shown.text), file);
}

TEST(ContactEditorRules, AnEditChangesOnlyTheBytesTheUserChanged) {
  struct Case {
    const char *name;
    QByteArray file;
    std::function<QString(QString)> edit;
    QByteArray saved;
  };
  const QByteArray mixed("\x41\xA0\x42\x0A\x43\x0D\x44", 7); // no-break space, lone LF, lone CR
  const Case cases[] = {
      {"unchanged", mixed, [](QString t) { return t; }, mixed},
      {"typed at the end", mixed, [](QString t) { return t + "\nE"; }, mixed + "\r\nE"},
      {"typed at the start", mixed, [](QString t) { return "Z" + t; }, "Z" + mixed},
      {"one letter replaced in the middle", mixed,
       [](QString t) { return t.replace(QLatin1Char('C'), QLatin1Char('c')); },
       QByteArray("\x41\xA0\x42\x0A\x63\x0D\x44", 7)},
      {"a line removed", QByteArray("a\r\nb\nc\r\n"), [](QString t) { return t.remove(2, 2); },
       QByteArray("a\r\nc\r\n")},
      {"binary bytes around an edit", QByteArray("\x00\x01x\xFF\x81", 5),
       [](QString t) { return t.replace(QLatin1Char('x'), QStringLiteral("yy")); },
       QByteArray("\x00\x01yy\xFF\x81", 6)},
      {"everything removed", mixed, [](QString) { return QString(); }, QByteArray()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(savedOver(c.file, c.edit(notesTextOf(c.file).text)), c.saved);
  }
}

TEST(ContactEditorRules, AnEditIsFoundWhereverTheBoxsStretchesEnd) {
  // The text comes as the box holds it, a stretch a line with the line
  // feeds between: an edit at either end, of a line end alone, or that
  // takes back what was typed, each over a file with mixed line ends.
  struct Case {
    const char *name;
    QByteArray file;
    QStringList edited;
    std::optional<QByteArray> saved; // nothing: the file is left alone
  };
  const QByteArray lines("first\r\nmiddle\nlast");
  const Case cases[] = {
      {"nothing changed", lines, {"first", "\n", "middle", "\n", "last"}, std::nullopt},
      {"nothing changed, other stretches", lines, {"fir", "st\nmid", "", "dle\nl", "ast"}, std::nullopt},
      {"first line changed", lines, {"First", "\n", "middle", "\n", "last"}, "First\r\nmiddle\nlast"},
      {"last line changed", lines, {"first", "\n", "middle", "\n", "lasT"}, "first\r\nmiddle\nlasT"},
      {"a line end removed", lines, {"first", "\n", "middlelast"}, "first\r\nmiddlelast"},
      {"a line end added", lines, {"first", "\n", "middle", "\n", "\n", "last"}, "first\r\nmiddle\n\r\nlast"},
      {"a line end added at the end",
       lines,
       {"first", "\n", "middle", "\n", "last", "\n"},
       "first\r\nmiddle\nlast\r\n"},
      {"the last line end removed", "a\r\n", {"a"}, "a"},
      {"empty box, empty file", {}, {}, std::nullopt},
      {"empty box, empty stretch", {}, {""}, std::nullopt},
      {"empty box over notes", lines, {""}, QByteArray()},
      {"typed into an empty file", {}, {"x", "\n"}, "x\r\n"},
      {"a lone CR kept, text after it", "a\rb", {"a", "\n", "bc"}, "a\rbc"},
      {"a line that only grew", "ab", {"a", "b", "b"}, "abb"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(editedNotesBytes(c.file, walkOf(c.edited)), c.saved);
    EXPECT_EQ(savedOver(c.file, c.edited.join(QString())), c.saved.value_or(c.file));
  }
}

namespace {

// The file offset of every character, found the slow way: one step per byte.
QVector<qsizetype> byteOffsetsOneByOne(const QByteArray &file) {
  QVector<qsizetype> at;
  for (qsizetype i = 0; i < file.size(); ++i) {
    at.append(i);
    if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
  }
  at.append(file.size());
  return at;
}

QByteArray everyByte() {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  return all;
}

} // namespace

TEST(ContactEditorRules, EveryCharacterKnowsItsFileOffset) {
  const QByteArray files[] = {
      {},
      "no breaks at all",
      "\r\n",
      "\r\n\r\n\r\n",
      "\r\r\n\n\r",             // lone CR, CR LF, lone LF, lone CR at the end
      "\n\r",                   // LF CR is two breaks, not one pair
      "a\r\nb\rc\nd\xA0\r\n\r", // ends with a CR whose LF never came
      everyByte() + "\r\n" + everyByte(),
  };
  for (const QByteArray &file : files) {
    SCOPED_TRACE(file.toHex().toStdString());
    const NotesText shown = notesTextOf(file);
    const QVector<qsizetype> expected = byteOffsetsOneByOne(file);
    ASSERT_EQ(shown.text.size() + 1, expected.size());
    for (qsizetype pos = 0; pos <= shown.text.size(); ++pos) ASSERT_EQ(shown.byteAt(pos), expected[pos]) << pos;
    EXPECT_EQ(shown.text.count(QLatin1Char('\r')), 0);
  }
}

TEST(ContactEditorRules, AnEditAnywhereKeepsEveryOtherByte) {
  // Each character removed in turn, and a letter typed at every place: the
  // bytes outside the edit come back as they were, whatever stood there.
  const QByteArray file = QByteArray("A\r\nB\rC\nD\xA0\x00\x81\r\n\r\nE\r", 17);
  const NotesText loaded = notesTextOf(file);
  const QVector<qsizetype> at = byteOffsetsOneByOne(file);
  for (qsizetype pos = 0; pos < loaded.text.size(); ++pos) {
    SCOPED_TRACE(pos);
    const QString removed = QString(loaded.text).remove(pos, 1);
    EXPECT_EQ(savedOver(file, removed), file.left(at[pos]) + file.mid(at[pos + 1]));
  }
  for (qsizetype pos = 0; pos <= loaded.text.size(); ++pos) {
    SCOPED_TRACE(pos);
    const QString typed = QString(loaded.text).insert(pos, QLatin1Char('z'));
    EXPECT_EQ(savedOver(file, typed), file.left(at[pos]) + "z" + file.mid(at[pos]));
  }
  const QString brokenLine = QString(loaded.text).replace(0, 3, QStringLiteral("x\ny")); // across a CR LF
  EXPECT_EQ(savedOver(file, brokenLine), "x\r\ny" + file.mid(at[3]));
}

TEST(ContactEditorRules, LongNotesKeepOnlyTheirLineBreaksPlaces) {
  QByteArray file;
  for (int i = 0; i < 100000; ++i) file.append(i % 3 ? "line of notes\r\n" : "lone\n");
  const NotesText shown = notesTextOf(file);
  EXPECT_EQ(shown.crLfAt.size(), file.count("\r\n"));
  EXPECT_EQ(shown.byteAt(shown.text.size()), file.size());
  const QString edited = shown.text.left(shown.text.size() / 2) + "typed" + shown.text.mid(shown.text.size() / 2);
  const qsizetype at = shown.byteAt(shown.text.size() / 2);
  // As the box hands them over: a line at a time, line feeds apart.
  QStringList lines;
  for (const QString &line : edited.split(QLatin1Char('\n'))) lines << line << QStringLiteral("\n");
  lines.removeLast();
  EXPECT_EQ(editedNotesBytes(file, walkOf(lines)), file.left(at) + "typed" + file.mid(at));
  EXPECT_EQ(editedNotesBytes(file, walkOf({shown.text})), std::nullopt);
}

TEST(ContactEditorRules, DetailsSplitAtTheFirstZero) {
  const NumberAndEmail d = splitDetails(QStringLiteral("12") + QChar(0) + "a@b");
  EXPECT_EQ(d.number, "12");
  EXPECT_EQ(d.email, "a@b");
  const NumberAndEmail none = splitDetails("no zero");
  EXPECT_TRUE(none.number.isEmpty());
  EXPECT_TRUE(none.email.isEmpty());
}

TEST(ContactEditorRules, NotesFedInStretchesReadAsTheWholeFileWhereverTheStretchesEnd) {
  struct Case {
    const char *name;
    QByteArray file;
  };
  const Case cases[] = {
      {"empty", QByteArray()},
      {"CR LF pairs", QByteArray("ab\r\ncd\r\n\r\nef")},
      {"ends in CR", QByteArray("ab\r\ncd\r")},
      {"ends in CR LF", QByteArray("ab\r\r\n")},
      {"lone CRs and LFs", QByteArray("\r\ra\n\rb\n\n\r")},
      {"bytes above 127", QByteArray("\x80\xA0\r\n\xFF\xE9\r\x81\x9F")},
      {"zero bytes", QByteArray("a\0\r\n\0", 5)},
  };
  for (const Case &c : cases) {
    const QString whole = notesTextOf(c.file).text;
    // Every length of stretch, so that each boundary falls everywhere,
    // between a CR and its LF too.
    for (qsizetype each = 1; each <= c.file.size() + 1; ++each) {
      SCOPED_TRACE(std::string(c.name) + ", stretches of " + std::to_string(each));
      NotesFileFeed feed(c.file);
      QString taken;
      while (!feed.atEnd()) {
        EXPECT_EQ(taken + feed.rest(), whole);
        const QString piece = feed.take(each);
        ASSERT_FALSE(piece.isEmpty());
        taken += piece;
      }
      EXPECT_EQ(taken, whole);
      EXPECT_TRUE(feed.rest().isEmpty());
    }
  }
}

TEST(ContactEditorRules, LongNotesFedInStretchesKeepTheBytesNotYetTaken) {
  // The bytes taken are given back page by page while the feed goes on:
  // none still to come may be lost, whatever the stretches' lengths.
  QByteArray file;
  for (int i = 0; file.size() < 6 * 1024 * 1024; ++i) file += QByteArray::number(i) + (i % 7 ? "\r\n" : "\xE9\r");
  const QString whole = notesTextOf(file).text;
  for (const qsizetype each : {qsizetype(4096), qsizetype(999999), qsizetype(1 << 20), qsizetype(3000001)}) {
    SCOPED_TRACE(each);
    NotesFileFeed feed(file);
    QString taken;
    while (!feed.atEnd()) taken += feed.take(each);
    EXPECT_EQ(taken, whole);
  }
  NotesFileFeed feed(file);
  const QString first = feed.take(2500000);
  EXPECT_EQ(first + feed.rest(), whole);
}
