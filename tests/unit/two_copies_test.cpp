// Two copies of the program on one data set: the lock that orders their
// writes, and the checks that keep a stale window or an interrupted move
// from costing another copy's data. Races are played by real processes (a
// second real user where root allows), each held at a chosen step.

#include "bulk/global_change.h"
#include "editor/save_place.h"
#include "groups/group_move.h"
#include "groups/header_record.h"
#include "mainwindow/contact_moves.h"
#include "store/ansi_text.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "support/file_bytes.h"
#include "support/second_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Fills a blank record's name, number and email, each passed through ansi::padded; the cases
// compare stored records against records built the same way.
ContactRecord contact(const QString &name, const QString &number = {}, const QString &email = {}) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  r.main.number = ansi::padded(number);
  r.main.email = ansi::padded(email);
  return r;
}

GroupNameRecord groupNamed(const QString &name) {
  GroupNameRecord r = blankGroupNameRecord();
  r.name = ansi::padded(name);
  return r;
}

// Each case gets its own temporary folder, with the data set in its Data subfolder.
class TwoCopies : public ::testing::Test {
public: // the cases' own steps use the helpers too
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/Data/"; }

  // Writes the group names file as kGroupCount blank name records before any case runs.
  void SetUp() override {
    QDir().mkpath(folder());
    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) names.append(blankGroupNameRecord().encode());
    QFile f(groupNamesPath(folder()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(names);
  }
  // A whole group file of blank records with the given contacts in it.
  void putGroup(int group, std::initializer_list<std::pair<int, ContactRecord>> contacts) const {
    // Starts from kSlotsPerGroup blank records and overwrites each given slot at slot times
    // ContactRecord::kSize; slot 5 starts at byte 5 * kSize.
    QByteArray bytes;
    for (int i = 0; i < kSlotsPerGroup; ++i) bytes.append(blankContactRecord().encode());
    for (const auto &[slot, r] : contacts)
      bytes.replace(qsizetype(slot) * ContactRecord::kSize, ContactRecord::kSize, r.encode());
    QFile f(groupFilePath(folder(), group));
    // Truncate drops whatever the group file held before, so each call replaces the whole group.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void putNotes(int group, int slot, const QByteArray &bytes) const {
    writeNotesAtomically(notesFilePath(folder(), group, slot), bytes);
  }
  ContactRecord stored(int group, int slot) const { return readContact(folder(), group, slot); }
  QByteArray notes(int group, int slot) const { return fileBytes(notesFilePath(folder(), group, slot)); }
  // A session whose private folder is the one given, on the test's data set, with column groups 0,
  // 1 and 2.
  Session sessionOn(const QString &privateFolder) const {
    Session s;
    s.folders.privateData = privateFolder;
    s.currentDataFolder = folder();
    s.columnGroups = {0, 1, 2};
    return s;
  }
};

// The same data set as the common one, shared by root and a second user.
class CommonTwoCopies : public TwoCopies {
protected:
  QString common() const { return folder(); }
  void SetUp() override {
    // Without an effective uid of 0 every case of this fixture is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    prepareCommonFolder(dir.path(), folder());
    // The base setup writes the names file; the calls after it give that file to kAdminGroup with
    // mode 0660, and uid_t(-1) leaves the owner unchanged.
    TwoCopies::SetUp();
    ::chown(QFile::encodeName(groupNamesPath(folder())).constData(), uid_t(-1), kAdminGroup);
    ::chmod(QFile::encodeName(groupNamesPath(folder())).constData(), 0660);
  }
  // Gives a group file to kAdminGroup with mode 0660 so members of that group may read and write
  // it; the owner stays as it is.
  void shareGroupFile(int group) const {
    ::chown(QFile::encodeName(groupFilePath(folder(), group)).constData(), uid_t(-1), kAdminGroup);
    ::chmod(QFile::encodeName(groupFilePath(folder(), group)).constData(), 0660);
  }
  // A private folder of the second user's own.
  QString secondUsersHome() const {
    // The folder is created first, then handed to kSecondUser and kAdminGroup.
    const QString home = dir.path() + "/second/";
    QDir().mkpath(home);
    ::chown(QFile::encodeName(home).constData(), kSecondUser, kAdminGroup);
    return home;
  }
};

} // namespace

// Patience is cut to 200 ms so a refused child gives up quickly. The child exits 0 when it gets
// in, 1 when refused with EWOULDBLOCK and 2 on any other error, which fails the case since only 0
// or 1 is expected.
TEST(DataSetLock, ExclusiveKeepsOthersOutSharedLetsThemIn) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  DataSetLock::setPatience(200ms);
  struct Case {
    LockMode mine;
    LockMode theirs;
    bool theyGetIn;
  };
  const Case cases[] = {
      {LockMode::Shared, LockMode::Shared, true},
      {LockMode::Shared, LockMode::Exclusive, false},
      {LockMode::Exclusive, LockMode::Shared, false},
      {LockMode::Exclusive, LockMode::Exclusive, false},
  };
  for (const Case &c : cases) {
    // The parent's hold lasts the whole iteration, so the child always tries while it is held.
    DataSetLock mine(folder, c.mine);
    const ChildEnd end = runInChild([&] {
      try {
        DataSetLock theirs(folder, c.theirs);
        return 0;
      } catch (const DataFileError &e) {
        return e.error == EWOULDBLOCK ? 1 : 2;
      }
    });
    EXPECT_EQ(end.exitCode, c.theyGetIn ? 0 : 1) << int(c.mine) << " " << int(c.theirs);
  }
  // Patience goes back to 5000 ms for later tests; a failed expectation above does not skip this
  // line.
  DataSetLock::setPatience(5000ms);
}

TEST(DataSetLock, AHoldWithinAHoldKeepsTheLockUntilTheOuterOneEnds) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  DataSetLock::setPatience(200ms);
  // True only when a child process gets a shared hold within the 200 ms patience.
  auto othersGetIn = [&] {
    return runInChild([&] {
             try {
               DataSetLock theirs(folder, LockMode::Shared);
               return 0;
             } catch (const DataFileError &) {
               return 1;
             }
           }).exitCode == 0;
  };
  {
    DataSetLock pass(folder, LockMode::Exclusive);
    { DataSetLock record(folder, LockMode::Shared); }
    // The inner shared hold in this same process has ended by now; the outer exclusive one must
    // still keep a child out.
    EXPECT_FALSE(othersGetIn()) << "the inner hold gave the outer one back";
  }
  // Once the outer hold ends, a child gets in.
  EXPECT_TRUE(othersGetIn());
  DataSetLock::setPatience(5000ms);
}

TEST(DataSetLock, ACopyKilledHoldingTheLockBlocksNobody) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  Gate locked;
  // The child takes an exclusive hold, opens the gate and then waits for a signal with no end.
  const pid_t holder = startChild([&] {
    DataSetLock held(folder, LockMode::Exclusive);
    locked.open();
    ::pause();
    return 0;
  });
  locked.waitOpen();
  ::kill(holder, SIGKILL);
  // SIGKILL runs no destructor, so the hold must end with the process itself; the parent then gets
  // the lock within 1000 ms.
  EXPECT_TRUE(waitForChild(holder).killed);
  DataSetLock::setPatience(1000ms);
  EXPECT_NO_THROW(DataSetLock(folder, LockMode::Exclusive));
  DataSetLock::setPatience(5000ms);
}

// Ann, Bob and Carl all carry 42, so the pass exits 0 only if it counts 3. In the 400 ms after its
// read the second user saves Bob with an email and notes; that later save must stand whole, Bob
// still at 42, while Ann and Carl in groups 0 and 5 become 43.
TEST_F(CommonTwoCopies, AGlobalChangeKeepsASaveMadeByAnotherUserDuringThePass) {
  putGroup(0, {{0, contact("Ann", "42")}, {1, contact("Bob", "42")}});
  putGroup(5, {{3, contact("Carl", "42")}});
  shareGroupFile(0);
  shareGroupFile(5);
  const QString theirHome = secondUsersHome();
  Gate passHasRead;
  const pid_t pass = startChild([&] {
    ChangeHooks hooks;
    hooks.afterReading = [&] {
      passHasRead.open();
      std::this_thread::sleep_for(400ms); // the window in which the other user saves
    };
    return runGlobalChange(folder(), ChangeRule::number("42", "43"), hooks).count == 3 ? 0 : 1;
  });
  passHasRead.waitOpen();
  // The save starts only after the gate opens, inside the pass's sleep.
  const ChildEnd save = asSecondAdministrator([&] {
    // The other user's editor saves Bob with a new address and notes.
    writeNotesAtomically(notesFilePath(folder(), 0, 1), "notes by B");
    writeContact(folder(), 0, 1, contact("Bob", "42", "bob@example.org"));
    return 0;
  });
  EXPECT_EQ(waitForChild(pass).exitCode, 0);
  EXPECT_EQ(save.exitCode, 0);
  EXPECT_EQ(stored(0, 1), contact("Bob", "42", "bob@example.org")) << "the later save stands";
  EXPECT_EQ(notes(0, 1), "notes by B");
  EXPECT_EQ(stored(0, 0), contact("Ann", "43"));
  EXPECT_EQ(stored(5, 3), contact("Carl", "43"));
}

TEST_F(TwoCopies, AGlobalChangeWorksAgainAFileWrittenWithoutTheLock) {
  // An older copy writes in place without taking any lock, after the pass read.
  putGroup(0, {{0, contact("Ann", "42")}, {1, contact("Bob", "42")}});
  // The hook rewrites Bob in place between the pass's read and its write.
  ChangeHooks hooks;
  hooks.afterReading = [&] {
    QFile f(groupFilePath(folder(), 0));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(ContactRecord::kSize);
    f.write(contact("Bob", "42", "bob@example.org").encode());
  };
  // The pass must work from the file as it is now: Bob keeps the email the unlocked write gave him
  // and still gets 43, and the count is 2.
  const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("42", "43"), hooks);
  EXPECT_TRUE(outcome.completed());
  EXPECT_EQ(outcome.count, 2);
  EXPECT_EQ(stored(0, 1), contact("Bob", "43", "bob@example.org"));
  EXPECT_EQ(stored(0, 0), contact("Ann", "43"));
}

// Each case is tried with both a delete and a move to group 1 slot 0, always starting from Ann
// with number 1 in group 0 slot 5 with her notes.
TEST_F(TwoCopies, TheTrashAndADragActOnlyOnWhatTheWindowStillShows) {
  const SlotView shownAnn = slotViewOf(contact("Ann", "1"));
  struct Case {
    const char *what;
    std::function<void(TwoCopies &)> meanwhile;
    bool acts;
  };
  const Case cases[] = {
      {"nothing changed", [](TwoCopies &) {}, true},
      {"Ann moved away, Bob moved in",
       [](TwoCopies &t) {
         t.putGroup(0, {{5, contact("Bob", "2")}});
         t.putNotes(0, 5, "Bob's notes");
       },
       false},
      {"Ann deleted", [](TwoCopies &t) { t.putGroup(0, {}); }, false},
      {"Ann's number changed",
       [](TwoCopies &t) {
         t.putGroup(0, {{5, contact("Ann", "9")}});
       },
       false},
  };
  for (const Case &c : cases) {
    for (const char *step : {"delete", "move"}) {
      putGroup(0, {{5, contact("Ann", "1")}});
      putGroup(1, {});
      putNotes(0, 5, "Ann's notes");
      // The target slot's notes file is removed so a refused move can be seen to have written
      // nothing there.
      QFile::remove(notesFilePath(folder(), 1, 0));
      c.meanwhile(*this);
      const ContactRecord onDisk = stored(0, 5);
      const QByteArray notesOnDisk = notes(0, 5);
      // The window still shows Ann with number 1; only the case where nothing changed may act.
      const ShownStep done = QByteArray(step) == "delete" ? deleteShownContact(folder(), {0, 5}, shownAnn)
                                                          : moveShownContact(folder(), {0, 5}, {1, 0}, shownAnn, false);
      EXPECT_EQ(done == ShownStep::Done, c.acts) << c.what << ", " << step;
      // When refused, Ann's old slot and notes must match what was on disk before the step, and
      // the target slot stays blank.
      if (c.acts) continue;
      EXPECT_EQ(stored(0, 5), onDisk) << c.what << ", " << step;
      EXPECT_EQ(notes(0, 5), notesOnDisk) << c.what << ", " << step;
      EXPECT_EQ(stored(1, 0), blankContactRecord()) << c.what << ", " << step;
    }
  }
}

// The target slot already holds Zoe, put there by another copy; the move must report ChangedOnDisk
// and leave Zoe and her notes alone.
TEST_F(TwoCopies, ADragNeverFillsASlotAnotherCopyFilledMeanwhile) {
  putGroup(0, {{5, contact("Ann", "1")}});
  putGroup(1, {{0, contact("Zoe", "3")}});
  putNotes(1, 0, "Zoe's notes");
  EXPECT_EQ(moveShownContact(folder(), {0, 5}, {1, 0}, slotViewOf(contact("Ann", "1")), true),
            ShownStep::ChangedOnDisk);
  EXPECT_EQ(stored(1, 0), contact("Zoe", "3"));
  EXPECT_EQ(notes(1, 0), "Zoe's notes");
}

// My move of group 5 to 17 runs in a child and sleeps 300 ms at its first hook call, and the
// second user's move starts in that sleep. They either also move group 5 (to 18) and must get
// SourceChanged, or move group 6 onto 17 and must get TargetTaken.
TEST_F(CommonTwoCopies, TwoGroupMovesAtOnceNeverMixGroups) {
  struct Case {
    const char *what;
    int theirSource, theirTarget;
    MoveOutcome theirOutcome;
  };
  const Case cases[] = {
      {"both move group 5", 5, 18, MoveOutcome::SourceChanged},
      {"both move onto group 17", 6, 17, MoveOutcome::TargetTaken},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Groups 5, 6, 17 and 18 lose their files and their names before each case, so one case leaves
    // nothing for the next.
    for (const int g : {5, 6, 17, 18}) {
      for (const QString &name : groupFileNames(folder(), g)) QFile::remove(folder() + name);
      writeGroupName(folder(), g, blankGroupNameRecord());
    }
    writeGroupName(folder(), 5, groupNamed("Family"));
    writeGroupName(folder(), 6, groupNamed("Work"));
    putGroup(5, {{2, contact("Ann")}});
    putGroup(6, {{4, contact("Wes")}});
    putNotes(5, 2, "Ann's notes");
    putNotes(6, 4, "Wes's notes");
    shareGroupFile(5);
    shareGroupFile(6);
    const QString theirHome = secondUsersHome();
    // The second user's header view is read before the race, as their window would have shown it.
    const GroupNameRecord theirShown = readGroupName(folder(), c.theirSource);

    Gate moving;
    const pid_t mine = startChild([&] {
      Session s = sessionOn(dir.path() + "/");
      bool first = true;
      const MoveOutcome outcome = moveGroup(
          s, 5, 17,
          [&] {
            // Only the first hook call opens the gate and waits; later calls return at once.
            if (!first) return;
            first = false;
            moving.open();
            std::this_thread::sleep_for(300ms);
          },
          readGroupName(folder(), 5));
      return outcome == MoveOutcome::Moved ? 0 : 1;
    });
    moving.waitOpen();
    const ChildEnd theirs = asSecondAdministrator([&] {
      Session s = sessionOn(theirHome);
      // The outcome itself becomes the exit code, compared with the expected MoveOutcome.
      return int(moveGroup(s, c.theirSource, c.theirTarget, {}, theirShown));
    });
    EXPECT_EQ(waitForChild(mine).exitCode, 0);
    EXPECT_EQ(theirs.exitCode, int(c.theirOutcome));
    // Whatever the second move did, group 17 is Family with Ann and her notes, group 6 is still
    // Work with Wes, and groups 5 and 18 hold no files.
    EXPECT_EQ(readGroupName(folder(), 17), groupNamed("Family"));
    EXPECT_EQ(stored(17, 2), contact("Ann"));
    EXPECT_EQ(notes(17, 2), "Ann's notes");
    EXPECT_EQ(readGroupName(folder(), 6), groupNamed("Work"));
    EXPECT_EQ(stored(6, 4), contact("Wes"));
    EXPECT_EQ(notes(6, 4), "Wes's notes");
    EXPECT_TRUE(groupFileNames(folder(), 5).isEmpty());
    EXPECT_TRUE(groupFileNames(folder(), 18).isEmpty());
  }
}

// In both cases the journal's move no longer fits the files, so finishing it must set the journal
// aside with its bytes unchanged at the new path, name that path in the message, and leave both
// groups as they were.
TEST_F(TwoCopies, AJournalThatDoesNotFitTheFilesIsSetAsideNotCarriedOut) {
  struct Case {
    const char *what;
    GroupNameRecord targetName;
    bool targetHasContacts;
  };
  const Case cases[] = {
      {"the target holds contacts of its own", blankGroupNameRecord(), true},
      {"the target has a name of its own", groupNamed("Friends"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Removes every group file except the group names file, so each case starts clean.
    for (const QString &name : QDir(folder()).entryList({"Group*"}, QDir::Files))
      if (name != "Groupnames.dat") QFile::remove(folder() + name);
    writeGroupName(folder(), 4, groupNamed("Family"));
    writeGroupName(folder(), 17, c.targetName);
    putGroup(4, {{2, contact("Ann")}});
    putNotes(4, 2, "Ann's notes");
    if (c.targetHasContacts) {
      putGroup(17, {{2, contact("Tom")}});
      putNotes(17, 2, "Tom's notes");
    }
    // A well-formed journal: group 4 ("Family") to 17.
    QByteArray journal("\x04\x00\x11\x00", 4);
    // The group numbers are followed by the encoded name record of Family.
    journal.append(groupNamed("Family").encode());
    QFile f(moveJournalPath(folder()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(journal);
    f.close();

    Session s = sessionOn(dir.path() + "/");
    const JournalOutcome outcome = finishInterruptedMove(s);
    EXPECT_EQ(outcome.kind, JournalOutcome::Kind::SetAside);
    EXPECT_FALSE(QFile::exists(moveJournalPath(folder())));
    EXPECT_EQ(fileBytes(outcome.setAsidePath), journal);
    EXPECT_TRUE(setAsideJournalMessage(outcome.setAsidePath).contains(QDir::toNativeSeparators(outcome.setAsidePath)));
    EXPECT_EQ(readGroupName(folder(), 4), groupNamed("Family"));
    EXPECT_EQ(readGroupName(folder(), 17), c.targetName);
    EXPECT_EQ(stored(4, 2), contact("Ann"));
    EXPECT_EQ(notes(4, 2), "Ann's notes");
    if (c.targetHasContacts) {
      EXPECT_EQ(stored(17, 2), contact("Tom"));
      EXPECT_EQ(notes(17, 2), "Tom's notes");
    }
  }
}

// A rename is written only if the name on disk still matches the header the window showed: after
// another copy renames the group to Kin, the stale view gets ChangedOnDisk and Kin stays, while a
// view of Kin is written.
TEST_F(TwoCopies, AGroupNameIsWrittenOnlyOverWhatTheHeaderShowed) {
  writeGroupName(folder(), 1, groupNamed("Family"));
  const HeaderView shown = headerViewOf(groupNamed("Family"));
  writeGroupName(folder(), 1, groupNamed("Kin")); // another copy renames it
  EXPECT_EQ(writeShownGroupName(folder(), 1, shown, groupNamed("Family & co")), HeaderWrite::ChangedOnDisk);
  EXPECT_EQ(readGroupName(folder(), 1), groupNamed("Kin"));
  EXPECT_EQ(writeShownGroupName(folder(), 1, headerViewOf(groupNamed("Kin")), groupNamed("Kin & co")),
            HeaderWrite::Written);
  EXPECT_EQ(readGroupName(folder(), 1), groupNamed("Kin & co"));
}

// placeForSave gets Carl as loaded from group 2 slot 3 with his notes. Expected: the same slot
// when nothing changed; group 2 slot 5 when slot 3 holds someone else and slot 4 Dana; group 9
// slot 3 when the files were renamed there; group 0 slot 1 beside Zed when group 2 is gone; no
// place when group 0 is full.
TEST_F(TwoCopies, AnEditorSaveGoesWhereTheContactIsNow) {
  const ContactRecord carl = contact("Carl", "7");
  const QByteArray carlsNotes = "Carl's notes";
  struct Case {
    const char *what;
    std::function<void(TwoCopies &)> meanwhile;
    std::optional<SavePlace> place;
  };
  const Case cases[] = {
      {"nothing changed", [](TwoCopies &) {}, SavePlace{SavePlace::Why::AsLoaded, 2, 3}},
      {"the contact was changed",
       [&](TwoCopies &t) {
         t.putGroup(2, {{3, contact("Carl Jr")}, {4, contact("Dana")}});
       },
       SavePlace{SavePlace::Why::ChangedElsewhere, 2, 5}},
      {"the group was moved to 9",
       [&](TwoCopies &t) {
         QFile::rename(groupFilePath(t.folder(), 2), groupFilePath(t.folder(), 9));
         QFile::rename(notesFilePath(t.folder(), 2, 3), notesFilePath(t.folder(), 9, 3));
       },
       SavePlace{SavePlace::Why::GroupMoved, 9, 3}},
      {"the group was moved and a read left an empty file under the old number",
       [&](TwoCopies &t) {
         QFile::rename(groupFilePath(t.folder(), 2), groupFilePath(t.folder(), 9));
         QFile::rename(notesFilePath(t.folder(), 2, 3), notesFilePath(t.folder(), 9, 3));
         // Opening for write creates an empty file under group 2, which must not hide that the
         // group moved to 9.
         QFile(groupFilePath(t.folder(), 2)).open(QIODevice::WriteOnly);
       },
       SavePlace{SavePlace::Why::GroupMoved, 9, 3}},
      {"the group was cleared",
       [&](TwoCopies &t) {
         QFile::remove(groupFilePath(t.folder(), 2));
         t.putGroup(0, {{0, contact("Zed")}});
       },
       SavePlace{SavePlace::Why::GroupGone, 0, 1}},
      {"the group was cleared and no group has room",
       [&](TwoCopies &t) {
         QFile::remove(groupFilePath(t.folder(), 2));
         ContactRecord full = contact("Full");
         t.putGroup(0, {});
         // Every slot of group 0, the only group left with a file, is filled.
         for (int i = 0; i < kSlotsPerGroup; ++i) writeContact(t.folder(), 0, i, full);
       },
       std::nullopt},
  };
  for (const Case &c : cases) {
    for (const QString &name : QDir(folder()).entryList({"Group*"}, QDir::Files))
      if (name != "Groupnames.dat") QFile::remove(folder() + name);
    putGroup(2, {{3, carl}});
    putNotes(2, 3, carlsNotes);
    c.meanwhile(*this);
    const std::optional<SavePlace> place = placeForSave(folder(), 2, 3, carl, carlsNotes);
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.what;
    if (!place) continue;
    EXPECT_EQ(place->why, c.place->why) << c.what;
    EXPECT_EQ(place->group, c.place->group) << c.what;
    EXPECT_EQ(place->slot, c.place->slot) << c.what;
  }
}

// Notes written with mode 0644 lack the group's write right; the second user must still read them
// for the editor, and the owner's selectDataSet must set them to 0664.
TEST_F(CommonTwoCopies, NotesCopiedInWithoutTheGroupsRightsAreShownAndMendedByTheirOwner) {
  putGroup(0, {{0, contact("Ann")}});
  shareGroupFile(0);
  // Copied in by the first administrator: 0644, as a plain copy leaves it.
  const QString copied = notesFilePath(folder(), 0, 0);
  {
    QFile f(copied);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("copied notes");
  }
  ::chmod(QFile::encodeName(copied).constData(), 0644);

  const ChildEnd other = asSecondAdministrator([&] {
    // Read for the editor without needing the write right; nothing ends.
    return openNotesForEditing(copied) == "copied notes" ? 0 : 1;
  });
  EXPECT_EQ(other.exitCode, 0);

  // The owner's program mends the modes of the set when it opens it.
  Session owner = sessionOn(dir.path() + "/");
  owner.folders.common = folder();
  owner.settings.DataLocation = 1;
  owner.selectDataSet();
  // Only the permission bits are compared.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(copied).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
}

// Notes of mode 0600, written by this root process, are unreadable to the second user, for whom
// they match the empty notes shown and the save stays at group 0 slot 0. Root can read them, so
// for root the same empty fingerprint is a change and the save is ChangedElsewhere.
TEST_F(CommonTwoCopies, NotesTheUserMayNotReadAreTheEmptyNotesShownAndTheSaveStaysInItsSlot) {
  putGroup(0, {{0, contact("Ann")}});
  shareGroupFile(0);
  // Another member's notes, private to their owner: the editor shows none.
  const QString path = notesFilePath(folder(), 0, 0);
  putNotes(0, 0, "not for the others");
  ::chmod(QFile::encodeName(path).constData(), 0600);
  // The fingerprint of empty notes, which is what the editor showed.
  const NotesFingerprint shown = fingerprintOf(QByteArray());

  const ChildEnd other = asSecondAdministrator([&] {
    if (!notesFileUnchanged(path, shown)) return 1;
    const std::optional<SavePlace> place = placeForSave(folder(), 0, 0, contact("Ann"), shown);
    if (!place) return 2;
    return place->why == SavePlace::Why::AsLoaded && place->group == 0 && place->slot == 0 ? 0 : 3;
  });
  EXPECT_EQ(other.exitCode, 0) << "1: taken as changed; 2: no place; 3: saved elsewhere";

  // Whoever can read them sees notes where none were shown: a change.
  EXPECT_FALSE(notesFileUnchanged(path, shown));
  const std::optional<SavePlace> place = placeForSave(folder(), 0, 0, contact("Ann"), shown);
  ASSERT_TRUE(place.has_value());
  EXPECT_EQ(place->why, SavePlace::Why::ChangedElsewhere);
}
