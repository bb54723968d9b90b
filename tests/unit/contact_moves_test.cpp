// Moving, copying and deleting a contact under a kill at any instant: the
// contact stays whole in the source or the target, never with torn notes,
// and never beside another contact's left-over card lines.

#include "../support/child_process.h"
#include "mainwindow/contact_moves.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/slot_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// Source and target lie in different groups, so a move touches two group files.
const SlotAddress kSource{1, 4};
const SlotAddress kTarget{2, 9};

ContactRecord sampleContact() {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded("Ada Lovelace");
  r.main.number = ansi::padded("555 0101");
  r.extra[2].name = ansi::padded("Office");
  return r;
}

// At least 4 MiB of notes (4 << 20 bytes), far beyond the 64 KiB file size limit used in the
// full-disk test, so writing them takes long enough to be cut.
QByteArray largeNotes() {
  QByteArray notes;
  for (int i = 0; notes.size() < (4 << 20); ++i) notes += "line " + QByteArray::number(i) + "\r\n";
  return notes;
}

// Each test starts from prepare(). Its checks compare slots against the fixed contact, notes and
// left-overs held by the fixture.
class ContactMoves : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  const ContactRecord contact = sampleContact();
  const QByteArray notes = largeNotes();
  const QByteArray leftOvers = "BEGIN:VCARD\r\nVERSION:4.0\r\nORG:Analytical Engines\r\nEND:VCARD\r\n";

  // Removes every file first, then writes blank records into every slot of both groups before
  // placing the contact and its two side files. Each kill point therefore starts from the same
  // disk.
  void prepare() {
    for (const QString &name : QDir(folder()).entryList(QDir::Files)) QFile::remove(folder() + name);
    for (int g : {kSource.group, kTarget.group}) {
      DataFile f = openDataFile(groupFilePath(folder(), g));
      // Slot s starts at byte s * ContactRecord::kSize of the group file.
      for (int s = 0; s < kSlotsPerGroup; ++s) f.write(qint64(s) * ContactRecord::kSize, blankContactRecord().encode());
    }
    writeContact(folder(), kSource.group, kSource.slot, contact);
    replaceFileAtomically(notesFilePath(folder(), kSource.group, kSource.slot), notes);
    replaceFileAtomically(leftOversFilePath(folder(), kSource.group, kSource.slot), leftOvers);
  }
  std::optional<QByteArray> leftOversAt(SlotAddress a) const {
    return readDataFileIfPresent(leftOversFilePath(folder(), a.group, a.slot));
  }
  std::optional<QByteArray> notesAt(SlotAddress a) const {
    return readDataFileIfPresent(notesFilePath(folder(), a.group, a.slot));
  }
  // True only when the record, the notes and the left-overs all match.
  bool wholeAt(SlotAddress a) const {
    return readContact(folder(), a.group, a.slot) == contact && notesAt(a) == notes && leftOversAt(a) == leftOvers;
  }
  // Looks only at the record; side files are checked separately.
  bool emptyAt(SlotAddress a) const { return isEmptySlot(readContact(folder(), a.group, a.slot)); }

  // How many points between two steps an uninterrupted run passes.
  template <typename Run> int countSteps(Run run) {
    prepare();
    int count = 0;
    run([&] { ++count; });
    return count;
  }
};

} // namespace

TEST_F(ContactMoves, AMoveKilledBetweenAnyTwoStepsLeavesTheContactWhole) {
  auto move = [&](const BetweenSteps &between) { moveContact(folder(), kSource, kTarget, between); };
  const int steps = countSteps(move);
  // At least six pauses, so the kill loop covers several distinct steps.
  ASSERT_GE(steps, 6);
  ASSERT_TRUE(emptyAt(kSource) && wholeAt(kTarget));
  for (int killAt = 0; killAt < steps; ++killAt) {
    SCOPED_TRACE(killAt);
    prepare();
    int seen = 0;
    // The child must end killed; a normal exit would mean the kill point was never reached.
    ASSERT_TRUE(runInChild([&] {
                  move([&] {
                    // seen++ == killAt kills on call killAt + 1, so killAt 0 dies at the first
                    // pause.
                    if (seen++ == killAt) killSelfNow();
                  });
                  return 0;
                }).killed);
    EXPECT_TRUE(wholeAt(kSource) || wholeAt(kTarget));
    // A slot that shows the contact has its whole notes; a torn duplicate never exists.
    for (SlotAddress a : {kSource, kTarget}) {
      if (readContact(folder(), a.group, a.slot) == contact) EXPECT_TRUE(notesAt(a) == notes);
      else EXPECT_TRUE(emptyAt(a));
    }
    // A notes file at the target may be absent but never shorter than the source's.
    EXPECT_TRUE(!notesAt(kTarget) || notesAt(kTarget) == notes) << "the target's notes are never cut";
    EXPECT_TRUE(!leftOversAt(kTarget) || leftOversAt(kTarget) == leftOvers);
  }
}

// A copy never changes the source, so the source must be whole at every kill point, while the
// target is either empty or whole.
TEST_F(ContactMoves, ACopyKilledBetweenAnyTwoStepsKeepsTheSourceWhole) {
  auto copy = [&](const BetweenSteps &between) { copyContact(folder(), kSource, kTarget, between); };
  const int steps = countSteps(copy);
  ASSERT_TRUE(wholeAt(kSource) && wholeAt(kTarget));
  for (int killAt = 0; killAt < steps; ++killAt) {
    SCOPED_TRACE(killAt);
    prepare();
    int seen = 0;
    ASSERT_TRUE(runInChild([&] {
                  copy([&] {
                    if (seen++ == killAt) killSelfNow();
                  });
                  return 0;
                }).killed);
    EXPECT_TRUE(wholeAt(kSource));
    EXPECT_TRUE(emptyAt(kTarget) || wholeAt(kTarget));
    EXPECT_TRUE(!notesAt(kTarget) || notesAt(kTarget) == notes);
    EXPECT_TRUE(!leftOversAt(kTarget) || leftOversAt(kTarget) == leftOvers);
  }
}

// Ignoring SIGXFSZ turns a write past RLIMIT_FSIZE into a failed write instead of a killed
// process. moveContact must then throw DataFileError, which the child reports as exit code 7.
TEST_F(ContactMoves, AFullDiskDuringAMoveIsReportedAndLeavesTheSourceWhole) {
  prepare();
  const ChildEnd end = runInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 16, 1 << 16}; // the group files fit, the notes do not
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      moveContact(folder(), kSource, kTarget);
    } catch (const DataFileError &) {
      return 7;
    }
    return 0;
  });
  EXPECT_EQ(end.exitCode, 7);
  EXPECT_TRUE(wholeAt(kSource));
  EXPECT_TRUE(emptyAt(kTarget));
  // Not even a partial notes file may be left at the target.
  EXPECT_FALSE(notesAt(kTarget));
}

// For each side file kind, the source lacks it and the target holds a stale one. After the move,
// the target must not keep the stale file, and the source must hold neither side file.
TEST_F(ContactMoves, ASourceWithoutASideFileLeavesTheTargetWithoutIt) {
  for (const SideFile which : kSideFiles) {
    prepare();
    QFile::remove(sideFilePath(folder(), kSource.group, kSource.slot, which));
    replaceFileAtomically(sideFilePath(folder(), kTarget.group, kTarget.slot, which), "stale, of an old contact");
    moveContact(folder(), kSource, kTarget);
    EXPECT_EQ(readContact(folder(), kTarget.group, kTarget.slot), contact);
    EXPECT_FALSE(readSideFile(folder(), kTarget.group, kTarget.slot, which));
    EXPECT_TRUE(emptyAt(kSource));
    EXPECT_FALSE(notesAt(kSource) || leftOversAt(kSource)) << "the source keeps nothing of the contact";
  }
}

// A move with the same source and target must not clear the slot it writes into.
TEST_F(ContactMoves, AMoveOntoItsOwnSlotKeepsTheContact) {
  prepare();
  moveContact(folder(), kSource, kSource);
  EXPECT_TRUE(wholeAt(kSource));
}

// With a side file replaced by a link to a file outside the contact's own, the copy must throw
// DataFileError and leave the target's record and side files untouched.
TEST_F(ContactMoves, ASideFileThatIsALinkIsNotFollowed) {
  for (const SideFile which : kSideFiles) {
    prepare();
    const QString outside = dir.path() + "/private.txt";
    {
      QFile f(outside);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("not the contact's");
    }
    const QString source = sideFilePath(folder(), kSource.group, kSource.slot, which);
    QFile::remove(source);
    ASSERT_TRUE(QFile::link(outside, source));
    EXPECT_THROW(copyContact(folder(), kSource, kTarget), DataFileError);
    EXPECT_TRUE(emptyAt(kTarget));
    EXPECT_FALSE(notesAt(kTarget) || leftOversAt(kTarget));
    QFile::remove(outside);
  }
}

TEST_F(ContactMoves, AHugeLeftOversFileIsNotReadWhole) {
  prepare();
  const QString source = leftOversFilePath(folder(), kSource.group, kSource.slot);
  QFile f(source);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // One byte over kLargestLeftOvers, so the size alone must make the copy refuse with
  // DataFileError before any target write.
  ASSERT_TRUE(f.resize(kLargestLeftOvers + 1)); // sparse: no disk, only a length
  f.close();
  EXPECT_THROW(copyContact(folder(), kSource, kTarget), DataFileError);
  EXPECT_TRUE(emptyAt(kTarget));
}
