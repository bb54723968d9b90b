// What a hostile member of the group plants under the name of one of the
// common data set's record files (a link, a pipe, a socket, a folder), as
// another member's program meets it: it is judged as itself, named, and
// never ends the program as a locking fault would. Needs root to act as the
// second member; skipped otherwise.

#include "../support/planted_socket.h"
#include "../support/second_user.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kHostileMember = 4244;

class PlantedRecordFiles : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString common() const { return dir.path() + "/Data/"; }
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    prepareCommonFolder(dir.path(), common());
    {
      DataFile f = openDataFile(groupNamesPath(common()));
      f.write(0, blankGroupNameRecord().encode());
    }
    ::chmod(QFile::encodeName(groupNamesPath(common())).constData(), 0660);
  }
  // Plants as the hostile member: owned by them, the group may only read.
  static bool plantedBy(const QString &path, const std::function<bool()> &plant) {
    if (!plant()) return false;
    return ::lchown(QFile::encodeName(path).constData(), kHostileMember, kAdminGroup) == 0;
  }
};

} // namespace

// The second member's program opens a record file where the hostile one
// planted something it may not write: it is told what stands there, and
// the box that ends the program stays for a refused regular file.
TEST_F(PlantedRecordFiles, WhatIsNoRegularFileIsNamedForWhatItIsAndNeverEndsTheProgram) {
  const QString group = groupFilePath(common(), 1);
  const QString elsewhere = dir.path() + "/elsewhere";
  QFile(elsewhere).open(QIODevice::WriteOnly);
  const struct {
    const char *what;
    std::function<bool()> plant;
    int error;
  } cases[] = {
      {"a pipe", [&] { return ::mkfifo(QFile::encodeName(group).constData(), 0644) == 0; }, EINVAL},
      {"a socket", [&] { return makeSocket(group); }, EINVAL},
      {"a folder", [&] { return QDir().mkdir(group); }, EISDIR},
      {"a link", [&] { return QFile::link(elsewhere, group); }, ELOOP},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plantedBy(group, c.plant));
    const ChildEnd end = asSecondAdministrator([&] {
      try {
        openDataFile(group); // the default handler for refused access ends with 1
        return 2;
      } catch (const DataFileError &e) {
        return e.error == c.error && e.path == group ? 0 : 3;
      }
    });
    EXPECT_EQ(end.exitCode, 0) << "1: ended as a locking fault; 2: opened; 3: not named for what it is";
    ASSERT_TRUE(QFileInfo(group).isDir() ? QDir().rmdir(group) : QFile::remove(group));
  }
  // A regular file the member may not write is what the box is for.
  ASSERT_TRUE(plantedBy(group, [&] { return QFile(group).open(QIODevice::WriteOnly); }));
  ::chmod(QFile::encodeName(group).constData(), 0644);
  EXPECT_EQ(asSecondAdministrator([&] {
              openDataFile(group);
              return 2;
            }).exitCode,
            1);
}

// A link planted as Groupnames.dat that names a file of the user's own is
// not the user's file: the probe names the link as planted, and never
// tells the user to wait for themselves.
TEST_F(PlantedRecordFiles, ALinkPlantedAsARecordFileIsJudgedAsItselfNotByWhatItNames) {
  QTemporaryDir home;
  ::chown(QFile::encodeName(home.path()).constData(), kSecondUser, kAdminGroup);
  const QString own = home.path() + "/own.dat";
  QFile(own).open(QIODevice::WriteOnly);
  ::chown(QFile::encodeName(own).constData(), kSecondUser, kAdminGroup);
  ASSERT_TRUE(QFile::remove(groupNamesPath(common())));
  ASSERT_TRUE(plantedBy(groupNamesPath(common()), [&] { return QFile::link(own, groupNamesPath(common())); }));

  QString told;
  const ChildEnd end = asSecondAdministrator([&] {
    Session session;
    session.folders.common = common();
    session.folders.privateData = home.path() + "/";
    session.settings.DataLocation = 1;
    if (probeAdministrator(session) != ProbeResult::MovedToPrivate) return 1;
    const QString text = movedToPrivateMessage(common(), session.commonDataSetBlocker);
    if (text.contains(QStringLiteral("belongs to"))) return 2;
    return text.contains(groupNamesPath(common()) +
                         QStringLiteral(" was planted in the common folder where the program keeps a file: it is a "
                                        "symbolic link."))
               ? 0
               : 3;
  });
  EXPECT_EQ(end.exitCode, 0) << "1: not moved to the private set; 2: judged by the owner of what the link names; "
                                "3: the link is not named as planted";
}
