// Two copies on one common data set (root and a second real user) moving,
// saving, deleting contacts, moving groups and changing numbers at once,
// both killed with SIGKILL at random instants, 80 rounds. Their editors
// save over contacts loaded a while before, as a stale window opens them. After
// every round the data set is opened again (an interrupted group move is
// finished) and every contact that existed or was saved must still be
// there, whole, with its own notes.

#include "bulk/global_change.h"
#include "editor/save_place.h"
#include "groups/group_move.h"
#include "mainwindow/contact_moves.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "support/second_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int kGroups = 6; // the groups the copies work in (0-5)

QString nameOf(const ContactRecord &r) { return shownContactName(r); }

QByteArray notesFor(const QString &name) { return "notes of " + name.toUtf8(); }

ContactRecord contactNamed(const QString &name) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  r.main.number = ansi::padded("111");
  return r;
}

GroupNameRecord groupNamed(const QString &name) {
  GroupNameRecord r = blankGroupNameRecord();
  r.name = ansi::padded(name);
  return r;
}

// Appends a line to a log that the parent reads after the kills.
void logLine(const QString &path, const QString &line) {
  QFile f(path);
  if (!f.open(QIODevice::Append)) return;
  f.write(line.toUtf8() + "\n");
  f.flush();
  ::fsync(f.handle());
}

QStringList logLines(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

struct Slot {
  int group;
  int slot;
};

// One copy of the program doing what its user does, as fast as it can.
class Worker {
public:
  Worker(QString folder, QString home, QString log, unsigned seed)
      : folder_(std::move(folder)), log_(std::move(log)), random_(seed) {
    session_.folders.privateData = std::move(home);
    session_.currentDataFolder = folder_;
    session_.columnGroups = {0, 1, 2};
  }

  [[noreturn]] void run() {
    for (int step = 0;; ++step) {
      try {
        switch (pick(6)) {
        case 0: moveOne(); break;
        case 1: editOne(); break;
        case 2: addOne(step); break;
        case 3: deleteOne(); break;
        case 4: moveAGroup(); break;
        case 5:
          runGlobalChange(folder_, pick(2) ? ChangeRule::number("111", "222") : ChangeRule::number("222", "111"));
          break;
        }
      } catch (const DataFileError &) {
        // a refused or timed-out step changes nothing; the user tries again
      }
    }
  }

private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::optional<Slot> findSlot(bool filled) {
    const int start = pick(kGroups * kSlotsPerGroup);
    for (int k = 0; k < kGroups * kSlotsPerGroup; ++k) {
      const int at = (start + k) % (kGroups * kSlotsPerGroup);
      const Slot s{at / kSlotsPerGroup, at % kSlotsPerGroup};
      if (!QFile::exists(groupFilePath(folder_, s.group))) continue;
      if (nameOf(readContact(folder_, s.group, s.slot)).isEmpty() != filled) return s;
    }
    return std::nullopt;
  }

  void moveOne() {
    const auto from = findSlot(true), to = findSlot(false);
    if (!from || !to || from->group == to->group) return;
    const SlotView shown = slotViewOf(readContact(folder_, from->group, from->slot));
    moveShownContact(folder_, {from->group, from->slot}, {to->group, to->slot}, shown, false);
  }

  // What the contact editor's save does with a contact loaded a moment ago.
  // False when there was no room for it.
  bool save(Slot at, const ContactRecord &loaded, const QByteArray &loadedNotes, const ContactRecord &edited) {
    DataSetLock lock(folder_, LockMode::Exclusive);
    const std::optional<SavePlace> place =
        placeForEdit(folder_, at.group, at.slot, loaded, fingerprintOf(loadedNotes), edited, false);
    if (!place) return false;
    // Notes the user left alone are not written where the save merges.
    if (place->why != SavePlace::Why::Merged)
      writeNotesAtomically(notesFilePath(folder_, place->group, place->slot), notesFor(nameOf(edited)));
    writeContact(folder_, place->group, place->slot, place->why == SavePlace::Why::Merged ? place->record : edited);
    return true;
  }

  // An editor open on a window that shows the contact as it was a while
  // ago: each copy changes a field of its own (root the email, the other the
  // colour), which a save lays over whatever the other saved meanwhile.
  void editOne() {
    const auto at = findSlot(true);
    if (!at) return;
    const ContactRecord loaded = readContact(folder_, at->group, at->slot);
    const QByteArray notes = readDataFileIfPresent(notesFilePath(folder_, at->group, at->slot)).value_or("");
    std::this_thread::sleep_for(std::chrono::microseconds(pick(pick(4) == 0 ? 20000 : 2000))); // the user types
    ContactRecord edited = loaded;
    if (::geteuid() == 0) edited.main.email = ansi::padded(QStringLiteral("e%1@example.org").arg(pick(1000)));
    else edited.main.colour = pick(2) ? 0x00C0FFC0 : 0x00C0C0FF;
    save(*at, loaded, notes, edited);
  }

  void addOne(int step) {
    const auto at = findSlot(false);
    if (!at) return;
    const QString name = QStringLiteral("N%1_%2").arg(::getpid()).arg(step);
    if (save(*at, blankContactRecord(), {}, contactNamed(name))) logLine(log_, "saved " + name);
  }

  void deleteOne() {
    const auto at = findSlot(true);
    if (!at) return;
    const ContactRecord r = readContact(folder_, at->group, at->slot);
    if (pick(3) != 0) return; // deletes are rarer than the rest
    logLine(log_, "deleting " + nameOf(r));
    deleteShownContact(folder_, {at->group, at->slot}, slotViewOf(r));
  }

  void moveAGroup() {
    const int s = pick(kGroups), t = pick(kGroups);
    if (s == t) return;
    const GroupNameRecord shown = readGroupName(folder_, s);
    if (shown == blankGroupNameRecord()) return;
    moveGroup(session_, s, t, {}, shown);
  }

  QString folder_;
  QString log_;
  std::mt19937 random_;
  Session session_;
};

class KillTwoCopies : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString common() const { return dir.path() + "/Data/"; }
  QString log() const { return dir.path() + "/log/actions"; }

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    prepareCommonFolder(dir.path(), common());
    for (const char *sub : {"/log", "/root-home", "/second-home"}) {
      QDir().mkpath(dir.path() + sub);
      ::chown(QFile::encodeName(dir.path() + sub).constData(), kSecondUser, kAdminGroup);
    }
    { QFile(log()).open(QIODevice::WriteOnly); }
    ::chmod(QFile::encodeName(log()).constData(), 0666); // both copies write to it
    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) names.append(blankGroupNameRecord().encode());
    replaceFileAtomically(groupNamesPath(common()), names);
    // Groups 0-3 named, 60 contacts with their notes; 4 and 5 free.
    for (int g = 0; g < 4; ++g) {
      writeGroupName(common(), g, groupNamed(QStringLiteral("G%1").arg(g)));
      for (int i = 0; i < kSlotsPerGroup; i += 2) {
        const QString name = QStringLiteral("C%1_%2").arg(g).arg(i);
        writeNotesAtomically(notesFilePath(common(), g, i), notesFor(name));
        writeContact(common(), g, i, contactNamed(name));
        initial.insert(name);
      }
    }
  }

  // Opens the data set as the next start does.
  void reopen() {
    Session s;
    s.folders.privateData = dir.path() + "/root-home/";
    s.currentDataFolder = common();
    s.columnGroups = {0, 1, 2};
    finishInterruptedMove(s);
    removeStalePendingFiles(common());
  }

  std::set<QString> initial;
};

} // namespace

TEST_F(KillTwoCopies, EveryContactSurvivesWholeWithItsOwnNotes) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE(round);
    const pid_t mine =
        startChild([&]() -> int { Worker(common(), dir.path() + "/root-home/", log(), 1000 + round).run(); });
    const pid_t theirs = startAsSecondAdministrator(
        [&]() -> int { Worker(common(), dir.path() + "/second-home/", log(), 2000 + round).run(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 80)(random)));
    ::kill(mine, SIGKILL);
    ::kill(theirs, SIGKILL);
    waitForChild(mine);
    waitForChild(theirs);
    reopen();

    // What must be there: what existed and what was saved, less what a
    // copy set out to delete (a delete may be logged before the save of the
    // same contact is: the saver logs only once its save returned).
    std::set<QString> expected = initial;
    const QStringList lines = logLines(log());
    for (const QString &line : lines)
      if (line.startsWith("saved ")) expected.insert(line.mid(6));
    for (const QString &line : lines)
      if (line.startsWith("deleting ")) expected.erase(line.mid(9));
    std::map<QString, int> found;
    for (int g = 0; g < kGroupCount; ++g) {
      const std::optional<QByteArray> bytes = readDataFileIfPresent(groupFilePath(common(), g));
      if (!bytes) continue;
      ASSERT_TRUE(bytes->size() == 0 || bytes->size() == kGroupFileSize) << "group " << g << ": " << bytes->size();
      for (int i = 0; i < kSlotsPerGroup && bytes->size() > 0; ++i) {
        const QString name =
            nameOf(ContactRecord::decode(bytes->mid(qsizetype(i) * ContactRecord::kSize, ContactRecord::kSize)));
        if (name.isEmpty()) continue;
        ++found[name];
        EXPECT_EQ(readDataFileIfPresent(notesFilePath(common(), g, i)).value_or("<none>"), notesFor(name))
            << name.toStdString() << " in group " << g << " row " << i + 1;
      }
    }
    for (const QString &name : expected) EXPECT_GE(found[name], 1) << name.toStdString() << " was lost";
    // Every group name is still there, under exactly one number.
    std::map<QString, int> groupNames;
    for (int g = 0; g < kGroupCount; ++g) {
      const QString name = readGroupName(common(), g).name.trimmed();
      if (!name.isEmpty()) ++groupNames[name];
    }
    for (int g = 0; g < 4; ++g) EXPECT_EQ(groupNames[QStringLiteral("G%1").arg(g)], 1) << "G" << g;
    if (HasFailure()) break;
  }
}
