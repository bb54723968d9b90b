// A hostile member of the common group plants files in the common data set
// where the program keeps its record files and notes: a pipe, a socket, a
// folder, a link, a sparse file of 50 GB that costs its maker nothing.
// Another member's program, running or answering its command line, names
// the file, goes on running, writes nothing outside the data set it was
// asked to use, and spends no more memory or disk than real data would
// cost. Needs root to act as the other members; skipped otherwise.

#include "support/command_line_answer.h"
#include "support/planted_socket.h"
#include "support/second_user.h"
#include "support/x_session.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace e2e;

namespace {

// A member who plants and then runs nothing.
constexpr uid_t kThirdMember = 4244;
constexpr qint64 kPlanted = qint64(50) << 30; // truncate -s 50G
constexpr qint64 kBound = qint64(100) << 20;

// What a member can plant where a file was, as the member does it.
enum class Plant { Pipe, Socket, Folder, LinkToOwnFile };
const char *nameOf(Plant p) {
  switch (p) {
  case Plant::Pipe: return "a pipe";
  case Plant::Socket: return "a socket";
  case Plant::Folder: return "a folder";
  case Plant::LinkToOwnFile: return "a link";
  }
  return "";
}
bool plant(Plant p, const QString &path, const QString &linkTarget) {
  const QByteArray native = QFile::encodeName(path);
  ::unlink(native.constData());
  switch (p) {
  case Plant::Pipe: return ::mkfifo(native.constData(), 0644) == 0;
  case Plant::Socket: return makeSocket(path);
  case Plant::Folder: return ::mkdir(native.constData(), 0755) == 0;
  case Plant::LinkToOwnFile: return ::symlink(QFile::encodeName(linkTarget).constData(), native.constData()) == 0;
  }
  return false;
}

struct stat statOf(const QString &path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

qint64 freeBytes(const QString &folder) {
  struct statvfs vfs {};
  ::statvfs(QFile::encodeName(folder).constData(), &vfs);
  return qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
}

class PlantedFiles : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QTemporaryDir secondRoot;
  std::unique_ptr<QProcess> secondCopy;
  QByteArray group0;

  QString common() const { return program.commonDataFolder(); }
  QString secondHome() const { return secondRoot.path() + "/home"; }
  QString secondPrivate() const { return secondHome() + "/.local/share/Orvane Software/Telvarin_Data/"; }

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other members needs root";
    ::chmod(QFile::encodeName(QFileInfo(program.programFolder() + "..").canonicalFilePath()).constData(), 0755);
    prepareCommonFolder(program.programFolder(), common());
    for (const QString &folder : {program.privateDataFolder(), secondPrivate()}) {
      QDir().mkpath(folder);
      SettingsRecord s;
      s.DataLocation = 1; // the common data set
      s.WindowLeft = 100 * 15;
      s.WindowTop = 80 * 15;
      s.CommonColumnGroups = {0, 1, 2};
      writeSettings(folder, s);
    }
    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) names.append(blankGroupNameRecord().encode());
    writeWhole(groupNamesPath(common()), names);
    for (int slot = 0; slot < 6; ++slot) {
      ContactRecord r = blankContactRecord();
      r.main.name = ansi::padded(QStringLiteral("Member %1").arg(slot));
      writeContact(common(), 0, slot, r);
      writeWhole(notesFilePath(common(), 0, slot), "notes of " + QByteArray::number(slot));
    }
    for (int g = 1; g < 4; ++g) writeContact(common(), g, 0, blankContactRecord());
    shareEveryFile();
    group0 = program.readFile(groupFilePath(common(), 0));
  }
  void TearDown() override {
    if (secondCopy && secondCopy->state() != QProcess::NotRunning) {
      secondCopy->kill();
      secondCopy->waitForFinished(3000);
    }
  }

  static void writeWhole(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void shareEveryFile() const {
    QDirIterator it(common(), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
      const QByteArray path = QFile::encodeName(it.next());
      ::chown(path.constData(), uid_t(-1), kAdminGroup);
      ::chmod(path.constData(), 0660);
    }
  }
  // The member who plants, as a real user id of the group.
  void asMember(const std::function<int()> &work) {
    ASSERT_EQ(asSecondAdministrator(work).exitCode, 0) << "the member could not plant";
  }
  // What a third member planted: theirs, the group may only read it.
  void plantedByThirdMember(Plant p, const QString &path) {
    ASSERT_TRUE(plant(p, path, QString()));
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kThirdMember, kAdminGroup), 0);
  }
  void removePlant(const QString &path) {
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir().rmdir(path);
    else QFile::remove(path);
  }
  QStringList privateRecordFiles(const QString &folder) const {
    return QDir(folder).entryList({"Group*"}, QDir::AllEntries | QDir::System);
  }

  // The second member's own copy of the program on the common data set,
  // its window on the screen.
  QString startSecondMembersWindow() {
    const QString runTime = secondRoot.path() + "/run";
    QDir().mkpath(runTime);
    ::chmod(QFile::encodeName(secondRoot.path()).constData(), 0755);
    ::chmod(QFile::encodeName(runTime).constData(), 0700);
    QDirIterator it(secondRoot.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) ::chown(QFile::encodeName(it.next()).constData(), kSecondUser, kAdminGroup);
    auto start = [&] {
      auto p = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("DISPLAY", x.display());
      env.insert("HOME", secondHome());
      env.insert("XDG_RUNTIME_DIR", runTime);
      env.remove("XDG_DATA_HOME");
      env.remove("QT_QPA_PLATFORM");
      env.remove("DBUS_SESSION_BUS_ADDRESS"); // root's bus lets no other user in
      p->setProcessEnvironment(env);
      p->setProcessChannelMode(QProcess::ForwardedChannels);
      p->setChildProcessModifier([] {
        const gid_t groups[] = {kAdminGroup};
        if (::setgroups(1, groups) != 0 || ::setresgid(kAdminGroup, kAdminGroup, kAdminGroup) != 0 ||
            ::setresuid(kSecondUser, kSecondUser, kSecondUser) != 0)
          ::_exit(90);
        ::umask(022);
      });
      p->start(program.programFolder() + "telvarin", {});
      p->waitForStarted(5000);
      return p;
    };
    secondCopy = start();
    QString window;
    if (!waitUntil(
            [&] {
              return !(window = x.viewableNamed("^ Telvarin {10}")).isEmpty() ||
                     !x.windowsNamed("^ Telvarin {10}").isEmpty();
            },
            std::chrono::seconds(20)))
      return {};
    window = x.windowsNamed("^ Telvarin {10}").first();
    // A later run starts hidden; a second start brings the first forward.
    std::unique_ptr<QProcess> again = start();
    again->waitForFinished(10000);
    if (!waitUntil([&] { return x.isViewable(window); })) return {};
    return window;
  }
  QString newBox(const QStringList &before) const {
    QString box;
    waitUntil([&] {
      for (const QString &w : x.windowsNamed("^ Telvarin$"))
        if (!before.contains(w) && x.isViewable(w)) box = w;
      return !box.isEmpty();
    });
    return box;
  }
};

} // namespace

// The running window of another member meets what was planted when it
// reloads the files it shows: it says which file, once, and runs on.
TEST_F(PlantedFiles, WhatIsPlantedInPlaceOfAShownFileIsNamedAndTheOtherMembersWindowRunsOn) {
  const QString window = startSecondMembersWindow();
  ASSERT_FALSE(window.isEmpty()) << "the second member's window did not come up";
  const struct {
    Plant what;
    QString path;
  } cases[] = {
      {Plant::Pipe, groupFilePath(common(), 1)},
      {Plant::Folder, groupFilePath(common(), 2)},
      {Plant::Socket, groupNamesPath(common())},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(nameOf(c.what));
    const QByteArray kept = program.readFile(c.path);
    const QStringList before = x.windowsNamed("^ Telvarin$");
    ASSERT_NO_FATAL_FAILURE(plantedByThirdMember(c.what, c.path));
    const QString box = newBox(before);
    ASSERT_FALSE(box.isEmpty()) << "the member was not told";
    x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/planted_%1.png").arg(QFileInfo(c.path).fileName()));
    x.run("xdotool", {"windowactivate", "--sync", box});
    x.run("xdotool", {"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return !x.isViewable(box); }));
    // A locking fault's box ends the program as it closes.
    EXPECT_FALSE(secondCopy->waitForFinished(2000)) << "the program ended";
    ASSERT_EQ(secondCopy->state(), QProcess::Running);
    EXPECT_TRUE(x.isViewable(window));
    removePlant(c.path);
    writeWhole(c.path, kept);
    shareEveryFile();
  }
  EXPECT_EQ(program.readFile(groupFilePath(common(), 0)), group0);
  EXPECT_TRUE(privateRecordFiles(secondPrivate()).isEmpty()) << "written outside the common data set";
}

// An import asked of the common data set goes there or nowhere: a planted
// record file stops it, named, and the private data set is not touched.
TEST_F(PlantedFiles, AnImportMeetingAPlantedRecordFileGoesNowhereAndSaysWhichFile) {
  const QString vcf = program.home() + "/new.vcf";
  writeWhole(vcf, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Newcomer\r\nN:Newcomer;;;;\r\nEND:VCARD\r\n");
  const QString ownFile = program.home() + "/own.dat";
  writeWhole(ownFile, "the user's own words");
  const struct {
    Plant what;
    QString path;
  } cases[] = {
      {Plant::LinkToOwnFile, groupNamesPath(common())}, {Plant::Pipe, groupFilePath(common(), 2)},
      {Plant::Socket, groupFilePath(common(), 3)},      {Plant::Folder, groupFilePath(common(), 2)},
      {Plant::Pipe, groupNamesPath(common())},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.what)) + " as " + QFileInfo(c.path).fileName().toStdString());
    const QByteArray kept = program.readFile(c.path);
    asMember([&] { return plant(c.what, c.path, ownFile) ? 0 : 1; });
    const Answer imported = answer(program, {"--import", vcf, "--group", "1"});
    EXPECT_NE(imported.exitCode, 0) << imported.out.toStdString();
    EXPECT_FALSE(imported.out.contains("Imported")) << imported.out.toStdString();
    EXPECT_TRUE(imported.err.contains(c.path)) << imported.err.toStdString();
    EXPECT_TRUE(privateRecordFiles(program.privateDataFolder()).isEmpty()) << "imported into the private data set";
    EXPECT_EQ(program.readFile(groupFilePath(common(), 0)), group0);
    removePlant(c.path);
    writeWhole(c.path, kept);
    shareEveryFile();
  }
  // With the plants gone the same import goes where it was asked to.
  const Answer imported = answer(program, {"--import", vcf, "--group", "1"});
  EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(readContact(common(), 0, 6).main.name.trimmed(), "Newcomer");
}

// 50 GB planted as notes and as a record file cost the member nothing; the
// other member's export names the notes and stops, its import works, and
// the day's snapshot copies only what holds data.
TEST_F(PlantedFiles, FiftyGigabytesPlantedCostNeitherMemoryNorDiskAndAreNamed) {
  const QString notes = notesFilePath(common(), 0, 5);
  const QString group = groupFilePath(common(), 1);
  asMember([&] {
    for (const QString &path : {notes, group}) {
      const QByteArray native = QFile::encodeName(path);
      ::unlink(native.constData());
      const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0660);
      if (fd < 0 || ::ftruncate(fd, kPlanted) != 0) return 1;
      ::close(fd);
    }
    return 0;
  });
  const qint64 freeBefore = freeBytes(common());

  const Answer exported = answer(program, {"--export", program.home() + "/out.vcf"});
  EXPECT_NE(exported.exitCode, 0);
  EXPECT_EQ(exported.err, "telvarin: " + notes + " is larger than the program ever makes it, and was not read.\n");
  EXPECT_FALSE(QFile::exists(program.home() + "/out.vcf"));

  const QString vcf = program.home() + "/new.vcf";
  writeWhole(vcf, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Newcomer\r\nN:Newcomer;;;;\r\nEND:VCARD\r\n");
  const Answer imported = answer(program, {"--import", vcf, "--group", "4"});
  EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(readContact(common(), 3, 0).main.name.trimmed(), "Newcomer");

  const QString day = common() + "Snapshots/" + QDate::currentDate().toString("yyyy-MM-dd") + "/";
  const struct stat kept = statOf(day + "Group1.dat");
  EXPECT_EQ(kept.st_size, kPlanted) << "the day's snapshot holds the file as it was";
  EXPECT_LT(qint64(kept.st_blocks) * 512, kBound) << "its holes were written out";
  EXPECT_LT(freeBefore - freeBytes(common()), kBound);

  rusage used{};
  ::getrusage(RUSAGE_CHILDREN, &used);
  EXPECT_LT(qint64(used.ru_maxrss) * 1024, kBound) << "the largest of the program's runs";
  EXPECT_EQ(statOf(notes).st_size, kPlanted) << "the member's file is theirs";
}
