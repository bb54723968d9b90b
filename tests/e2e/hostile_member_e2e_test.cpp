// A hostile member of the common group plants links and folders in the
// common data set (as a real second user id); the victim (root, whom no
// file mode stops) starts the real program or restores a snapshot. Nothing
// outside the data set may change: a canary folder in the victim's home and
// one elsewhere, shaped like what the program sweeps (old steps without an
// index, days beyond the last fourteen, a dead copy's partial snapshot), are
// compared before and after. Needs root; skipped otherwise.

#include "support/command_line_answer.h"
#include "support/program_fixture.h"
#include "support/second_user.h"

#include "recovery/snapshots.h"
#include "store/group_files.h"
#include "store/settings.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

namespace {

// What a folder holds, to the byte: every entry's kind, size, time and contents.
std::map<std::string, std::string> fingerprint(const QString &top) {
  std::map<std::string, std::string> seen;
  QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    QString what = QStringLiteral("%1 %2 %3").arg(st.st_mode).arg(st.st_size).arg(st.st_mtim.tv_sec);
    if (S_ISREG(st.st_mode)) {
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      what += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
    }
    seen[path.mid(top.size()).toStdString()] = what.toStdString();
  }
  return seen;
}

void makeOld(const QString &path) {
  const timespec old[2] = {{::time(nullptr) - 3 * 86400, 0}, {::time(nullptr) - 3 * 86400, 0}};
  ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, AT_SYMLINK_NOFOLLOW);
}

// A folder of the victim's that looks, to a sweep, like steps and
// snapshots to let go of.
void fillCanary(const QString &folder) {
  QStringList names{"20200101-000000-000-1-1", "Telvarin_Data", "2020-01-01.partial-999999"};
  for (int day = 1; day <= 16; ++day) names << QStringLiteral("2020-01-%1").arg(day, 2, 10, QLatin1Char('0'));
  for (const QString &name : names) {
    QDir().mkpath(folder + name);
    QFile f(folder + name + "/letter.txt");
    f.open(QIODevice::WriteOnly);
    f.write("the victim's own words in " + name.toUtf8());
    f.close();
    makeOld(folder + name);
  }
  makeOld(folder);
}

class HostileMember : public ProgramFixture {
protected:
  QTemporaryDir elsewhere;
  QString common() const { return program.commonDataFolder(); }
  QString homeCanary() const { return program.home() + "/Documents/"; }
  QString otherCanary() const { return elsewhere.path() + "/kept/"; }
  std::map<std::string, std::string> homeBefore, otherBefore;

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    // The second user reaches the common folder through the test's folders.
    ::chmod(QFile::encodeName(QFileInfo(program.programFolder() + "..").canonicalFilePath()).constData(), 0755);
    prepareCommonFolder(program.programFolder(), common());
    QDir().mkpath(folder());
    SettingsRecord s;
    s.DataLocation = 1; // the common data set
    s.CommonColumnGroups = {0, 1, 2};
    writeSettings(folder(), s);

    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) names.append(blankGroupNameRecord().encode());
    writeWhole(groupNamesPath(common()), names);
    for (int slot = 0; slot < kSlotsPerGroup; ++slot) {
      ContactRecord r = blankContactRecord();
      r.main.name = ansi::padded(QStringLiteral("Member %1").arg(slot));
      writeContact(common(), 0, slot, r);
      writeWhole(notesFilePath(common(), 0, slot), "notes of " + QByteArray::number(slot));
    }
    shareEveryFile();

    fillCanary(homeCanary());
    fillCanary(otherCanary());
    homeBefore = fingerprint(homeCanary());
    otherBefore = fingerprint(otherCanary());
  }

  static void writeWhole(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void shareEveryFile() const {
    QDirIterator it(common(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      ::lchown(QFile::encodeName(path).constData(), uid_t(-1), kAdminGroup);
      if (QFileInfo(path).isFile()) ::chmod(QFile::encodeName(path).constData(), 0660);
    }
  }
  // The hostile member's work, as the second user id; fails the test when
  // the member could not do it.
  void asMember(const std::function<int()> &plant) {
    const ChildEnd end = asSecondAdministrator(plant);
    ASSERT_EQ(end.exitCode, 0) << "the member could not plant";
  }
  void expectNothingOutsideChanged() const {
    EXPECT_EQ(fingerprint(homeCanary()), homeBefore) << "a folder in the victim's home changed";
    EXPECT_EQ(fingerprint(otherCanary()), otherBefore) << "a folder outside the data set changed";
  }
  QString today() const { return QDate::currentDate().toString("yyyy-MM-dd"); }
  bool todaysSnapshotTaken() const {
    struct stat st {};
    return ::lstat(QFile::encodeName(common() + "Snapshots/" + today()).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           QFile::exists(common() + "Snapshots/" + today() + "/Group0.dat");
  }
  // The victim starts; the start's sweeps and the day's snapshot are done
  // once that snapshot is there.
  void victimStarts() {
    program.start();
    ASSERT_TRUE(waitUntil([&] { return !program.mainWindow().isEmpty(); }, std::chrono::seconds(20)))
        << "no main window";
    EXPECT_TRUE(waitUntil([&] { return todaysSnapshotTaken(); }, std::chrono::seconds(20)))
        << "the day's snapshot was not taken";
    // The sweep of old steps runs in the same round of start-up jobs: it
    // is given that long to reach outside the data set, and must not.
    EXPECT_TRUE(
        holdsFor([&] { return fingerprint(homeCanary()) == homeBefore && fingerprint(otherCanary()) == otherBefore; },
                 std::chrono::milliseconds(1500)))
        << "a folder outside the data set changed";
  }
};

TEST_F(HostileMember, DeletedAndSnapshotsPlantedAsLinksAreSetAsideAndNeverSwept) {
  asMember([&] {
    return ::symlink(QFile::encodeName(homeCanary()).constData(),
                     QFile::encodeName(common() + "Deleted").constData()) ||
           ::symlink(QFile::encodeName(otherCanary()).constData(),
                     QFile::encodeName(common() + "Snapshots").constData());
  });
  const QStringList boxesBefore = x.windowsNamed("^ Telvarin$");
  ASSERT_NO_FATAL_FAILURE(victimStarts());

  expectNothingOutsideChanged();
  const QStringList aside =
      QDir(common()).entryList({"Deleted.set-aside-*", "Snapshots.set-aside-*"}, QDir::AllEntries | QDir::System);
  EXPECT_EQ(aside.size(), 2) << aside.join(' ').toStdString();
  for (const QString &name : aside) EXPECT_TRUE(QFileInfo(common() + name).isSymLink()) << name.toStdString();
  QString box;
  EXPECT_TRUE(waitUntil([&] {
    for (const QString &w : x.windowsNamed("^ Telvarin$"))
      if (!boxesBefore.contains(w) && x.isViewable(w)) box = w;
    return !box.isEmpty();
  })) << "the victim was not told";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/hostile_member_set_aside.png"));
}

TEST_F(HostileMember, PartialSnapshotsPlantedAsLinksForTheNextProcessIdsAreNeverEmptied) {
  QFile last("/proc/sys/kernel/ns_last_pid");
  ASSERT_TRUE(last.open(QIODevice::ReadOnly));
  const qint64 from = last.readAll().trimmed().toLongLong();
  asMember([&] {
    const QString snapshots = common() + "Snapshots/";
    if (::mkdir(QFile::encodeName(snapshots).constData(), 02770) != 0) return 1;
    for (qint64 pid = from + 1; pid <= from + 2000; ++pid) { // builds beside the test take pids too
      const QString target = pid % 2 ? homeCanary() : otherCanary();
      const QString link = snapshots + today() + QStringLiteral(".partial-%1").arg(pid);
      if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0) return 2;
    }
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(victimStarts());
  expectNothingOutsideChanged();
  EXPECT_EQ(readContact(common() + "Snapshots/" + today() + "/", 0, 29).main.name.trimmed(), "Member 29");
}

// A restore whose Group0.dat is not a file is refused whole: nothing of the
// data set changes and nothing outside it is read or touched.
TEST_F(HostileMember, ARestoreWhoseFileIsAFolderOrALinkToOneChangesNothing) {
  struct Case {
    const char *what;
    bool link;
  } cases[] = {{"a folder", false}, {"a link to a folder", true}};
  ASSERT_TRUE(recovery::takeSnapshot(common(), "2026-01-05"));
  shareEveryFile();
  const QString day = common() + "Snapshots/2026-01-05/";
  const QByteArray group = program.readFile(groupFilePath(common(), 0));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    asMember([&] {
      const QByteArray file = QFile::encodeName(day + "Group0.dat");
      ::unlink(file.constData());
      ::rmdir(file.constData());
      if (c.link) return ::symlink(QFile::encodeName(otherCanary()).constData(), file.constData());
      return ::mkdir(file.constData(), 0770);
    });
    const Answer restored = answer(program, {"--restore-snapshot", "2026-01-05"});
    EXPECT_NE(restored.exitCode, 0) << restored.out.toStdString();
    EXPECT_TRUE(restored.err.contains("Group0.dat")) << restored.err.toStdString();
    EXPECT_EQ(program.readFile(groupFilePath(common(), 0)), group) << "the contacts are gone";
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
      EXPECT_EQ(program.readFile(notesFilePath(common(), 0, slot)), "notes of " + QByteArray::number(slot));
    expectNothingOutsideChanged();
  }
}

} // namespace
