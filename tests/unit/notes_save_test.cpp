// Saving edited notes from the file read a stretch at a time: the bytes the
// user did not touch come from the file wherever its stretches end, and a
// file that changes under the save never yields a save mixed from two files.

#include "editor/notes_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <utime.h>

namespace {

void write(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray read(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// An hour old, so that a write in place now shows in the file's stamp.
void ageFile(const QString &path) {
  const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
  ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &hourAgo), 0);
}

// Every kind of line end, and a CR LF pair that a stretch of eight bytes
// cuts in two (bytes 7 and 8).
const QByteArray kNotes("Line1\nx\r\nlone\rmixed\r\nthe middle line\r\nend\rlast");
const QString kShown("Line1\nx\nlone\nmixed\nthe middle line\nend\nlast");

} // namespace

TEST(NotesSave, AnEditReadFromTheFileInStretchesKeepsEveryByteTheUserDidNotChange) {
  struct Case {
    const char *name;
    QString edited;
    std::optional<QByteArray> saved; // nothing: nothing is written
  };
  const Case cases[] = {
      {"nothing changed", kShown, std::nullopt},
      {"typed at the start", "Z" + kShown, "Z" + kNotes},
      {"typed in the middle", QString(kShown).replace("middle", "MIDDLE"),
       QByteArray(kNotes).replace("middle", "MIDDLE")},
      {"a line break typed in the middle", QString(kShown).replace("middle", "mid\ndle"),
       QByteArray(kNotes).replace("middle", "mid\r\ndle")},
      {"typed at the end", kShown + "!", kNotes + "!"},
      {"the last character removed", kShown.chopped(1), kNotes.chopped(1)},
      {"the text replaced whole", "new\ntext", "new\r\ntext"},
      {"emptied", "", ""},
      {"the character before a cut pair removed", QString(kShown).remove(6, 1), QByteArray(kNotes).remove(6, 1)},
      {"the cut pair removed", QString(kShown).remove(7, 1), QByteArray(kNotes).remove(7, 2)},
      {"typed after the cut pair", QString(kShown).insert(8, "+"), QByteArray(kNotes).insert(9, "+")},
      {"a lone CR's line joined", QString(kShown).remove(12, 1), QByteArray(kNotes).remove(13, 1)},
  };
  QTemporaryDir dir;
  const QString path = dir.path() + "/notes";
  for (const Case &c : cases) {
    // The box's text a line at a time and a character at a time.
    QStringList lines = c.edited.split('\n');
    for (qsizetype i = lines.size() - 1; i > 0; --i) lines.insert(i, "\n");
    QStringList characters;
    for (QChar ch : c.edited) characters << QString(ch);
    for (const QStringList &stretches : {lines, characters}) {
      for (qsizetype stretch : {1, 2, 3, 8, 1 << 20}) {
        SCOPED_TRACE(testing::Message() << c.name << ", stretches of " << stretch << " bytes, " << stretches.size()
                                        << " pieces of text");
        write(path, kNotes);
        const TextWalk typed = walkOf(stretches);
        NotesBytes loaded = NotesBytes::at(path, stretch);
        ASSERT_TRUE(holdsSameBytes(fingerprintOf(kNotes), loaded));
        const std::optional<NotesEdit> edit = notesEditOf(loaded, typed);
        ASSERT_TRUE(loaded.intact());
        ASSERT_EQ(edit.has_value(), c.saved.has_value());
        if (!edit) continue;
        const NotesFingerprint written = saveNotes(path, editedNotes(loaded, *edit, typed), typedNotes(typed));
        EXPECT_EQ(read(path), *c.saved);
        const NotesFingerprint expected = fingerprintOf(*c.saved);
        EXPECT_EQ(written.size, expected.size);
        EXPECT_EQ(written.hash, expected.hash);
      }
    }
  }
}

TEST(NotesSave, AnEditTakenBackSavesNothing) {
  // Typed and taken back: the box holds the file's text again, in other pieces.
  QTemporaryDir dir;
  const QString path = dir.path() + "/notes";
  write(path, kNotes);
  NotesBytes loaded = NotesBytes::at(path, 8);
  EXPECT_FALSE(notesEditOf(loaded, walkOf({"Line1\nx", "", "\nlone\nmi", "xed\nthe middle line\nend\nlas", "t"})));
  EXPECT_TRUE(loaded.intact());
}

TEST(NotesSave, AFileChangedInPlaceWhileItIsReadIsSavedAsTheBoxShowsIt) {
  // Another program writes the file in place between the editor's open and
  // its save: the save writes the box's text whole, as for a file another
  // copy changed, never the edit laid over bytes of two files.
  struct Case {
    const char *name;
    QByteArray nowInFile;
  };
  const Case cases[] = {
      {"cut short", kNotes.left(10)},
      {"emptied", ""},
      {"grown", kNotes + "more"},
      {"same size, other bytes", QByteArray(kNotes).replace("Line1", "LINE1")},
  };
  const QString edited = "Z" + kShown;
  const QByteArray asShown("ZLine1\r\nx\r\nlone\r\nmixed\r\nthe middle line\r\nend\r\nlast");
  QTemporaryDir dir;
  const QString path = dir.path() + "/notes";
  for (const Case &c : cases) {
    for (const bool beforeTheCompare : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (beforeTheCompare ? ", before the compare" : ", before the write"));
      write(path, kNotes);
      ageFile(path);
      const TextWalk typed = walkOf({edited});
      NotesBytes loaded = NotesBytes::at(path, 8);
      ASSERT_TRUE(holdsSameBytes(fingerprintOf(kNotes), loaded));
      if (beforeTheCompare) write(path, c.nowInFile);
      const std::optional<NotesEdit> edit = notesEditOf(loaded, typed);
      if (beforeTheCompare) {
        EXPECT_FALSE(loaded.intact());
        continue; // the editor saves the box's text without reading on
      }
      ASSERT_TRUE(edit);
      write(path, c.nowInFile);
      saveNotes(path, editedNotes(loaded, *edit, typed), typedNotes(typed));
      EXPECT_EQ(read(path), asShown);
      EXPECT_EQ(QDir(dir.path()).entryList({"notes?*"}, QDir::Files | QDir::Hidden), QStringList())
          << "the save given up leaves no temporary file";
    }
  }
}

// An edit found from the untouched ends counts the file's line breaks to
// find the bytes those ends take: every kind of line end, runs of CR LF
// long enough to fill the counters the count keeps sixteen bytes at a time,
// a pair that a stretch cuts in two, and notes of no byte or one. The file
// written is the one a comparison of the whole text would write.
TEST(NotesSave, AnEditFoundFromTheUntouchedEndsCountsEveryLineBreakOnce) {
  QByteArray mixed;
  for (int i = 0; mixed.size() < 70000; ++i)
    mixed += i % 7 == 0 ? "lone\r" : i % 5 == 0 ? "lf\n" : i % 3 == 0 ? "\r\n\r\n" : "a line\r\n";
  struct File {
    const char *name;
    QByteArray bytes;
  };
  const File files[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"one line break", "\r\n"},
      {"CR LF only, far past the counters' reach", QByteArray("\r\n").repeated(40000)},
      {"CR LF after one byte", "x" + QByteArray("\r\n").repeated(40000) + "\r"},
      {"no line break", QByteArray(70000, 'a')},
      {"every kind of line end", mixed},
  };
  for (const File &file : files) {
    const NotesText loaded = notesTextOf(file.bytes);
    const QString &text = loaded.text;
    const qsizetype n = text.size();
    for (const qsizetype at : {qsizetype(0), qsizetype(1), n / 2, qsizetype(255 * 16 + 1), n - 1, n}) {
      if (at < 0 || at > n) continue;
      for (const qsizetype stretch : {qsizetype(7), qsizetype(4096), qsizetype(16384), NotesBytes::kStretch}) {
        SCOPED_TRACE(testing::Message() << file.name << ", typed at " << at << ", stretches of " << stretch);
        const TextWalk typed = walkOf({text.left(at), "X", text.mid(at)});
        const UntouchedEnds ends{n + 1, at, n - at};
        const auto saved = [&](const std::optional<UntouchedEnds> &untouched) {
          NotesBytes original(file.bytes, stretch);
          const std::optional<NotesEdit> edit = notesEditOf(original, typed, untouched);
          QByteArray out;
          if (edit) writeEditedNotes(original, *edit, typed, [&](const char *b, qint64 size) { out.append(b, size); });
          return out;
        };
        const qsizetype byte = loaded.byteAt(at);
        const QByteArray fromEnds = saved(ends);
        EXPECT_TRUE(fromEnds == file.bytes.left(byte) + "X" + file.bytes.mid(byte)) << "size " << fromEnds.size();
        EXPECT_TRUE(fromEnds == saved(std::nullopt));
      }
    }
  }
}
