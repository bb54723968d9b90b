// Any member of the group can plant a file of any length in the common
// folder, and a sparse one costs its maker nothing: every reader takes in no
// more than the program ever writes there, names what it left, and a
// snapshot copies only the real bytes.

#include "exchange/contact_export.h"
#include "recovery/snapshots.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "store/save_failure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kPlanted = qint64(50) << 30; // truncate -s 50G
constexpr qint64 kFewBlocks = qint64(100) << 20;

ContactRecord contactNamed(const QString &name) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  return r;
}

// Grows `path` to `size` without writing: a hole, as truncate(1) makes it.
void makeSparse(const QString &path, qint64 size) {
  ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), size), 0) << path.toStdString();
}

void writeAt(const QString &path, qint64 at, const QByteArray &bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), at), bytes.size());
  ::close(fd);
}

QByteArray readAt(const QString &path, qint64 at, qint64 size) {
  QByteArray bytes(size, '\0');
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  bytes.resize(::pread(fd, bytes.data(), size_t(size), at));
  ::close(fd);
  return bytes;
}

struct stat statOf(const QString &path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

class HugePlantedFiles : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }

  void SetUp() override {
    QByteArray blank;
    for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
    replaceFileAtomically(groupFilePath(folder(), 0), blank);
    writeContact(folder(), 0, 4, contactNamed("Ada"));
    writeContact(folder(), 0, 5, contactNamed("Bob"));
    replaceFileAtomically(notesFilePath(folder(), 0, 4), "ada's notes");
    replaceFileAtomically(notesFilePath(folder(), 0, 5), "bob's notes");
    replaceFileAtomically(groupNamesPath(folder()), QByteArray(kGroupNamesFileSize, ' '));
  }
};

TEST_F(HugePlantedFiles, NotesFarLongerThanTheEditorHoldsAreRefusedByNameNeverRead) {
  const QString notes = notesFilePath(folder(), 0, 5);
  makeSparse(notes, kPlanted);

  try {
    openNotesForEditing(notes);
    ADD_FAILURE() << "read whole";
  } catch (const DataFileError &e) {
    EXPECT_EQ(e.error, EOVERFLOW);
    EXPECT_EQ(e.path, notes);
  }
  EXPECT_THROW(readNotes(notes), DataFileError);
  // The largest notes the editor makes are still read, whole.
  makeSparse(notes, kLargestDataFile);
  EXPECT_EQ(openNotesForEditing(notes).size(), kLargestDataFile);
  EXPECT_EQ(statOf(notes).st_size, kLargestDataFile) << "a reader never changes the file";
}

// The export stops naming the notes, as for any file it would not read; a
// group file is read only as far as its records go.
TEST_F(HugePlantedFiles, AnExportRefusesHugeNotesByNameAndAHugeGroupFileCostsItsRecordsOnly) {
  makeSparse(groupFilePath(folder(), 0), kPlanted);
  const ExportResult exported = exportContacts(folder(), {}, VCardVersion::V4);
  EXPECT_EQ(exported.contacts, 2);
  EXPECT_TRUE(exported.bytes.contains("bob's notes"));

  makeSparse(notesFilePath(folder(), 0, 5), kPlanted);
  try {
    exportContacts(folder(), {}, VCardVersion::V4);
    ADD_FAILURE() << "exported";
  } catch (const DataFileError &e) {
    EXPECT_EQ(dataFileProblemText(e),
              notesFilePath(folder(), 0, 5) + " is larger than the program ever makes it, and was not read.");
  }
}

// A snapshot copies what it cannot give a second name (the record files,
// notes with a name outside the data set): a hole stays a hole.
TEST_F(HugePlantedFiles, ASnapshotCopiesOnlyTheRealBytesOfASparseFileAndKeepsItsHoles) {
  QTemporaryDir outside;
  const QString notes = notesFilePath(folder(), 0, 5);
  makeSparse(notes, kPlanted);
  writeAt(notes, kPlanted / 2, "in the middle");
  writeAt(notes, kPlanted - 3, "end");
  ASSERT_EQ(::link(QFile::encodeName(notes).constData(), QFile::encodeName(outside.path() + "/planted").constData()),
            0);
  const QString group = groupFilePath(folder(), 0);
  makeSparse(group, kPlanted);

  ASSERT_TRUE(recovery::snapshotIfDue(folder(), QDate(2026, 12, 14)));
  const QString day = recovery::snapshotsFolder(folder()) + "2026-12-14/";
  for (const QString &copy : {day + "Group0.5", day + "Group0.dat"}) {
    SCOPED_TRACE(copy.toStdString());
    const struct stat st = statOf(copy);
    EXPECT_EQ(st.st_size, kPlanted);
    EXPECT_LT(qint64(st.st_blocks) * 512, kFewBlocks);
  }
  EXPECT_NE(statOf(day + "Group0.5").st_ino, statOf(notes).st_ino) << "copied, not a second name";
  EXPECT_EQ(readAt(day + "Group0.5", kPlanted / 2, 13), QByteArray("in the middle"));
  EXPECT_EQ(readAt(day + "Group0.5", kPlanted - 3, 3), QByteArray("end"));
  EXPECT_EQ(readAt(day + "Group0.5", 0, 11), QByteArray("bob's notes"));
  EXPECT_EQ(readAt(day + "Group0.5", kPlanted / 4, 4), QByteArray(4, '\0'));
  EXPECT_EQ(shownContactName(readContact(day, 0, 4)), "Ada");
  EXPECT_EQ(readAt(day + "Group0.4", 0, 11), QByteArray("ada's notes"));
}

} // namespace
