// The common data set's probe and folders as a second member of the group
// meets them: the probe looks where the data lives, shared files stay
// group-writable, and the private data set is its user's alone.

#include "../support/second_user.h"
#include "store/data_file.h"
#include "store/folders.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "store/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &p) {
  struct stat st {};
  ::stat(QFile::encodeName(p).constData(), &st);
  return st.st_mode & 07777;
}

class CommonDataSet : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString common() const { return dir.path() + "/Data/"; }
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    // The first administrator, umask 022, sets the data set up.
    prepareCommonFolder(dir.path(), common());
    const mode_t old = ::umask(022);
    {
      DataFile f = openDataFile(groupNamesPath(common()));
      f.write(0, blankGroupNameRecord().encode());
    }
    {
      DataFile f = openDataFile(groupFilePath(common(), 0));
      f.write(0, blankContactRecord().encode());
    }
    writeNotesAtomically(notesFilePath(common(), 0, 0), "first notes");
    ::umask(old);
  }
};

} // namespace

TEST_F(CommonDataSet, TheSharedFolderAndItsFilesAreGroupWritable) {
  EXPECT_EQ(modeOf(common()) & 02070, mode_t(02070));
  for (const QString &p : {groupNamesPath(common()), groupFilePath(common(), 0), notesFilePath(common(), 0, 0)})
    EXPECT_EQ(modeOf(p) & 0060, mode_t(0060)) << p.toStdString();
}

TEST_F(CommonDataSet, ASecondAdministratorPassesTheProbeAndSavesWithoutLockingTheFirstOut) {
  const ChildEnd end = asSecondAdministrator([&] {
    if (!probeCommonDataSet(common())) return 1;
    writeNotesAtomically(notesFilePath(common(), 0, 0), "second notes");
    { DataFile f = openDataFile(groupFilePath(common(), 1)); }
    return 0;
  });
  EXPECT_EQ(end.exitCode, 0);
  // What the second one saved is still the group's to write.
  EXPECT_EQ(modeOf(notesFilePath(common(), 0, 0)) & 0060, mode_t(0060));
  EXPECT_EQ(modeOf(groupFilePath(common(), 1)) & 0060, mode_t(0060));
  struct stat st {};
  ::stat(QFile::encodeName(notesFilePath(common(), 0, 0)).constData(), &st);
  EXPECT_EQ(st.st_gid, kAdminGroup);
}

TEST_F(CommonDataSet, AFileTheSecondAdministratorCannotWriteMovesThemToThePrivateSet) {
  // A record file an earlier version left 0644.
  ::chmod(QFile::encodeName(groupFilePath(common(), 0)).constData(), 0644);
  QTemporaryDir home;
  ::chown(QFile::encodeName(home.path()).constData(), kSecondUser, kAdminGroup);
  const ChildEnd end = asSecondAdministrator([&] {
    Session session;
    session.folders.common = common();
    session.folders.privateData = home.path() + "/";
    session.settings.DataLocation = 1;
    const ProbeResult result = probeAdministrator(session);
    if (result != ProbeResult::MovedToPrivate) return 1;
    if (session.settings.DataLocation != 0 || session.limitedUser != 1) return 2;
    // The user is told which file stands in the way and whose it is.
    const QString told = movedToPrivateMessage(common(), session.commonDataSetBlocker);
    return told.contains(groupFilePath(common(), 0) + QStringLiteral(" belongs to root")) ? 0 : 3;
  });
  EXPECT_EQ(end.exitCode, 0) << "0: the program goes on with the private set and names the file; 1, 2: it does "
                                "not go on with the private set; 3: the file or its owner is not named";
}

TEST(PrivateDataSet, TheFolderIsTheUsersAlone) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/Telvarin_Data/";
  const mode_t old = ::umask(022);
  makePrivateFolder(folder);
  EXPECT_EQ(modeOf(folder), mode_t(0700));
  ::chmod(QFile::encodeName(folder).constData(), 0755); // as an earlier version made it
  makePrivateFolder(folder);
  EXPECT_EQ(modeOf(folder), mode_t(0700));
  { DataFile f = openDataFile(folder + "Dial.ini"); }
  writeNotesAtomically(folder + "Group0.0", "x");
  ::umask(old);
  EXPECT_EQ(modeOf(folder + "Dial.ini"), mode_t(0600));
  EXPECT_EQ(modeOf(folder + "Group0.0"), mode_t(0600));
}
