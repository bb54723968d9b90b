// Replacing a notes file goes through the whole-file replace: the notes
// arrive whole, an interruption leaves the old notes whole, and a failure
// reaches the caller.

#include "support/file_bytes.h"

#include "store/data_file.h"
#include "store/notes_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class NotesFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString path() const { return dir.path() + "/Group12.7"; }
  void put(const QString &p, const QByteArray &bytes) { ASSERT_TRUE(putFileBytes(p, bytes)); }
};

} // namespace

TEST_F(NotesFile, TheNewNotesReplaceTheOldOnes) {
  put(path(), "a much longer text of notes");
  writeNotesAtomically(path(), "line one\r\n\xE9t\xE9");
  EXPECT_EQ(fileBytes(path()), "line one\r\n\xE9t\xE9");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Group12.7"});
}

TEST_F(NotesFile, AnInterruptionBeforeTheReplaceLeavesTheOldNotesWhole) {
  put(path(), "old notes\r\nkept");
  EXPECT_THROW(writeNotesAtomically(path(), "new notes",
                                    [&](ReplaceStep s) {
                                      if (s == ReplaceStep::Rename) throw std::runtime_error("interrupted");
                                    }),
               std::runtime_error);
  EXPECT_EQ(fileBytes(path()), "old notes\r\nkept");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Group12.7"});
}

TEST_F(NotesFile, AFailedReplaceReportsTheErrorAndKeepsTheOldNotes) {
  put(path(), "old");
  // A folder standing where the notes must go makes the rename fail.
  const QString blocked = dir.path() + "/Group12.8";
  ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));
  EXPECT_THROW(writeNotesAtomically(blocked, "new"), DataFileError);
  EXPECT_EQ(fileBytes(path()), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Group12.7"});
}
