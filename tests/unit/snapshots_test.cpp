// Daily snapshots of a data set: taken once a day before the first write,
// real copies (record writes change files in place), the last 14 days
// kept, a full disk never stopping the save, and a day put back.

#include "../support/child_process.h"
#include "../support/small_disk.h"
#include "recovery/snapshot_in_background.h"
#include "recovery/snapshots.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/notes_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <sys/stat.h>

using namespace recovery;

namespace {

// Holds the day's snapshot on its own thread (as it asks for the day, with
// the data set's hold already its own) until let go.
class SnapshotGate {
public:
  // The day, for the daily snapshots; waits at the gate on any thread but
  // the test's own.
  QDate day(const QDate &today) {
    if (std::this_thread::get_id() == testThread_) return today;
    std::unique_lock lock(mutex_);
    snapshotThread_ = std::this_thread::get_id();
    reached_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    return today;
  }
  void waitUntilReached() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return reached_; });
  }
  // Opens the gate a moment from now, from another thread: the test's own
  // thread is about to wait for the snapshot.
  void openSoon() {
    opener_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const std::lock_guard lock(mutex_);
      open_ = true;
      changed_.notify_all();
    });
  }
  std::thread::id snapshotThread() {
    const std::lock_guard lock(mutex_);
    return snapshotThread_;
  }
  ~SnapshotGate() {
    if (opener_.joinable()) opener_.join();
  }

private:
  const std::thread::id testThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false, open_ = false;
  std::thread::id snapshotThread_;
  std::thread opener_;
};

ContactRecord contactNamed(const QString &name) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  return r;
}

class Snapshots : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  const QDate monday{2026, 12, 14};

  void SetUp() override {
    QByteArray blank;
    for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
    replaceFileAtomically(groupFilePath(folder(), 3), blank);
    writeContact(folder(), 3, 0, contactNamed("Ada"));
    replaceFileAtomically(notesFilePath(folder(), 3, 0), "ada's notes");
    replaceFileAtomically(groupNamesPath(folder()), QByteArray(kGroupNamesFileSize, ' '));
  }
  void TearDown() override { takeDailySnapshots({}, {}); }
  QString nameAt(const QString &set, int slot) const { return shownContactName(readContact(set, 3, slot)); }
};

TEST_F(Snapshots, TheFirstWriteOfADayTakesACopyThatLaterRecordWritesLeaveAlone) {
  QDate today = monday;
  QStringList failures;
  takeDailySnapshots([&] { return today; }, [&](const QString &text) { failures << text; });

  writeContact(folder(), 3, 1, contactNamed("Bob"));
  const QString snapshot = snapshotsFolder(folder()) + "2026-12-14/";
  EXPECT_EQ(nameAt(snapshot, 0), "Ada");
  EXPECT_TRUE(nameAt(snapshot, 1).isEmpty()) << "taken before the write";
  EXPECT_EQ(readDataFileIfPresent(snapshot + "Group3.0"), QByteArray("ada's notes"));
  EXPECT_TRUE(QFile::exists(snapshot + "Groupnames.dat"));
  EXPECT_FALSE(QFile::exists(snapshot + ".Data.lock")) << "only the data set's own files";

  // The record write in place does not reach the copy, nor a notes save
  // the day's notes.
  writeContact(folder(), 3, 0, contactNamed("Changed"));
  writeNotesAtomically(notesFilePath(folder(), 3, 0), "ada's new notes");
  EXPECT_EQ(nameAt(snapshot, 0), "Ada");
  EXPECT_EQ(readDataFileIfPresent(snapshot + "Group3.0"), QByteArray("ada's notes"));
  EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"}) << "one a day";

  today = today.addDays(1);
  writeContact(folder(), 3, 2, contactNamed("Cy"));
  EXPECT_EQ(listSnapshots(folder()), (QStringList{"2026-12-14", "2026-12-15"}));
  EXPECT_EQ(nameAt(snapshotsFolder(folder()) + "2026-12-15/", 0), "Changed");
  EXPECT_TRUE(failures.isEmpty());
}

// The running program takes the day's snapshot on a thread of its own once
// its window is up; a save may come first, after, or while it is taken, and
// whichever way the day's copy is of the files as they were before that save.
TEST_F(Snapshots, ASnapshotTakenAheadOrByTheSaveIsOfTheFilesBeforeTheSave) {
  enum class Order { AheadThenSave, SaveThenAhead, SaveWhileTaken };
  struct Case {
    const char *order;
    Order when;
  };
  for (const Case &c :
       {Case{"ahead, then the save", Order::AheadThenSave}, Case{"the save, then ahead", Order::SaveThenAhead},
        Case{"a save while the snapshot is being taken", Order::SaveWhileTaken}}) {
    SCOPED_TRACE(c.order);
    QDir(snapshotsFolder(folder())).removeRecursively();
    writeContact(folder(), 3, 1, blankContactRecord()); // no daily snapshots set yet
    SnapshotGate gate;
    takeDailySnapshots([&] { return gate.day(monday); }, {});
    if (c.when == Order::AheadThenSave) {
      takeDailySnapshotNow(folder());
      EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"}) << "not taken ahead";
    }
    DailySnapshotInBackground background;
    if (c.when == Order::SaveWhileTaken) {
      background.start(folder());
      gate.waitUntilReached();
      gate.openSoon();
    }
    writeContact(folder(), 3, 1, contactNamed("Bob"));
    if (c.when == Order::SaveThenAhead) takeDailySnapshotNow(folder());
    background.wait();
    if (c.when == Order::SaveWhileTaken) {
      EXPECT_NE(gate.snapshotThread(), std::thread::id()) << "taken on a thread of its own";
    }
    const QString snapshot = snapshotsFolder(folder()) + "2026-12-14/";
    EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"});
    EXPECT_EQ(nameAt(snapshot, 0), "Ada");
    EXPECT_TRUE(nameAt(snapshot, 1).isEmpty()) << "the save came before the snapshot";
    EXPECT_EQ(nameAt(folder(), 1), "Bob") << "the save was lost";
    takeDailySnapshots({}, {});
  }
  // Taken ahead, the day's snapshot is not taken again by the save.
  takeDailySnapshots([&] { return monday.addDays(1); }, {});
  takeDailySnapshotNow(folder());
  QDir(snapshotsFolder(folder()) + "2026-12-15").removeRecursively();
  writeContact(folder(), 3, 2, contactNamed("Cy"));
  EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"});
}

// The program ending while the snapshot is taken does not wait for the whole
// of it, keeps nothing of it and tells nothing; the next write takes it.
TEST_F(Snapshots, TheProgramsEndGivesUpTheSnapshotBeingTakenAndTheNextWriteTakesIt) {
  QStringList failures;
  SnapshotGate gate;
  takeDailySnapshots([&] { return gate.day(monday); }, [&](const QString &text) { failures << text; });
  {
    DailySnapshotInBackground background;
    background.start(folder());
    gate.waitUntilReached();
    gate.openSoon();
  } // the program's end
  EXPECT_TRUE(listSnapshots(folder()).isEmpty());
  EXPECT_TRUE(QDir(snapshotsFolder(folder())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
      << "no half snapshot is left";
  EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();

  writeContact(folder(), 3, 1, contactNamed("Bob"));
  EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"});
  EXPECT_TRUE(nameAt(snapshotsFolder(folder()) + "2026-12-14/", 1).isEmpty());
}

TEST_F(Snapshots, TheLastFourteenDaysAreKept) {
  for (int day = 0; day < 20; ++day) ASSERT_TRUE(snapshotIfDue(folder(), monday.addDays(day)));
  const QStringList kept = listSnapshots(folder());
  ASSERT_EQ(kept.size(), kSnapshotDays);
  EXPECT_EQ(kept.front(), dayName(monday.addDays(6)));
  EXPECT_EQ(kept.back(), dayName(monday.addDays(19)));
}

TEST_F(Snapshots, AnEmptyDataSetHasNothingToKeep) {
  QTemporaryDir empty;
  EXPECT_TRUE(snapshotIfDue(empty.path() + "/", monday));
  EXPECT_TRUE(listSnapshots(empty.path() + "/").isEmpty());
}

TEST_F(Snapshots, NamesAreDaysOrDaysWithATimeAndNothingThatLeavesTheFolder) {
  struct Case {
    const char *name;
    bool ok;
  } cases[] = {{"2026-12-14", true},     {"2026-12-14T093000", true}, {"2026-02-30", false},
               {"../2026-12-14", false}, {"2026-12-14/..", false},    {"", false},
               {"yesterday", false},     {"2026-12-14T9", false}};
  for (const Case &c : cases) EXPECT_EQ(isSnapshotName(c.name), c.ok) << c.name;
}

TEST_F(Snapshots, ARestorePutsTheDayBackAfterKeepingNowAsOneMoreSnapshot) {
  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  // Later: a contact changed, one added with notes, a new group made.
  writeContact(folder(), 3, 0, contactNamed("Changed"));
  writeContact(folder(), 3, 5, contactNamed("New"));
  replaceFileAtomically(notesFilePath(folder(), 3, 5), "new notes");
  replaceFileAtomically(groupFilePath(folder(), 8), QByteArray(kGroupFileSize, ' '));

  const SnapshotRestore result = restoreSnapshot(folder(), "2026-12-14", QDateTime({2026, 12, 16}, {10, 30, 5}));
  ASSERT_TRUE(result.ok) << result.text.toStdString();
  EXPECT_EQ(nameAt(folder(), 0), "Ada");
  EXPECT_TRUE(nameAt(folder(), 5).isEmpty());
  EXPECT_FALSE(QFile::exists(notesFilePath(folder(), 3, 5))) << "files the day did not have go";
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 8)));
  EXPECT_EQ(readDataFileIfPresent(notesFilePath(folder(), 3, 0)), QByteArray("ada's notes"));

  const QString before = snapshotsFolder(folder()) + "2026-12-16T103005/";
  EXPECT_TRUE(result.text.contains("2026-12-16T103005"));
  EXPECT_EQ(nameAt(before, 0), "Changed");
  EXPECT_EQ(readDataFileIfPresent(before + "Group3.5"), QByteArray("new notes"));

  // And back again to how it was before the restore.
  ASSERT_TRUE(restoreSnapshot(folder(), "2026-12-16T103005", QDateTime({2026, 12, 16}, {10, 31, 0})).ok);
  EXPECT_EQ(nameAt(folder(), 5), "New");
  EXPECT_TRUE(QFile::exists(groupFilePath(folder(), 8)));
}

TEST_F(Snapshots, ARestoreOfAnUnknownOrBadNameChangesNothingAndSaysWhatThereIs) {
  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  writeContact(folder(), 3, 0, contactNamed("Changed"));
  for (const char *name : {"2026-12-01", "../../etc", "2026-12-14/../.."}) {
    const SnapshotRestore result = restoreSnapshot(folder(), name, QDateTime::currentDateTime());
    EXPECT_FALSE(result.ok) << name;
    EXPECT_EQ(nameAt(folder(), 0), "Changed");
  }
  EXPECT_TRUE(restoreSnapshot(folder(), "2026-12-01", QDateTime::currentDateTime()).text.contains("2026-12-14"));
  EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"}) << "a refused restore keeps no extra snapshot";

  // A FIFO planted among the day's files (as its names file, which goes
  // back last) is never waited on, and nothing at all is put back.
  const QString day = snapshotsFolder(folder()) + "2026-12-14/";
  ASSERT_TRUE(QFile::rename(day + "Groupnames.dat", day + "names.aside"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(day + "Groupnames.dat").constData(), 0600), 0);
  const SnapshotRestore planted = restoreSnapshot(folder(), "2026-12-14", QDateTime({2026, 12, 15}, {8, 0}));
  EXPECT_FALSE(planted.ok);
  EXPECT_EQ(nameAt(folder(), 0), "Changed");
}

TEST_F(Snapshots, AFullDiskSkipsTheSnapshotWithOneMessageAndNeverStopsTheSave) {
  SmallDisk disk("1m");
  if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
  struct Case {
    const char *takenBy;
    bool ahead;
  } cases[] = {{"the save", false}, {"the start, on a thread of its own", true}};
  QByteArray blank;
  for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
  for (const Case &c : cases) {
    const QString set = disk.folder() + (c.ahead ? "ahead/" : "by-save/");
    ASSERT_TRUE(QDir().mkpath(set));
    replaceFileAtomically(groupFilePath(set, 0), blank);
    replaceFileAtomically(notesFilePath(set, 0, 0), QByteArray(300000, 'n'));
  }
  disk.fill();

  for (const Case &c : cases) {
    SCOPED_TRACE(c.takenBy);
    const QString set = disk.folder() + (c.ahead ? "ahead/" : "by-save/");
    QStringList failures;
    takeDailySnapshots([&] { return monday; }, [&](const QString &text) { failures << text; });
    if (c.ahead) {
      DailySnapshotInBackground background;
      background.start(set);
      background.wait();
      EXPECT_EQ(failures.size(), 1) << "told as soon as it failed";
    }
    writeContact(set, 0, 0, contactNamed("Saved"));
    writeContact(set, 0, 1, contactNamed("Saved too"));
    EXPECT_EQ(shownContactName(readContact(set, 0, 0)), "Saved");
    EXPECT_EQ(shownContactName(readContact(set, 0, 1)), "Saved too");
    ASSERT_EQ(failures.size(), 1) << "one message a day";
    EXPECT_TRUE(failures[0].contains("snapshot")) << failures[0].toStdString();
    EXPECT_TRUE(listSnapshots(set).isEmpty());
    EXPECT_TRUE(QDir(snapshotsFolder(set)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "no half snapshot is left";
    takeDailySnapshots({}, {});
  }
}

TEST_F(Snapshots, SharedDataSetSnapshotsStayGroupWritable) {
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 02770), 0);
  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(snapshotsFolder(folder()) + "2026-12-14").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  ASSERT_EQ(::stat(QFile::encodeName(snapshotsFolder(folder()) + "2026-12-14/Group3.dat").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u);
}

} // namespace

namespace {

TEST_F(Snapshots, ASnapshotCutShortByAKillIsNeverListedAndIsClearedAwayLater) {
  // What a copy killed while copying leaves: a folder under its own pid.
  const QString dead = snapshotsFolder(folder()) + "2026-12-14.partial-" + QString::number(endedProcessId());
  QDir().mkpath(dead);
  QFile::copy(groupFilePath(folder(), 3), dead + "/Group3.dat");
  EXPECT_TRUE(listSnapshots(folder()).isEmpty());
  EXPECT_FALSE(restoreSnapshot(folder(), "2026-12-14", QDateTime::currentDateTime()).ok);

  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"});
  EXPECT_FALSE(QDir(dead).exists()) << "the dead copy's half snapshot is gone";
}

} // namespace

namespace {

ino_t inodeOf(const QString &path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Notes files are only ever replaced whole: the day's snapshot gives them a
// second name instead of copying them (and so does the next day's for notes
// unchanged since). A notes file with a name of its own outside the data
// set could be written in place through it, and is copied; the record files
// are always copied.
TEST_F(Snapshots, NotesGetASecondNameUnlessTheyHaveOneOutsideTheSnapshots) {
  QTemporaryDir outside;
  const QString foreign = outside.path() + "/my notes.txt";
  replaceFileAtomically(notesFilePath(folder(), 3, 1), "bob's notes");
  ASSERT_TRUE(QFile::copy(notesFilePath(folder(), 3, 1), foreign));
  ASSERT_TRUE(QFile::remove(notesFilePath(folder(), 3, 1)));
  ASSERT_EQ(
      ::link(QFile::encodeName(foreign).constData(), QFile::encodeName(notesFilePath(folder(), 3, 1)).constData()), 0);

  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  const QString day1 = snapshotsFolder(folder()) + "2026-12-14/";
  EXPECT_EQ(inodeOf(day1 + "Group3.0"), inodeOf(notesFilePath(folder(), 3, 0))) << "notes are not copied";
  EXPECT_NE(inodeOf(day1 + "Group3.1"), inodeOf(foreign)) << "notes with a name outside are copied";
  EXPECT_NE(inodeOf(day1 + "Group3.dat"), inodeOf(groupFilePath(folder(), 3)));
  EXPECT_NE(inodeOf(day1 + "Groupnames.dat"), inodeOf(groupNamesPath(folder())));

  // Written in place through the outside name: the day keeps its bytes.
  {
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write("BOB");
  }
  EXPECT_EQ(readDataFileIfPresent(day1 + "Group3.1"), QByteArray("bob's notes"));

  // The next day shares the unchanged notes with the day before.
  ASSERT_TRUE(snapshotIfDue(folder(), monday.addDays(1)));
  const QString day2 = snapshotsFolder(folder()) + "2026-12-15/";
  EXPECT_EQ(inodeOf(day2 + "Group3.0"), inodeOf(day1 + "Group3.0"));
  EXPECT_EQ(readDataFileIfPresent(day2 + "Group3.1"), QByteArray("BOB's notes"));
  EXPECT_NE(inodeOf(day2 + "Group3.1"), inodeOf(foreign));
}

// A copy of the program killed at any instant of the day's snapshot leaves
// the data set's files as they were and either the whole snapshot or none
// under the day's name; what it left half made is never listed and is
// cleared away by the next snapshot.
TEST_F(Snapshots, AKillAtAnyInstantLeavesTheDaysSnapshotWholeOrAbsent) {
  for (int g = 0; g < 4; ++g) {
    QByteArray records;
    for (int s = 0; s < kSlotsPerGroup; ++s)
      records += contactNamed(QStringLiteral("Contact %1 %2").arg(g).arg(s)).encode();
    replaceFileAtomically(groupFilePath(folder(), g), records);
    for (int s = 0; s < kSlotsPerGroup; ++s)
      replaceFileAtomically(notesFilePath(folder(), g, s), QByteArray("notes ") + QByteArray::number(g * 100 + s));
  }
  std::map<QString, QByteArray> before;
  for (const QString &name : QDir(folder()).entryList(QDir::Files))
    if (isDataSetFileName(name)) before[name] = *readDataFileIfPresent(folder() + name);

  const auto timed = [&] {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(runInChild([&] { return takeSnapshot(folder(), "2026-12-01") ? 0 : 1; }).exitCode == 0);
    QDir(snapshotsFolder(folder()) + "2026-12-01").removeRecursively();
    return std::chrono::steady_clock::now() - start;
  };
  const auto whole = timed();
  std::mt19937 random(45);
  int absent = 0, kept = 0;
  for (int round = 0; round < 40; ++round) {
    const auto at = std::chrono::duration_cast<std::chrono::microseconds>(whole) * (random() % 1000) / 1000;
    const pid_t child = startChild([&] { return takeSnapshot(folder(), "2026-12-14") ? 0 : 1; });
    std::this_thread::sleep_for(at);
    ::kill(child, SIGKILL);
    waitForChild(child);

    for (const auto &[name, bytes] : before)
      ASSERT_EQ(readDataFileIfPresent(folder() + name), bytes) << name.toStdString();
    const QStringList listed = listSnapshots(folder());
    if (listed.isEmpty()) {
      ++absent;
    } else {
      ASSERT_EQ(listed, QStringList{"2026-12-14"});
      ++kept;
      const QString day = snapshotsFolder(folder()) + "2026-12-14/";
      ASSERT_EQ(QDir(day).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), qsizetype(before.size()));
      for (const auto &[name, bytes] : before)
        ASSERT_EQ(readDataFileIfPresent(day + name), bytes) << name.toStdString();
      QDir(day).removeRecursively();
    }
  }
  EXPECT_GT(absent + kept, 0);
  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  EXPECT_EQ(QDir(snapshotsFolder(folder())).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"2026-12-14"})
      << "the half snapshots of the killed copies are cleared away";
}

// A folder outside the data set with something of the user's in it, shaped
// like what a sweep lets go of, and whether it is still all there.
struct Outside {
  QTemporaryDir dir;
  QString path() const { return dir.path() + "/"; }
  Outside() {
    for (const char *name : {"2020-01-01", "2020-01-02.partial-999999", "letters"}) {
      QDir().mkpath(path() + name);
      QFile f(path() + name + "/letter.txt");
      f.open(QIODevice::WriteOnly);
      f.write("mine");
    }
  }
  bool untouched() const {
    for (const char *name : {"2020-01-01", "2020-01-02.partial-999999", "letters"})
      if (QFile(path() + name + "/letter.txt").size() != 4) return false;
    return true;
  }
};

TEST_F(Snapshots, LinksPlantedForThisCopysPartialSnapshotOrAmongTheDaysAreNeverFollowed) {
  Outside outside;
  QDir().mkpath(snapshotsFolder(folder()));
  // The name a partial snapshot of this copy had, and days beyond the last fourteen.
  ASSERT_TRUE(QFile::link(outside.path() + "letters",
                          snapshotsFolder(folder()) + "2026-12-14.partial-" + QString::number(::getpid())));
  for (int day = 1; day <= 16; ++day)
    ASSERT_TRUE(QFile::link(outside.path(),
                            snapshotsFolder(folder()) + QStringLiteral("2026-11-%1").arg(day, 2, 10, QChar('0'))));
  ASSERT_TRUE(snapshotIfDue(folder(), monday));
  pruneSnapshots(folder());
  EXPECT_TRUE(outside.untouched());
  EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"}) << "links are no snapshots";
  EXPECT_EQ(nameAt(snapshotsFolder(folder()) + "2026-12-14/", 0), "Ada");
}

TEST_F(Snapshots, SnapshotsThatIsALinkIsNeitherWrittenNorSwept) {
  Outside outside;
  ASSERT_TRUE(QFile::link(outside.path(), folder() + "Snapshots"));
  QString failure;
  EXPECT_FALSE(snapshotIfDue(folder(), monday, &failure));
  EXPECT_FALSE(failure.isEmpty());
  pruneSnapshots(folder());
  EXPECT_TRUE(outside.untouched());
  EXPECT_FALSE(QDir(outside.path() + "2026-12-14").exists());
}

// Every file of the day is looked at before the first change: a folder or a
// link to one under a file's name stops the whole restore.
TEST_F(Snapshots, ARestoreWithAFolderOrALinkToOneAmongTheDaysFilesChangesNothing) {
  Outside outside;
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link to a folder" : "a folder");
    QDir(snapshotsFolder(folder())).removeRecursively();
    ASSERT_TRUE(snapshotIfDue(folder(), monday));
    writeContact(folder(), 3, 0, contactNamed("Changed"));
    const QString planted = snapshotsFolder(folder()) + "2026-12-14/Group3.dat";
    ASSERT_TRUE(QFile::remove(planted));
    if (link) ASSERT_TRUE(QFile::link(outside.path() + "letters", planted));
    else ASSERT_TRUE(QDir().mkdir(planted));
    const SnapshotRestore result = restoreSnapshot(folder(), "2026-12-14", QDateTime({2026, 12, 15}, {8, 0}));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.text.contains("Group3.dat")) << result.text.toStdString();
    EXPECT_EQ(nameAt(folder(), 0), "Changed") << "the group file is gone";
    EXPECT_EQ(readDataFileIfPresent(notesFilePath(folder(), 3, 0)), QByteArray("ada's notes"));
    EXPECT_EQ(listSnapshots(folder()), QStringList{"2026-12-14"}) << "a refused restore keeps no extra snapshot";
    EXPECT_TRUE(outside.untouched());
  }
}

} // namespace
