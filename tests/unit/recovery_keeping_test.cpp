// Keeping contacts before they go, pruning what is kept, and putting them
// back: into their own row when it is as the step left it, else into the
// next empty row of the group, else not at all.

#include "../support/child_process.h"
#include "../support/second_user.h"
#include "bulk/global_change.h"
#include "groups/whole_group.h"
#include "mainwindow/contact_moves.h"
#include "platform/desktop/user_info.h"
#include "recovery/data_subfolder.h"
#include "recovery/editor_losses.h"
#include "recovery/keeping.h"
#include "recovery/kept_rows.h"
#include "recovery/restoring.h"
#include "recovery/undo_list.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/group_files.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace recovery;

namespace {

// A blank record with a main name and number, plus an extra entry 3 named Office. Comparisons then
// cover more than the main entry, and the editor-loss cases below use entry 3 as the one cut.
ContactRecord contactNamed(const QString &name, const QString &number = QStringLiteral("555 0101")) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  r.main.number = ansi::padded(number);
  r.extra[3].name = ansi::padded(QStringLiteral("Office"));
  return r;
}

// Appends numbered CRLF lines until the size reaches `bytes`. It can overshoot by up to one line.
// The output is always the same for the same size, so two calls can be compared, as the kill tests
// do.
QByteArray notesOfSize(int bytes) {
  QByteArray notes;
  for (int i = 0; notes.size() < bytes; ++i) notes += "line " + QByteArray::number(i) + "\r\n";
  return notes;
}

// Each test gets its own temporary data set. Groups 0 and 1 are files of kSlotsPerGroup blank
// records, and the names file holds kGroupCount blank name records, all written by atomic replace.
class Keeping : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }

  void SetUp() override {
    forgetSteps();
    for (int g : {0, 1}) {
      QByteArray blank;
      for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
      replaceFileAtomically(groupFilePath(folder(), g), blank);
    }
    GroupNameRecord name = blankGroupNameRecord();
    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) names += name.encode();
    replaceFileAtomically(groupNamesPath(folder()), names);
  }
  // With nullopt, no notes file is written, and any notes file already there is left as it was.
  void put(int group, int slot, const ContactRecord &record, std::optional<QByteArray> notes) {
    writeContact(folder(), group, slot, record);
    if (notes) replaceFileAtomically(notesFilePath(folder(), group, slot), *notes);
  }
  // Empty when the row has no notes file, which is how the tests tell a row without notes.
  std::optional<QByteArray> notesAt(int group, int slot) const {
    return readDataFileIfPresent(notesFilePath(folder(), group, slot));
  }
  // The shown name is empty for a blank row, which is how tests tell a row is free.
  QString nameAt(int group, int slot) const { return shownContactName(readContact(folder(), group, slot)); }
  void nameGroup(int group, const QString &name) {
    GroupNameRecord r = blankGroupNameRecord();
    r.name = ansi::padded(name);
    writeGroupName(folder(), group, r);
  }
  // The view of a row as shown. Delete and move take it as what the user saw when asking for the
  // step.
  SlotView shownAt(int group, int slot) const { return slotViewOf(readContact(folder(), group, slot)); }
};

// A trashed contact must keep its record, its 100000-byte notes, its group's name record, and its
// group and row. Undo must put them all back in that row.
TEST_F(Keeping, ATrashDeleteKeepsRecordNotesGroupAndPlaceAndUndoPutsThemBack) {
  nameGroup(1, "Family");
  const QByteArray notes = notesOfSize(100000);
  put(1, 7, contactNamed("Ada"), notes);
  // Row 7 of group 1 must end blank and without a notes file.
  ASSERT_EQ(deleteShownContact(folder(), {1, 7}, shownAt(1, 7)), ShownStep::Done);
  EXPECT_TRUE(nameAt(1, 7).isEmpty());
  EXPECT_FALSE(notesAt(1, 7));

  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].why, KeptWhy::Trash);
  ASSERT_EQ(kept[0].contacts.size(), 1u);
  const KeptContact &c = kept[0].contacts[0];
  EXPECT_EQ(c.group, 1);
  EXPECT_EQ(c.slot, 7);
  EXPECT_EQ(ContactRecord::decode(c.record), contactNamed("Ada"));
  EXPECT_EQ(ansi::trimRight(GroupNameRecord::decode(c.groupName).name), "Family");
  // The step's time is within five seconds of now, in UTC.
  EXPECT_LE(qAbs(kept[0].when.secsTo(QDateTime::currentDateTimeUtc())), 5);

  // takeLastStep gives the id of the newest step. restoreKept then takes that id.
  const std::optional<QString> step = takeLastStep(folder());
  ASSERT_TRUE(step);
  const auto restored = restoreKept(folder(), *step);
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_TRUE(allInPlace(restored));
  EXPECT_EQ(readContact(folder(), 1, 7), contactNamed("Ada"));
  EXPECT_EQ(notesAt(1, 7), notes);
  EXPECT_TRUE(listKept(folder()).empty()) << "a restored contact is kept no more";
}

// The last argument is false for the first call and true for the second, so both forms are
// covered. Neither of them keeps anything or leaves a step to undo.
TEST_F(Keeping, AMoveOrCopyIsNotADeleteAndKeepsNothing) {
  put(0, 1, contactNamed("Ada"), QByteArray("n"));
  ASSERT_EQ(moveShownContact(folder(), {0, 1}, {1, 2}, shownAt(0, 1), false), ShownStep::Done);
  ASSERT_EQ(moveShownContact(folder(), {1, 2}, {1, 3}, shownAt(1, 2), true), ShownStep::Done);
  EXPECT_TRUE(listKept(folder()).empty());
  EXPECT_FALSE(takeLastStep(folder()));
}

// Rows are searched after the contact's own row and wrap around. Starting from row 29, the last,
// the search tries row 0 (taken by Cy) and then row 1, which is free.
TEST_F(Keeping, RestoreGoesToTheNextEmptyRowWhenItsOwnIsTakenAndStaysKeptWhenTheGroupIsFull) {
  put(0, 29, contactNamed("Ada"), QByteArray("ada's notes"));
  ASSERT_EQ(deleteShownContact(folder(), {0, 29}, shownAt(0, 29)), ShownStep::Done);
  const QString step = *takeLastStep(folder());
  put(0, 29, contactNamed("Bob"), QByteArray("bob's"));
  put(0, 0, contactNamed("Cy"), std::nullopt);
  // A stale notes file under the next empty row is replaced, never shown with Ada.
  replaceFileAtomically(notesFilePath(folder(), 0, 1), "stale");

  auto restored = restoreKept(folder(), step);
  ASSERT_EQ(restored.size(), 1u);
  ASSERT_TRUE(restored[0].toSlot);
  // toSlot is counted from 0, but the message counts from 1, so slot 1 is reported as "row 2".
  EXPECT_EQ(*restored[0].toSlot, 1) << "after row 29 comes row 0 (taken), then row 1";
  EXPECT_EQ(nameAt(0, 1), "Ada");
  EXPECT_EQ(notesAt(0, 1), QByteArray("ada's notes"));
  EXPECT_EQ(nameAt(0, 29), "Bob") << "the contact that took the row stays";
  EXPECT_EQ(notesAt(0, 29), QByteArray("bob's"));
  EXPECT_FALSE(allInPlace(restored));
  EXPECT_TRUE(restoredText(folder(), restored).contains("went to row 2"))
      << restoredText(folder(), restored).toStdString();

  // Now a full group: the contact stays kept and the user is told.
  put(0, 5, contactNamed("Dee"), std::nullopt);
  ASSERT_EQ(deleteShownContact(folder(), {0, 5}, shownAt(0, 5)), ShownStep::Done);
  const QString second = *takeLastStep(folder());
  for (int s = 0; s < kSlotsPerGroup; ++s)
    if (nameAt(0, s).isEmpty()) put(0, s, contactNamed(QStringLiteral("Filler %1").arg(s)), std::nullopt);
  restored = restoreKept(folder(), second);
  ASSERT_EQ(restored.size(), 1u);
  // With no free row, toSlot stays empty, and the step is still listed.
  EXPECT_FALSE(restored[0].toSlot);
  EXPECT_TRUE(restoredText(folder(), restored).contains("has no empty row"));
  ASSERT_EQ(listKept(folder()).size(), 1u) << "a contact without room stays kept";
}

// Clearing a group keeps all its filled rows as one step and removes the group file entirely.
TEST_F(Keeping, AClearedGroupIsKeptAsOneStepAndComesBackWithItsName) {
  nameGroup(1, "Work");
  put(1, 0, contactNamed("Ada"), QByteArray("a"));
  put(1, 12, contactNamed("Bob"), std::nullopt);
  put(0, 12, contactNamed("Other group"), QByteArray("o"));
  clearGroup(folder(), 1);
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 1)));

  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].why, KeptWhy::GroupCleared);
  // Only rows 0 and 12 were filled, so the step holds two contacts. Row 12 of group 0 is not part
  // of it.
  EXPECT_EQ(kept[0].contacts.size(), 2u) << "empty rows are not kept";

  // Restoring one contact alone, then the rest of the step.
  const std::vector<KeptRow> rows = keptRows(kept);
  const auto bob = std::find_if(rows.begin(), rows.end(), [](const KeptRow &r) { return r.name == "Bob"; });
  ASSERT_NE(bob, rows.end());
  // Passing a list of numbers restores only those contacts. The rest stay in the same step.
  EXPECT_EQ(restoreKept(folder(), bob->id, {bob->number}).size(), 1u);
  EXPECT_EQ(nameAt(1, 12), "Bob");
  // The group's name record was cleared with the group. Restoring into it brings back "Work".
  EXPECT_EQ(ansi::trimRight(readGroupName(folder(), 1).name), "Work") << "a group left without a name takes it back";
  ASSERT_EQ(listKept(folder()).size(), 1u);
  EXPECT_EQ(listKept(folder())[0].contacts.size(), 1u);

  // With no list, what is left of the step is restored, so only Ada comes back here.
  EXPECT_EQ(restoreKept(folder(), bob->id).size(), 1u);
  EXPECT_EQ(nameAt(1, 0), "Ada");
  EXPECT_EQ(notesAt(1, 0), QByteArray("a"));
  EXPECT_FALSE(notesAt(1, 12)) << "a contact without notes gets none";
  EXPECT_TRUE(listKept(folder()).empty());
  // Once a step is restored, a further restore of the same id returns nothing.
  EXPECT_TRUE(restoreKept(folder(), bob->id).empty()) << "a step restored already holds nothing";
}

// The rule matches "555-0101" and "(555) 0101" but not "999", so two contacts change to 777 and
// only those two are kept.
TEST_F(Keeping, AGlobalChangeIsUndoneInPlaceUnlessTheContactChangedSince) {
  put(0, 3, contactNamed("Ada", "555-0101"), QByteArray("ada"));
  put(1, 4, contactNamed("Bob", "(555) 0101"), std::nullopt);
  put(1, 5, contactNamed("Cy", "999"), std::nullopt);
  const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("5550101", "777"));
  ASSERT_TRUE(outcome.completed());
  ASSERT_EQ(outcome.count, 2);
  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].why, KeptWhy::GlobalChange);
  EXPECT_EQ(kept[0].contacts.size(), 2u) << "only the contacts that changed";

  // Bob is edited after the change, and so are Ada's notes: neither is
  // undone, the edits stay, the old versions stay kept, and the user is told.
  ContactRecord edited = readContact(folder(), 1, 4);
  // Bob's record is written again after the change, and Ada's notes are rewritten. This sets up
  // the case where both have changed since the step.
  edited.main.email = ansi::padded("bob@example.org");
  writeContact(folder(), 1, 4, edited);
  const ContactRecord adaChanged = readContact(folder(), 0, 3);
  replaceFileAtomically(notesFilePath(folder(), 0, 3), "ada, called since");

  const QString id = *takeLastStep(folder());
  auto restored = restoreKept(folder(), id);
  // Both contacts come back in the result, each marked changedSince and with no toSlot. The files
  // below show nothing was written.
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_FALSE(allInPlace(restored));
  for (const RestoredContact &r : restored) {
    EXPECT_TRUE(r.changedSince) << r.name.toStdString();
    EXPECT_FALSE(r.toSlot.has_value()) << r.name.toStdString();
  }
  EXPECT_EQ(readContact(folder(), 0, 3), adaChanged);
  EXPECT_EQ(notesAt(0, 3), QByteArray("ada, called since"));
  EXPECT_EQ(readContact(folder(), 1, 4), edited);
  // Bob's old version was not placed in the next row either.
  EXPECT_EQ(shownAt(1, 6).caption, "") << "no second Bob";
  EXPECT_EQ(readContact(folder(), 1, 5), contactNamed("Cy", "999"));
  const QString told = restoredText(folder(), restored);
  // The message names each contact that was not undone, in quotes.
  EXPECT_TRUE(told.contains("\"Ada\" was not undone") && told.contains("\"Bob\" was not undone")) << told.toStdString();
  ASSERT_EQ(listKept(folder()).size(), 1u);
  EXPECT_EQ(listKept(folder())[0].contacts.size(), 2u);

  // Notes written again since, even with the same words, are a later change.
  replaceFileAtomically(notesFilePath(folder(), 0, 3), "ada, called since");
  EXPECT_TRUE(restoreKept(folder(), id)[0].changedSince);

  // Untouched since, a contact is undone in place, its notes left as they are.
  ASSERT_TRUE(runGlobalChange(folder(), ChangeRule::number("777", "888")).completed());
  restored = restoreKept(folder(), *takeLastStep(folder()));
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_TRUE(allInPlace(restored));
  EXPECT_EQ(readContact(folder(), 0, 3), adaChanged);
  EXPECT_EQ(notesAt(0, 3), QByteArray("ada, called since"));
  EXPECT_EQ(readContact(folder(), 1, 4), edited);
}

// Steps come off newest first, and only from the data set asked. The folder "other/" has none.
TEST_F(Keeping, TheUndoListIsNewestFirstAndPerDataSet) {
  put(0, 0, contactNamed("Ada"), std::nullopt);
  put(0, 1, contactNamed("Bob"), std::nullopt);
  ASSERT_EQ(deleteShownContact(folder(), {0, 0}, shownAt(0, 0)), ShownStep::Done);
  ASSERT_EQ(deleteShownContact(folder(), {0, 1}, shownAt(0, 1)), ShownStep::Done);
  EXPECT_FALSE(takeLastStep(folder() + "other/"));
  EXPECT_EQ(restoreKept(folder(), *takeLastStep(folder()))[0].name, "Bob");
  EXPECT_EQ(restoreKept(folder(), *takeLastStep(folder()))[0].name, "Ada");
  EXPECT_FALSE(takeLastStep(folder()));
}

// Three steps of 30 contacts each. Pruning is given an explicit "now", so the tests can move time
// forward by days.
TEST_F(Keeping, PruningLetsGoOfOldStepsAndTheOldestBeyondTheLimit) {
  for (int s = 0; s < kSlotsPerGroup; ++s) put(0, s, contactNamed(QStringLiteral("C%1").arg(s)), std::nullopt);
  std::vector<SlotToKeep> group;
  for (int s = 0; s < kSlotsPerGroup; ++s) group.push_back({0, s, std::nullopt});
  std::vector<QString> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(*keepContacts(folder(), KeptWhy::GroupCleared, group));
  ASSERT_EQ(listKept(folder()).size(), 3u);

  const QDateTime now = QDateTime::currentDateTimeUtc();
  // kKeptDays − 1 days on, no step is old enough to go.
  pruneKept(folder(), now.addDays(kKeptDays - 1));
  EXPECT_EQ(listKept(folder()).size(), 3u) << "29 days on, all stay";
  // kKeptDays days and a minute on, every step goes except the id passed as the third argument.
  pruneKept(folder(), now.addDays(kKeptDays).addSecs(60), ids[2]);
  ASSERT_EQ(listKept(folder()).size(), 1u) << "30 days on, all but the spared one go";
  EXPECT_EQ(listKept(folder())[0].id, ids[2]);

  // 2,000 contacts: 67 steps of 30 hold 2,010; the oldest goes first.
  for (int i = 0; i < 66; ++i) ids.push_back(*keepContacts(folder(), KeptWhy::GroupCleared, group));
  pruneKept(folder(), QDateTime::currentDateTimeUtc());
  const std::vector<KeptAction> left = listKept(folder());
  int contacts = 0;
  for (const KeptAction &a : left) contacts += int(a.contacts.size());
  EXPECT_EQ(contacts, 66 * 30);
  EXPECT_FALSE(std::any_of(left.begin(), left.end(), [&](const KeptAction &a) { return a.id == ids[2]; }))
      << "the oldest step went";
  // The list is newest first, so its front is the step made last.
  EXPECT_EQ(left.front().id, ids.back()) << "the newest stays";
}

TEST_F(Keeping, AStepCutShortHoldsNothingAndIsClearedAwayADayLater) {
  put(0, 0, contactNamed("Ada"), QByteArray("notes"));
  const QString id = *keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}});
  // Without its "kept" index the step is not listed, though its folder stays.
  ASSERT_TRUE(QFile::remove(deletedFolder(folder()) + id + "/kept"));
  EXPECT_TRUE(listKept(folder()).empty());
  pruneKept(folder(), QDateTime::currentDateTimeUtc());
  // At once it is only hidden. Pruning removes such a folder only when it is old, as the run two
  // days later does.
  EXPECT_TRUE(QDir(deletedFolder(folder()) + id).exists()) << "it may be another copy's step being written";
  pruneKept(folder(), QDateTime::currentDateTimeUtc().addDays(2));
  EXPECT_FALSE(QDir(deletedFolder(folder()) + id).exists());
}

TEST_F(Keeping, DeletedTakesTheModesOfItsDataSetAndRefusesALinkInItsPlace) {
  put(0, 0, contactNamed("Ada"), QByteArray("notes"));
  ASSERT_TRUE(keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}}));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(deletedFolder(folder())).constData(), &st), 0);
  // The data set here is a fresh temporary folder, 0700, and Deleted/ takes that mode.
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "a private data set's folder is its user's alone";

  QTemporaryDir other;
  QDir(other.path()).mkdir("target");
  const QString second = other.path() + "/set/";
  QDir().mkpath(second);
  // In a second data set, Deleted is a link to an empty folder outside it. Keeping there must fail
  // with ELOOP and write nothing into the target.
  ASSERT_TRUE(QFile::link(other.path() + "/target", second + "Deleted"));
  writeContact(second, 0, 0, contactNamed("Bob"));
  try {
    keepContacts(second, KeptWhy::Trash, {{0, 0, std::nullopt}});
    FAIL() << "a link where Deleted/ should be was followed";
  } catch (const DataFileError &e) {
    EXPECT_EQ(e.error, ELOOP);
  }
  EXPECT_TRUE(QDir(other.path() + "/target").isEmpty());
}

TEST_F(Keeping, ASharedDataSetKeepsGroupWritableFolders) {
  // 02770 on the data set makes it shared. Deleted/ and each step folder must then have the same
  // mode, setgid included, and the index must be 0660.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 02770), 0);
  put(0, 0, contactNamed("Ada"), QByteArray("notes"));
  const QString id = *keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}});
  for (const QString &path : {deletedFolder(folder()), deletedFolder(folder()) + id}) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02770u) << path.toStdString();
  }
  struct stat index {};
  ASSERT_EQ(::stat(QFile::encodeName(deletedFolder(folder()) + id + "/kept").constData(), &index), 0);
  EXPECT_EQ(index.st_mode & 0777, 0660u);
}

// A kill -9 at every point of a delete with keeping, and of its restore:
// the contact is whole in its row, or whole among the kept, never neither.
TEST_F(Keeping, AKillAtAnyStepOfADeleteOrARestoreLeavesTheContactWholeSomewhere) {
  // Ada sits in row 4 of group 0 with 300000 bytes of notes. After any kill she must be found
  // either whole in that row or whole among the kept steps, meaning both her record and her notes.
  const ContactRecord ada = contactNamed("Ada");
  const QByteArray notes = notesOfSize(300000);
  auto wholeInRow = [&] { return readContact(folder(), 0, 4) == ada && notesAt(0, 4) == notes; };
  auto wholeKept = [&] {
    for (const KeptAction &a : listKept(folder()))
      for (const KeptContact &c : a.contacts)
        if (ContactRecord::decode(c.record) == ada &&
            readDataFileIfPresent(keptNotesPath(folder(), a.id, c.number)) == notes)
          return true;
    return false;
  };
  // Each run starts from the same state: nothing kept, and Ada with her notes in row 4.
  auto reset = [&] {
    QDir(deletedFolder(folder())).removeRecursively();
    put(0, 4, ada, notes);
  };

  reset();
  int steps = 0;
  // A first, unkilled run counts how many times the step callback fires, at least six. The loop
  // then kills the child at each of those points.
  ASSERT_EQ(deleteShownContact(folder(), {0, 4}, shownAt(0, 4), [&] { ++steps; }), ShownStep::Done);
  ASSERT_GE(steps, 6);
  // With killAt equal to steps, the callback never reaches that count, so the child runs to its
  // end. That is why killed must be false exactly there.
  for (int killAt = 0; killAt <= steps; ++killAt) {
    SCOPED_TRACE(killAt);
    reset();
    const ChildEnd end = runInChild([&] {
      int seen = 0;
      deleteShownContact(folder(), {0, 4}, shownAt(0, 4), [&] {
        if (seen++ == killAt) killSelfNow();
      });
      return 0;
    });
    EXPECT_EQ(end.killed, killAt < steps);
    EXPECT_TRUE(wholeInRow() || wholeKept());
    // The record in row 4 is either Ada or blank, never some mix of the two.
    EXPECT_TRUE(readContact(folder(), 0, 4) == ada || isEmptySlot(readContact(folder(), 0, 4)))
        << "the record is never torn";
  }

  // The restore, killed at each of its steps.
  reset();
  ASSERT_EQ(deleteShownContact(folder(), {0, 4}, shownAt(0, 4)), ShownStep::Done);
  const QString id = listKept(folder())[0].id;
  const QString kept = deletedFolder(folder());
  const QString saved = dir.path() + "/saved-deleted";
  // The step made by the delete is moved aside, and each restore run starts from a cp -a copy of
  // it. A restore takes contacts out of the step, so it must begin from the same kept state every
  // time.
  QDir().rename(kept, saved);
  int restoreSteps = 0;
  QDir().mkpath(kept);
  ASSERT_EQ(std::system(qPrintable(QStringLiteral("cp -a '%1/.' '%2'").arg(saved, kept))), 0);
  // An unkilled restore on a copy counts its steps, at least three.
  restoreKept(folder(), id, {}, [&] { ++restoreSteps; });
  ASSERT_GE(restoreSteps, 3);
  for (int killAt = 0; killAt <= restoreSteps; ++killAt) {
    SCOPED_TRACE(killAt);
    // Row 4 is made empty and without notes again, so each restore run has the same place to go
    // to.
    writeContact(folder(), 0, 4, blankContactRecord());
    deleteDataFile(notesFilePath(folder(), 0, 4));
    QDir(kept).removeRecursively();
    QDir().mkpath(kept);
    ASSERT_EQ(std::system(qPrintable(QStringLiteral("cp -a '%1/.' '%2'").arg(saved, kept))), 0);
    const ChildEnd end = runInChild([&] {
      int seen = 0;
      restoreKept(folder(), id, {}, [&] {
        if (seen++ == killAt) killSelfNow();
      });
      return 0;
    });
    EXPECT_EQ(end.killed, killAt < restoreSteps);
    EXPECT_TRUE(wholeInRow() || wholeKept());
  }
}

// Deleted is a plain file here, so no step folder can be made. The delete must throw with ENOTDIR
// before touching the row.
TEST_F(Keeping, AFailedKeepStopsTheDeleteAndLeavesTheContactInItsRow) {
  put(0, 0, contactNamed("Ada"), QByteArray("notes"));
  // A file where the folder should be: nothing can be kept there.
  replaceFileAtomically(folder() + "Deleted", "not a folder");
  try {
    deleteShownContact(folder(), {0, 0}, shownAt(0, 0));
    FAIL() << "the delete went on without keeping";
  } catch (const DataFileError &e) {
    EXPECT_EQ(e.error, ENOTDIR);
  }
  EXPECT_EQ(nameAt(0, 0), "Ada");
  EXPECT_EQ(notesAt(0, 0), QByteArray("notes"));
  // No step is left to undo.
  EXPECT_FALSE(takeLastStep(folder()));
}

// What the editor's save would take away of the contact it loaded.
TEST(EditorLosses, TellAnEmptiedContactAndAnEntryCutOrDeletedButNotOneChangedOrMoved) {
  // Entry 3 is cleared in `cut` and then copied into row 9 in `pastedElsewhere`. Changing only its
  // number in place is a third case.
  const ContactRecord loaded = contactNamed("Ada");
  ContactRecord cut = loaded;
  cut.extra[3] = ContactEntry{};
  ContactRecord pastedElsewhere = cut;
  pastedElsewhere.extra[9] = loaded.extra[3];
  ContactRecord changedInItsRow = loaded;
  changedInItsRow.extra[3].number = ansi::padded("999");
  const ContactEntry office = loaded.extra[3];
  const ContactEntry nothing{};
  struct Case {
    const char *what;
    ContactRecord loaded, saving;
    bool nameEmptied;
    ContactEntry clipboard;
    std::optional<KeptWhy> expected;
  } cases[] = {
      {"unchanged", loaded, loaded, false, nothing, std::nullopt},
      {"name taken away", loaded, loaded, true, nothing, KeptWhy::EditorEmptied},
      {"new contact left unnamed", blankContactRecord(), loaded, true, nothing, std::nullopt},
      {"entry cut, never pasted", loaded, cut, false, office, KeptWhy::EntryCut},
      {"entry cut and pasted into another row", loaded, pastedElsewhere, false, office, std::nullopt},
      {"entry copied, nothing removed", loaded, loaded, false, office, std::nullopt},
      {"an entry dropped on the editor's Trash", loaded, cut, false, nothing, KeptWhy::EntryDeleted},
      {"an entry changed in its row", loaded, changedInItsRow, false, nothing, std::nullopt},
  };
  // With the cut entry on the clipboard and found nowhere in what is saved, the loss is EntryCut.
  // Found in another row, there is no loss. With an empty clipboard, a removed entry is
  // EntryDeleted. An emptied name counts only when the loaded contact had one, which is why the
  // new contact case expects nothing.
  for (const Case &c : cases)
    EXPECT_EQ(lossOnSave(c.loaded, c.saving, c.nameEmptied, c.clipboard), c.expected) << c.what;
}

TEST(KeptRows, SearchFindsEveryWordInNameNumberGroupOrTime) {
  // The row's time, group, name and number are the texts that can match.
  KeptRow row{"id", 0, "2026-12-13 09:15", "Family", "Ada Lovelace", "555 0101", "Deleted"};
  struct Case {
    const char *search;
    bool matches;
  } cases[] = {{"", true},           {"ada", true},        {"LOVELACE ada", true}, {"0101", true},
               {"family ada", true}, {"2026-12-13", true}, {"ada bob", false},     {"work", false}};
  // Words are split on spaces and each must match, ignoring case. "ada bob" fails on "bob", and an
  // empty search matches every row.
  for (const Case &c : cases) EXPECT_EQ(rowMatches(row, c.search), c.matches) << c.search;
}

} // namespace

namespace {

// Two administrators on the common data set: each sees what the other
// deleted, and what one restores is in the files the other's columns load.
class CommonKeeping : public Keeping {
protected:
  // The common data set is "Data/" under the temporary folder. The base fixture's own files in the
  // folder are not used by these tests.
  QString common() const { return dir.path() + "/Data/"; }
  // The common folder is prepared with Ada (with notes) in row 0 and Bob in row 1 of group 0.
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    prepareCommonFolder(dir.path(), common());
    QByteArray blank;
    for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
    replaceFileAtomically(groupFilePath(common(), 0), blank);
    writeContact(common(), 0, 0, contactNamed("Ada"));
    replaceFileAtomically(notesFilePath(common(), 0, 0), "ada's notes");
    writeContact(common(), 0, 1, contactNamed("Bob"));
    forgetSteps();
  }
};

TEST_F(CommonKeeping, EachAdministratorSeesAndRestoresWhatTheOtherDeleted) {
  ASSERT_EQ(deleteShownContact(common(), {0, 0}, slotViewOf(readContact(common(), 0, 0))), ShownStep::Done);

  // The child's exit code tells which check failed, from 10 to 13, or 0 when all passed.
  const ChildEnd second = asSecondAdministrator([&] {
    const std::vector<KeptAction> kept = listKept(common());
    if (kept.size() != 1 || kept[0].contacts.size() != 1) return 10;
    // The first one's step: restored, and let go of, by the second.
    const auto restored = restoreKept(common(), kept[0].id);
    if (restored.size() != 1 || !allInPlace(restored)) return 11;
    if (!listKept(common()).empty()) return 12;
    // And one of its own.
    if (deleteShownContact(common(), {0, 1}, slotViewOf(readContact(common(), 0, 1))) != ShownStep::Done) return 13;
    return 0;
  });
  ASSERT_EQ(second.exitCode, 0);

  EXPECT_EQ(shownContactName(readContact(common(), 0, 0)), "Ada");
  EXPECT_EQ(readDataFileIfPresent(notesFilePath(common(), 0, 0)), QByteArray("ada's notes"));
  const std::vector<KeptAction> kept = listKept(common());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ContactRecord::decode(kept[0].contacts[0].record), contactNamed("Bob"));
  // The step records who made it. That was the second user, not this process's login.
  EXPECT_NE(kept[0].user, platform::loginName()) << "the list says who deleted it";
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(deletedFolder(common()) + kept[0].id).constData(), &st), 0);
  EXPECT_EQ(st.st_gid, kAdminGroup);
  // The step folder belongs to kAdminGroup and is 02770, so the first administrator can restore
  // from it below.
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  EXPECT_EQ(restoreKept(common(), kept[0].id).size(), 1u);
  EXPECT_EQ(shownContactName(readContact(common(), 0, 1)), "Bob");
}

} // namespace

namespace {

// A link where Deleted/ or a step should be is never walked by the sweep,
// the list or a removal: what it names outside the data set stays whole.
TEST_F(Keeping, TheSweepNeverWalksALinkInPlaceOfDeletedOrOfAStep) {
  // Two folders outside the data set, each with a 4-byte file. One is named like a step id and one
  // is not, and both sizes must stay 4 throughout.
  QTemporaryDir outside;
  for (const char *name : {"20200101-000000-000-1-1", "letters"}) {
    QDir().mkpath(outside.path() + "/" + name);
    QFile f(outside.path() + "/" + name + "/letter.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("mine");
  }
  auto untouched = [&] {
    return QFile(outside.path() + "/20200101-000000-000-1-1/letter.txt").size() == 4 &&
           QFile(outside.path() + "/letters/letter.txt").size() == 4;
  };
  const QDateTime later = QDateTime::currentDateTimeUtc().addDays(40);

  // With Deleted itself a link to the outside folder, neither pruning 40 days on nor listing may
  // follow it.
  ASSERT_TRUE(QFile::link(outside.path(), folder() + "Deleted"));
  pruneKept(folder(), later);
  EXPECT_TRUE(listKept(folder()).empty());
  EXPECT_TRUE(untouched());
  ASSERT_TRUE(QFile::remove(folder() + "Deleted"));

  put(0, 0, contactNamed("Ada"), QByteArray("notes"));
  ASSERT_TRUE(keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}}));
  // A link inside Deleted/ that is named like a step and points outside.
  ASSERT_TRUE(QFile::link(outside.path() + "/letters", deletedFolder(folder()) + "20200101-000000-000-1-2"));
  pruneKept(folder(), later);
  EXPECT_TRUE(untouched());
  // Pruning removes the real step made above but leaves the link where it is.
  EXPECT_TRUE(QFileInfo(deletedFolder(folder()) + "20200101-000000-000-1-2").isSymLink()) << "not ours to judge";
  EXPECT_EQ(listKept(folder()).size(), 0u) << "the old step went, the link is no step";
  // A direct removal of that name must not empty the folder the link points to.
  removeKept(folder(), "20200101-000000-000-1-2");
  EXPECT_TRUE(untouched());
}

} // namespace

namespace {

// What the start does before any sweep: a link, a file or another user's
// folder where Deleted/ should be is renamed out of the way and told.
TEST_F(Keeping, AStrangeDeletedIsSetAsideAndToldAndTheProgramsOwnIsLeftAlone) {
  QTemporaryDir outside;
  struct Case {
    const char *what;
    // Each case plants one wrong thing at Deleted and gives the reason text the message must hold.
    std::function<bool()> plant;
    const char *told;
  } cases[] = {
      {"a link", [&] { return QFile::link(outside.path(), folder() + "Deleted"); }, "it is a symbolic link"},
      {"a file", [&] { return QFile(folder() + "Deleted").open(QIODevice::WriteOnly); }, "it is not a folder"},
      {"another user's folder",
       [&] {
         return QDir().mkdir(folder() + "Deleted") &&
                ::chown(QFile::encodeName(folder() + "Deleted").constData(), kSecondUser, kAdminGroup) == 0;
       },
       "it belongs to another user"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The case is skipped, not failed, without root, since chown to another user needs root.
    if (std::string(c.what) == "another user's folder" && ::geteuid() != 0) continue; // chown needs root
    ASSERT_TRUE(c.plant());
    // One message comes back for Deleted. It names the full path with its slash, the reason, and
    // the name it was moved to.
    const QStringList told = setAsideStrangeFolders(folder(), {"Deleted", "Snapshots"});
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(folder() + "Deleted/")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(c.told)) << told[0].toStdString();
    // System entries are listed too, so a moved link or file shows in the match.
    const QStringList aside = QDir(folder()).entryList({"Deleted.set-aside-*"}, QDir::AllEntries | QDir::System);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(told[0].contains(aside[0]));
    put(0, 0, contactNamed("Ada"), QByteArray("notes"));
    // With the strange one moved away, keeping makes a new Deleted/ of its own, and a second check
    // finds nothing to move.
    EXPECT_TRUE(keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}})) << "a new Deleted/ is made";
    EXPECT_TRUE(setAsideStrangeFolders(folder(), {"Deleted", "Snapshots"}).isEmpty());
    QDir(folder() + "Deleted").removeRecursively();
    const QString asidePath = folder() + aside[0];
    // A moved folder is removed recursively. A moved link or file is only unlinked, so the link's
    // target stays whole.
    if (QFileInfo(asidePath).isDir() && !QFileInfo(asidePath).isSymLink()) QDir(asidePath).removeRecursively();
    else QFile::remove(asidePath);
  }
  // Nothing was ever written through the link.
  EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

} // namespace

namespace {

// A step as earlier versions kept it: whole records in the index, and an id
// without the number of contacts.
TEST_F(Keeping, AStepKeptByAnEarlierVersionIsListedRestoredAndPruned) {
  nameGroup(1, "Family");
  // The step folder is made by hand under this id, with an index built below.
  const QString id = QStringLiteral("20261201-101500-000-4242-1");
  const QString step = deletedFolder(folder()) + id + "/";
  ASSERT_TRUE(QDir().mkpath(step));
  QByteArray index;
  {
    QDataStream out(&index, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // The index is written with QDataStream at Qt_6_0. It holds two header words, the reason, a
    // time a minute ago in ms, the count 2, and the user "ann".
    out << quint32(0x544C4B31) << quint32(1) << qint32(KeptWhy::Trash)
        << qint64(QDateTime::currentDateTimeUtc().addSecs(-60).toMSecsSinceEpoch()) << qint32(2) << QString("ann");
    // Each contact is written as its number, group, row, the group's name record, its record, a
    // blank record, and a bool. The bool is true only for contact 0, whose 0.notes file is written
    // below.
    out << qint32(0) << qint32(1) << qint32(7) << readGroupName(folder(), 1).encode() << contactNamed("Ada").encode()
        << blankContactRecord().encode() << true;
    out << qint32(1) << qint32(1) << qint32(8) << readGroupName(folder(), 1).encode() << contactNamed("Bob").encode()
        << blankContactRecord().encode() << false;
  }
  replaceFileAtomically(step + "0.notes", "ada's notes");
  replaceFileAtomically(step + "kept", index);

  const std::vector<KeptAction> kept = listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].user, "ann");
  ASSERT_EQ(keptRows(kept).size(), 2u);
  // The group's name is read from the name record stored in the step.
  EXPECT_EQ(keptRows(kept)[0].group, "Family");

  // Counted as it stands when a new step needs room: 2 contacts here.
  put(0, 0, contactNamed("Cy"), std::nullopt);
  // Keeping a new step alongside it leaves both listed.
  ASSERT_TRUE(keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}}));
  ASSERT_EQ(listKept(folder()).size(), 2u);

  // Both contacts go back into group 1, rows 7 and 8. Only Ada gets notes, from 0.notes.
  const auto restored = restoreKept(folder(), id);
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_TRUE(allInPlace(restored));
  EXPECT_EQ(readContact(folder(), 1, 7), contactNamed("Ada"));
  EXPECT_EQ(notesAt(1, 7), QByteArray("ada's notes"));
  EXPECT_EQ(readContact(folder(), 1, 8), contactNamed("Bob"));
  EXPECT_FALSE(notesAt(1, 8));
  EXPECT_EQ(listKept(folder()).size(), 1u);
}

// The contacts of every whole step, and the steps that are there but not
// whole (cut short by a kill).
struct DeletedNow {
  // Contacts of steps listKept shows, that is, steps with a "kept" index.
  int contacts = 0;
  // Step folders under Deleted/ that have no "kept" index.
  int cutShort = 0;
};
DeletedNow deletedNow(const QString &folder) {
  DeletedNow now;
  for (const KeptAction &a : listKept(folder)) now.contacts += int(a.contacts.size());
  for (const QString &id : QDir(deletedFolder(folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (!QFile::exists(deletedFolder(folder) + id + "/kept")) ++now.cutShort;
  return now;
}

// Deleted/ full to its limit: each new step makes room for itself first,
// at once, and a kill at any instant of a keep leaves the step whole or
// not there, with never more kept than the limit and that one step.
TEST_F(Keeping, ANewStepMakesRoomAtOnceAndAKillNeverLeavesMoreThanTheLimitAndOneStep) {
  for (int s = 0; s < kSlotsPerGroup; ++s) {
    // Group 1 rows get notes of 100 + row bytes. The size then tells each kept notes file's row,
    // which wholeNewStep checks.
    put(0, s, contactNamed(QStringLiteral("Old %1").arg(s)), std::nullopt);
    put(1, s, contactNamed(QStringLiteral("New %1").arg(s)), notesOfSize(100 + s));
  }
  std::vector<SlotToKeep> oldGroup, newGroup;
  for (int s = 0; s < kSlotsPerGroup; ++s) {
    oldGroup.push_back({0, s, std::nullopt});
    newGroup.push_back({1, s, std::nullopt});
  }
  // kKeptContacts / kSlotsPerGroup full steps fill the limit. The new step below must push the
  // oldest out.
  const int full = kKeptContacts / kSlotsPerGroup; // 66 steps of 30: 1,980 contacts
  std::vector<QString> ids;
  for (int i = 0; i < full; ++i) ids.push_back(*keepContacts(folder(), KeptWhy::GroupCleared, oldGroup));
  ASSERT_EQ(deletedNow(folder()).contacts, full * kSlotsPerGroup);

  const QString kept = deletedFolder(folder());
  const QString saved = dir.path() + "/saved-deleted";
  // cp -a keeps modes and times, so every reset gives the kill runs the same full Deleted/.
  ASSERT_EQ(std::system(qPrintable(QStringLiteral("cp -a '%1' '%2'").arg(kept, saved))), 0);
  auto reset = [&] {
    QDir(kept).removeRecursively();
    ASSERT_EQ(std::system(qPrintable(QStringLiteral("cp -a '%1' '%2'").arg(saved, kept))), 0);
  };

  // Within the same minute: the oldest step goes as the new one comes.
  int steps = 0;
  const QString id = *keepContacts(folder(), KeptWhy::GroupCleared, newGroup, [&] { ++steps; });
  // (full − 1) × 30 + 30, so the new step's 30 contacts replaced the oldest step's 30. With 66
  // steps that is 1950 + 30 = 1980.
  EXPECT_EQ(deletedNow(folder()).contacts, (full - 1) * kSlotsPerGroup + kSlotsPerGroup);
  EXPECT_FALSE(QDir(kept + ids.front()).exists()) << "the oldest step went";
  EXPECT_TRUE(QDir(kept + id).exists());
  ASSERT_GE(steps, 3);

  // Finds the step whose first contact is from group 1. It answers false if that step has fewer
  // than 30 contacts or any notes file differs in size, and nullopt if there is no such step.
  auto wholeNewStep = [&]() -> std::optional<bool> {
    for (const KeptAction &a : listKept(folder())) {
      if (a.contacts.empty() || a.contacts[0].group != 1) continue;
      if (a.contacts.size() != std::size_t(kSlotsPerGroup)) return false;
      for (const KeptContact &c : a.contacts)
        if (readKeptNotes(folder(), a.id, c.number) != notesOfSize(100 + c.slot)) return false;
      return true;
    }
    return std::nullopt; // not there
  };
  // As in the delete test, killAt equal to steps is the run that is not killed.
  for (int killAt = 0; killAt <= steps; ++killAt) {
    SCOPED_TRACE(killAt);
    reset();
    const ChildEnd end = runInChild([&] {
      int seen = 0;
      keepContacts(folder(), KeptWhy::GroupCleared, newGroup, [&] {
        if (seen++ == killAt) killSelfNow();
      });
      return 0;
    });
    EXPECT_EQ(end.killed, killAt < steps);
    const DeletedNow now = deletedNow(folder());
    EXPECT_LE(now.contacts, kKeptContacts) << "whole steps, the new one among them";
    EXPECT_LE(now.cutShort, 1);
    // Even counting a cut-short step as a full 30 contacts, the total stays at most the limit plus
    // one step. For 66 steps that means 1980 + 30 ≤ kKeptContacts + 30.
    EXPECT_LE(now.contacts + now.cutShort * kSlotsPerGroup, kKeptContacts + kSlotsPerGroup);
    const std::optional<bool> whole = wholeNewStep();
    EXPECT_TRUE(!whole || *whole) << "the new step is whole or not there";
    // A run that finished must have left the new step there.
    if (!end.killed) EXPECT_TRUE(whole.has_value());
  }
  // A cut-short step is cleared away by the next keep, which holds the lock.
  reset();
  runInChild([&] {
    int seen = 0;
    keepContacts(folder(), KeptWhy::GroupCleared, newGroup, [&] {
      // A kill at the third callback leaves one step folder without its index.
      if (seen++ == 2) killSelfNow();
    });
    return 0;
  });
  ASSERT_EQ(deletedNow(folder()).cutShort, 1);
  // The next keep removes that leftover at once, not a day later as pruning does, and stays within
  // the limit.
  ASSERT_TRUE(keepContacts(folder(), KeptWhy::Trash, {{0, 0, std::nullopt}}));
  EXPECT_EQ(deletedNow(folder()).cutShort, 0);
  EXPECT_LE(deletedNow(folder()).contacts, kKeptContacts);
}

} // namespace
