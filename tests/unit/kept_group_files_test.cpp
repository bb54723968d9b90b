// A global change keeps each group file it replaces whole in its step, as a
// second name of the file it found: the step lists, restores and prunes as
// one whose records sit in its index, a kill leaves it whole or absent, and
// a file that anything could still write into is kept as a copy instead.

#include "../support/child_process.h"
#include "../support/file_bytes.h"
#include "bulk/global_change.h"
#include "recovery/keeping.h"
#include "recovery/restoring.h"
#include "recovery/undo_list.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace recovery;

namespace {

constexpr int kGroups = 3;

ContactRecord contact(int group, int slot, const char *number) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(QStringLiteral("Contact %1-%2").arg(group).arg(slot));
  r.main.number = ansi::padded(QString::fromLatin1(number));
  r.extra[2].number = ansi::padded(QStringLiteral("555 %1%2").arg(group).arg(slot));
  return r;
}

ino_t inodeOf(const QString &path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class KeptGroupFiles : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  // What every group file held before the first change.
  std::map<int, QByteArray> before;

  // Groups 0-2, every other slot a contact whose main number is "111" (the
  // change's), the rest empty; each contact has notes.
  void SetUp() override {
    forgetSteps();
    for (int g = 0; g < kGroups; ++g) {
      QByteArray bytes;
      for (int s = 0; s < kSlotsPerGroup; ++s) {
        bytes += s % 2 ? blankContactRecord().encode() : contact(g, s, "111").encode();
        if (s % 2 == 0) replaceFileAtomically(notesFilePath(folder(), g, s), "notes " + QByteArray::number(s));
      }
      replaceFileAtomically(groupFilePath(folder(), g), bytes);
      before[g] = bytes;
    }
  }
  int contactsPerGroup() const { return (kSlotsPerGroup + 1) / 2; }
  QString stepPath(const QString &id) const { return deletedFolder(folder()) + id + "/"; }

  // Every contact of the step holds its record from before the change.
  void expectKeptAsBefore(const KeptAction &step, int groups) const {
    EXPECT_EQ(step.why, KeptWhy::GlobalChange);
    ASSERT_EQ(int(step.contacts.size()), groups * contactsPerGroup());
    for (const KeptContact &c : step.contacts) {
      EXPECT_EQ(c.record, before.at(c.group).mid(c.slot * ContactRecord::kSize, ContactRecord::kSize))
          << c.group << "/" << c.slot;
      EXPECT_EQ(ContactRecord::decode(c.left).main.number.toString().trimmed(), "222");
    }
  }
};

TEST_F(KeptGroupFiles, TheStepHoldsTheReplacedFilesThemselvesAndItsUndoPutsEveryContactBack) {
  std::map<int, ino_t> inodes;
  for (int g = 0; g < kGroups; ++g) inodes[g] = inodeOf(groupFilePath(folder(), g));
  const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("111", "222"));
  ASSERT_TRUE(outcome.completed());
  ASSERT_EQ(outcome.count, kGroups * contactsPerGroup());

  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  expectKeptAsBefore(kept[0], kGroups);
  for (int g = 0; g < kGroups; ++g) {
    const QString keptFile = stepPath(kept[0].id) + keptGroupFileName(g);
    EXPECT_EQ(inodeOf(keptFile), inodes[g]) << "group " << g << " is kept as the file it was, not a copy";
    EXPECT_EQ(fileBytes(keptFile), before[g]);
  }
  // Nothing per contact: the notes stay where they are.
  EXPECT_EQ(QDir(stepPath(kept[0].id)).entryList(QDir::Files).size(), qsizetype(kGroups + 1));

  // Two contacts first, then the rest: the index is written again without
  // them, and what stays still reads from the kept files.
  const QString id = *takeLastStep(folder());
  ASSERT_TRUE(allInPlace(restoreKept(folder(), id, {0, 1})));
  ASSERT_EQ(listKept(folder()).size(), 1u);
  EXPECT_EQ(int(listKept(folder())[0].contacts.size()), kGroups * contactsPerGroup() - 2);
  const std::vector<RestoredContact> rest = restoreKept(folder(), id);
  EXPECT_EQ(int(rest.size()), kGroups * contactsPerGroup() - 2);
  EXPECT_TRUE(allInPlace(rest));
  for (int g = 0; g < kGroups; ++g) EXPECT_EQ(fileBytes(groupFilePath(folder(), g)), before[g]) << g;
  for (int s = 0; s < kSlotsPerGroup; s += 2)
    EXPECT_EQ(fileBytes(notesFilePath(folder(), 1, s)), "notes " + QByteArray::number(s));
  EXPECT_TRUE(listKept(folder()).empty());
  EXPECT_FALSE(QDir(stepPath(id)).exists()) << "the step went with its last contact";
}

// A step of a global change written before group files were kept (every
// record in the index) is still listed, undone and pruned.
TEST_F(KeptGroupFiles, AStepWithItsRecordsInTheIndexIsStillListedAndUndone) {
  std::vector<SlotToKeep> places;
  std::vector<QByteArray> held;
  QByteArray changed = before[1];
  for (int s = 0; s < kSlotsPerGroup; s += 2) {
    ContactRecord now = contact(1, s, "222");
    places.push_back({1, s, now.encode()});
    held.push_back(before[1].mid(s * ContactRecord::kSize, ContactRecord::kSize));
    changed.replace(s * ContactRecord::kSize, ContactRecord::kSize, now.encode());
  }
  const std::optional<QString> id = keepContacts(folder(), KeptWhy::GlobalChange, places, held);
  ASSERT_TRUE(id);
  replaceFileAtomically(groupFilePath(folder(), 1), changed);
  EXPECT_EQ(QDir(stepPath(*id)).entryList(QDir::Files), QStringList{"kept"});

  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  expectKeptAsBefore(kept[0], 1);
  EXPECT_TRUE(allInPlace(restoreKept(folder(), *id)));
  EXPECT_EQ(fileBytes(groupFilePath(folder(), 1)), before[1]);
  EXPECT_TRUE(listKept(folder()).empty());
}

// Where the replaced file could still be written in place after the change
// (it has a name outside the data set), the step keeps a copy: a write
// through that name never changes what is kept.
TEST_F(KeptGroupFiles, AFileWithANameElsewhereIsKeptAsACopy) {
  const QString elsewhere = dir.path() + "/elsewhere.dat";
  ASSERT_EQ(::link(QFile::encodeName(groupFilePath(folder(), 2)).constData(), QFile::encodeName(elsewhere).constData()),
            0);
  ASSERT_TRUE(runGlobalChange(folder(), ChangeRule::number("111", "222")).completed());
  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(inodeOf(stepPath(kept[0].id) + keptGroupFileName(2)), inodeOf(elsewhere));

  const int fd = ::open(QFile::encodeName(elsewhere).constData(), O_WRONLY);
  ASSERT_GE(fd, 0);
  const QByteArray other = contact(2, 0, "999").encode();
  ASSERT_EQ(::pwrite(fd, other.constData(), size_t(other.size()), 0), other.size());
  ::close(fd);

  ASSERT_EQ(listKept(folder()).size(), 1u);
  expectKeptAsBefore(listKept(folder())[0], kGroups);
}

// A program that opened a group file before the change and writes into it
// after can only reach the kept file: the contacts read from it are not
// shown as kept with bytes they never had, and the others are undone.
TEST_F(KeptGroupFiles, AKeptFileWrittenInPlaceAfterTheChangeIsPassedOverAndTheOthersAreUndone) {
  const int fd = ::open(QFile::encodeName(groupFilePath(folder(), 0)).constData(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(runGlobalChange(folder(), ChangeRule::number("111", "222")).completed());
  const QByteArray intruder = contact(0, 4, "999").encode();
  ASSERT_EQ(::pwrite(fd, intruder.constData(), size_t(intruder.size()), 4 * ContactRecord::kSize), intruder.size());
  ::close(fd);

  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(int(kept[0].contacts.size()), (kGroups - 1) * contactsPerGroup());
  for (const KeptContact &c : kept[0].contacts) {
    EXPECT_NE(c.group, 0);
    EXPECT_NE(c.record, intruder);
  }
  EXPECT_TRUE(allInPlace(restoreKept(folder(), kept[0].id)));
  for (int g = 1; g < kGroups; ++g) EXPECT_EQ(fileBytes(groupFilePath(folder(), g)), before[g]) << g;
  EXPECT_EQ(ContactRecord::decode(fileBytes(groupFilePath(folder(), 0)).mid(0, ContactRecord::kSize))
                .main.number.toString()
                .trimmed(),
            "222")
      << "group 0 stays changed";
}

// Deleted/ full to its limit. A kill at each step of the keep leaves the new
// step whole (every contact as it was) or not there, and never more kept
// than the limit and that step; the group files are not touched by it.
TEST_F(KeptGroupFiles, AKillAtAnyStepOfTheKeepLeavesTheStepWholeOrAbsentWithinTheLimit) {
  std::vector<SlotToKeep> filler;
  for (int s = 0; s < kSlotsPerGroup; s += 2) filler.push_back({0, s, std::nullopt});
  const int full = kKeptContacts / contactsPerGroup();
  for (int i = 0; i < full; ++i) ASSERT_TRUE(keepContacts(folder(), KeptWhy::GroupCleared, filler));

  const QString deleted = deletedFolder(folder());
  const QString saved = dir.path() + "/saved-deleted";
  ASSERT_EQ(std::system(qPrintable(QStringLiteral("cp -a '%1' '%2'").arg(deleted, saved))), 0);

  std::vector<SlotToKeep> places;
  std::vector<GroupFileToKeep> files;
  for (int g = 1; g < kGroups; ++g) {
    GroupFileToKeep file{g, before[g], {}};
    ASSERT_EQ(::stat(QFile::encodeName(groupFilePath(folder(), g)).constData(), &file.seen), 0);
    files.push_back(file);
    for (int s = 0; s < kSlotsPerGroup; s += 2) places.push_back({g, s, contact(g, s, "222").encode()});
  }
  int steps = 0;
  ASSERT_TRUE(keepReplacedGroupFiles(folder(), KeptWhy::GlobalChange, places, files, [&] { ++steps; }));
  ASSERT_GE(steps, 4);

  for (int killAt = 0; killAt <= steps; ++killAt) {
    SCOPED_TRACE(killAt);
    QDir(deleted).removeRecursively();
    ASSERT_EQ(std::system(qPrintable(QStringLiteral("cp -a '%1' '%2'").arg(saved, deleted))), 0);
    const ChildEnd end = runInChild([&] {
      int seen = 0;
      keepReplacedGroupFiles(folder(), KeptWhy::GlobalChange, places, files, [&] {
        if (seen++ == killAt) killSelfNow();
      });
      return 0;
    });
    EXPECT_EQ(end.killed, killAt < steps);
    int contacts = 0;
    bool found = false;
    for (const KeptAction &a : listKept(folder())) {
      contacts += int(a.contacts.size());
      if (a.why != KeptWhy::GlobalChange) continue;
      found = true;
      expectKeptAsBefore(a, kGroups - 1);
    }
    EXPECT_LE(contacts, kKeptContacts) << "room was made before the new step was written";
    if (!end.killed) {
      EXPECT_TRUE(found);
    }
    for (int g = 0; g < kGroups; ++g) EXPECT_EQ(fileBytes(groupFilePath(folder(), g)), before[g]);
  }
}

// A change killed at any instant leaves every group file old or new, and
// Deleted/ either without its step or with all of it; the next change
// finishes what it began and keeps what it changes.
TEST_F(KeptGroupFiles, AChangeKilledAtAnyInstantLeavesItsStepWholeOrAbsent) {
  for (int delayUs : {0, 500, 1500, 3000, 6000, 12000, 25000}) {
    SCOPED_TRACE(delayUs);
    QDir(deletedFolder(folder())).removeRecursively();
    for (int g = 0; g < kGroups; ++g) ASSERT_TRUE(putFileBytes(groupFilePath(folder(), g), before[g]));
    const pid_t child = startChild([&] {
      runGlobalChange(folder(), ChangeRule::number("111", "222"));
      return 0;
    });
    ::usleep(useconds_t(delayUs));
    ::kill(child, SIGKILL);
    waitForChild(child);
    bool anyNew = false;
    for (int g = 0; g < kGroups; ++g) {
      const QByteArray now = fileBytes(groupFilePath(folder(), g));
      QByteArray renewed = before[g];
      ASSERT_EQ(ChangeRule::number("111", "222").apply(renewed), contactsPerGroup());
      EXPECT_TRUE(now == before[g] || now == renewed) << g;
      anyNew = anyNew || now == renewed;
    }
    const std::vector<KeptAction> kept = listKept(folder());
    ASSERT_LE(kept.size(), 1u);
    if (!kept.empty()) expectKeptAsBefore(kept[0], kGroups);
    if (anyNew) {
      EXPECT_EQ(kept.size(), 1u) << "a file was replaced before its contacts were kept";
    }

    ASSERT_TRUE(runGlobalChange(folder(), ChangeRule::number("111", "222")).completed());
    for (int g = 0; g < kGroups; ++g) {
      QByteArray renewed = before[g];
      ChangeRule::number("111", "222").apply(renewed);
      EXPECT_EQ(fileBytes(groupFilePath(folder(), g)), renewed);
    }
  }
}

} // namespace
