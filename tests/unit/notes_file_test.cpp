// Replacing a notes file: the new notes arrive whole, and an interruption
// before the new file takes the old one's place leaves the old notes whole.

#include "store/data_file.h"
#include "store/notes_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

namespace {

class NotesFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString path() const { return dir.path() + "/Group12.7"; }
  QByteArray contents(const QString &p) const {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  void put(const QString &p, const QByteArray &bytes) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};

} // namespace

TEST_F(NotesFile, TheNewNotesReplaceTheOldOnesWhole) {
  struct Case {
    const char *name;
    QByteArray before, after;
  };
  const Case cases[] = {
      {"longer", "old", "line one\r\nline two\r\n\xE9t\xE9"},
      {"shorter leaves no tail", "a much longer text of notes", "short"},
      {"empty", "something", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put(path(), c.before);
    writeNotesAtomically(path(), c.after);
    EXPECT_EQ(contents(path()), c.after);
    EXPECT_FALSE(QFile::exists(pendingNotesPath(path())));
  }
}

TEST_F(NotesFile, AMissingOrReadOnlyFileIsWrittenAnyway) {
  writeNotesAtomically(path(), "new");
  EXPECT_EQ(contents(path()), "new");
  ::chmod(QFile::encodeName(path()).constData(), 0444);
  writeNotesAtomically(path(), "again");
  EXPECT_EQ(contents(path()), "again");
}

TEST_F(NotesFile, AnInterruptionBeforeTheReplaceLeavesTheOldNotesWhole) {
  put(path(), "old notes\r\nkept");
  QByteArray pendingSeen;
  EXPECT_THROW(writeNotesAtomically(path(), "new notes",
                                    [&] {
                                      pendingSeen = contents(pendingNotesPath(path()));
                                      throw std::runtime_error("interrupted");
                                    }),
               std::runtime_error);
  EXPECT_EQ(pendingSeen, "new notes") << "the new notes were complete before the replace";
  EXPECT_EQ(contents(path()), "old notes\r\nkept");
}

TEST_F(NotesFile, APendingFileLeftByACrashIsWrittenOver) {
  put(path(), "old");
  put(pendingNotesPath(path()), "a half-written text from a crash that is longer");
  writeNotesAtomically(path(), "new");
  EXPECT_EQ(contents(path()), "new");
  EXPECT_FALSE(QFile::exists(pendingNotesPath(path())));
}

TEST_F(NotesFile, AFailedReplaceReportsTheErrorAndKeepsTheOldNotes) {
  put(path(), "old");
  // A folder standing where the pending file must go makes the write fail.
  ASSERT_TRUE(QDir().mkpath(pendingNotesPath(path())));
  EXPECT_THROW(writeNotesAtomically(path(), "new"), DataFileError);
  EXPECT_EQ(contents(path()), "old");
}
