// The global number and address change: strip, the match rules, and whole
// passes over group files in a temporary data set.

#include "bulk/global_change.h"
#include "store/group_files.h"
#include "support/child_process.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// strip keeps digits and the characters #, comma and * in their order and drops everything else.
// For example "(1) 2-3 #4" gives "123#4", and "+44 x1" gives "441" because the plus sign is
// dropped too.
TEST(GlobalChange, StripKeepsOnlyTheDialledCharactersInTheirOrder) {
  const std::pair<const char *, const char *> cases[] = {{"(1) 2-3 #4", "123#4"}, {"", ""},        {"abc - ()", ""},
                                                         {"1,2*3", "1,2*3"},      {" 0 9 ", "09"}, {"+44 x1", "441"}};
  for (const auto &[text, stripped] : cases) EXPECT_EQ(strip(QString::fromUtf8(text)), stripped) << text;
}

// Each case builds a rule from the typed old text and tests one stored field.
TEST(GlobalChange, MatchRules) {
  struct Case {
    bool number;
    const char *typedOld;
    const char *stored;
    bool matches;
  };
  // Number rules compare strip() results for equality, so an extra leading 1 fails either way
  // round. An empty old number matches only stored text that is not blank yet strips to nothing.
  // Address rules trim only the typed side, so a stored leading blank fails. They compare both
  // sides lower-cased, which also covers non-ASCII letters such as É.
  const Case cases[] = {
      // The same digits with or without separators.
      {true, "555-123 4", "5551234", true},
      {true, "555-123 4", "(555) 123-4", true},
      {true, "555-123 4", "555 1234", true},
      {true, "12#,*", "1 2 # , *", true},
      // Equal after strip, not merely contained.
      {true, "5551234", "15551234", false},
      {true, "15551234", "5551234", false},
      // An empty old number matches every filled number without digits.
      {true, "", "ask Bob", true},
      {true, "--", "()", true},
      {true, "", "12", false},
      {true, "", "", false},
      {true, "", "   ", false},
      // Addresses: the typed one trimmed, both lower-cased.
      {false, "Ann@Example.ORG", "ann@example.org", true},
      {false, "  ann@example.org ", "ANN@EXAMPLE.ORG", true},
      {false, "ann@example.org", " ann@example.org", false},
      {false, "ann@example.org", "ann@example.org.uk", false},
      {false, "", "", false},
      {false, "", "x@y", false},
      {false, "   ", "", false},
      {false, "JOSÉ@example.org", "josé@example.org", true},
  };
  // The new text is a fixed filler because only matches() is checked here. The stored text goes
  // through ansi::padded so the rule sees a field as the file holds it.
  for (const Case &c : cases) {
    const ChangeRule rule = c.number ? ChangeRule::number(QString::fromUtf8(c.typedOld), "1")
                                     : ChangeRule::address(QString::fromUtf8(c.typedOld), "a@b");
    EXPECT_EQ(rule.matches(ansi::padded(QString::fromUtf8(c.stored))), c.matches)
        << (c.number ? "number '" : "address '") << c.typedOld << "' / '" << c.stored << "'";
  }
}

TEST(GlobalChange, TheNewTextIsStoredAsTyped) {
  // A number keeps its inner and trailing spaces and loses only the leading ones: "  (555) 01-2 "
  // is stored as "(555) 01-2 ".
  EXPECT_EQ(ChangeRule::number("1", "  (555) 01-2 ").replacement(), ansi::padded("(555) 01-2 "));
  // An address is trimmed at both ends but keeps its capitals. An empty one becomes ansi::blank().
  EXPECT_EQ(ChangeRule::address("a", "  New@Example.org  ").replacement(), ansi::padded("New@Example.org"));
  EXPECT_EQ(ChangeRule::address("a", "").replacement(), ansi::blank());
}

// The report always reads " N changes made.", with one leading space and the same wording for 1
// and 0.
TEST(GlobalChange, ReportCountsWithOneSpaceBefore) {
  ChangeOutcome o;
  o.count = 3;
  EXPECT_EQ(changeReport(o), " 3 changes made.");
  o.count = 1;
  EXPECT_EQ(changeReport(o), " 1 changes made.");
  o.count = 0;
  EXPECT_EQ(changeReport(o), " 0 changes made.");
}

// Each test works in its own temporary folder. folder() adds the trailing slash that the group
// paths are built on.
class ChangePass : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  QString path(int group) const { return groupFilePath(folder(), group); }

  static ContactEntry entry(const char *name, const char *number, const char *email) {
    // Every entry made here is kWhite, with each text field padded as stored.
    return {kWhite, ansi::padded(name), ansi::padded(number), ansi::padded(email)};
  }
  // A whole group file of 30 records, as the program writes one.
  void writeGroup(int group, const std::array<ContactRecord, kSlotsPerGroup> &records) {
    // The records are encoded back to back, so the file has the length of kSlotsPerGroup records.
    QByteArray bytes;
    for (const ContactRecord &r : records) bytes += r.encode();
    writeBytes(path(group), bytes);
  }
  // The ASSERT sits in a void helper. A failed write returns from this helper only; gtest records
  // the failure and the calling test carries on.
  static void writeBytes(const QString &p, const QByteArray &bytes) { ASSERT_TRUE(putFileBytes(p, bytes)); }
  // Gives 0 when stat fails. Comparing inodes tells a file replaced through a new inode from one
  // left where it was.
  static ino_t inode(const QString &p) {
    struct stat st {};
    return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : 0;
  }
  // Only files are listed, sorted by name, so the expected list can be compared in order and any
  // extra file left behind shows up.
  QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ChangePass, ReplacesMainAndAdditionalEntriesInEveryGroupWithAFileAndLeavesOtherFilesAlone) {
  std::array<ContactRecord, kSlotsPerGroup> g0{}, g3{}, g7{};
  g0[0].main = entry("Ann", "555-0101", "ann@example.org");
  g0[0].extra[24] = entry("Ann work", "(555) 0101", "");
  g0[29].extra[0] = entry("Bob mobile", "5550101", "bob@example.org");
  g0[5].main = entry("Carl", "1 555 0101", "carl@example.org"); // an extra leading 1
  g3[12].main = entry("Dora", "555 01 01", "");
  g7[2].main = entry("Eve", "555 0102", "eve@example.org"); // nothing to change here
  writeGroup(0, g0);
  writeGroup(3, g3);
  writeGroup(7, g7);
  const QByteArray untouched = fileBytes(path(7));
  const ino_t untouchedInode = inode(path(7));

  // "555-01-01" strips to 5550101. It matches Ann's main entry, her extra[24], Bob's extra[0] in
  // slot 29 and Dora in group 3, which makes 4. Carl strips to 15550101 and Eve to 5550102, so
  // neither matches. Only groups 0 and 3 are written.
  const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("555-01-01", " 555 9999"));
  ASSERT_TRUE(outcome.completed());
  EXPECT_EQ(outcome.count, 4);
  EXPECT_EQ(outcome.filesWritten, 2);
  EXPECT_EQ(changeReport(outcome), " 4 changes made.");

  // Exactly the matching numbers changed, to the new number as typed.
  const QString now = ansi::padded("555 9999");
  // The test's own arrays get the expected edits and are then compared slot by slot, so a change
  // to any other field or slot would show.
  g0[0].main.number = now;
  g0[0].extra[24].number = now;
  g0[29].extra[0].number = now;
  g3[12].main.number = now;
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) {
    EXPECT_EQ(readContact(folder(), 0, slot), g0[slot]) << "group 0 slot " << slot;
    EXPECT_EQ(readContact(folder(), 3, slot), g3[slot]) << "group 3 slot " << slot;
  }
  EXPECT_EQ(fileBytes(path(0)).size(), kGroupFileSize);
  EXPECT_EQ(fileBytes(path(7)), untouched);
  // Group 7 keeps both its bytes and its inode, so a group with nothing to change is not replaced.
  EXPECT_EQ(inode(path(7)), untouchedInode) << "a file without a change was rewritten";
  EXPECT_EQ(files(), QStringList({"Group0.dat", "Group3.dat", "Group7.dat"})) << "a file was created or left behind";
}

TEST_F(ChangePass, AddressesChangeInMainAndAdditionalEntries) {
  std::array<ContactRecord, kSlotsPerGroup> g2{};
  g2[0].main = entry("Ann", "1", "Old@Example.org");
  g2[1].extra[3] = entry("Ann home", "", "old@example.org");
  g2[2].main = entry("Bob", "", " old@example.org"); // a leading blank keeps it out
  g2[3].main = entry("Empty", "", "");
  writeGroup(2, g2);

  const ChangeOutcome outcome =
      runGlobalChange(folder(), ChangeRule::address(" OLD@example.org ", " new@example.org "));
  ASSERT_TRUE(outcome.completed());
  EXPECT_EQ(outcome.count, 2);
  EXPECT_EQ(readContact(folder(), 2, 0).main.email, ansi::padded("new@example.org"));
  EXPECT_EQ(readContact(folder(), 2, 1).extra[3].email, ansi::padded("new@example.org"));
  EXPECT_EQ(readContact(folder(), 2, 2).main.email, ansi::padded(" old@example.org"));
  EXPECT_EQ(readContact(folder(), 2, 3).main.email, ansi::blank());

  // An empty old address finds nothing, not even the empty addresses.
  const QByteArray before = fileBytes(path(2));
  // The second pass, with an empty old address, counts nothing and leaves every byte as it was.
  EXPECT_EQ(runGlobalChange(folder(), ChangeRule::address("", "x@y")).count, 0);
  EXPECT_EQ(fileBytes(path(2)), before);
}

TEST_F(ChangePass, AChangeToTheSameTextIsCountedButWritesNothing) {
  std::array<ContactRecord, kSlotsPerGroup> g{};
  g[4].main = entry("Ann", "555 0101", "");
  writeGroup(1, g);
  const ino_t before = inode(path(1));
  // "5550101" matches "555 0101", and the replacement equals the stored text. The match is
  // counted, but no file is written and the inode stays the same.
  const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("5550101", "555 0101"));
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.filesWritten, 0);
  EXPECT_EQ(inode(path(1)), before);
}

TEST_F(ChangePass, AShortFileIsWrittenWholeAndALongOneKeepsItsTail) {
  ContactRecord r;
  r.main = entry("Ann", "42", "");
  writeBytes(path(0), r.encode()); // one record only
  QByteArray longer;
  for (int i = 0; i < kSlotsPerGroup; ++i) longer += r.encode();
  longer += "tail";
  writeBytes(path(1), longer);

  // Group 0 holds one record and group 1 holds 30 records plus "tail", so 1 + 30 = 31 matches. The
  // short file is brought up to kGroupFileSize, while the long one keeps its length and trailing
  // bytes.
  EXPECT_EQ(runGlobalChange(folder(), ChangeRule::number("42", "43")).count, 31);
  const QByteArray shortNow = fileBytes(path(0));
  EXPECT_EQ(shortNow.size(), kGroupFileSize);
  EXPECT_EQ(ContactRecord::decode(shortNow.left(ContactRecord::kSize)).main.number, ansi::padded("43"));
  const QByteArray longNow = fileBytes(path(1));
  EXPECT_EQ(longNow.size(), longer.size());
  EXPECT_TRUE(longNow.endsWith("tail"));
}

TEST_F(ChangePass, AnUnreadableGroupFileStopsThePassBeforeAnythingChanges) {
  std::array<ContactRecord, kSlotsPerGroup> g{};
  g[0].main = entry("Ann", "42", "");
  writeGroup(0, g);
  // A folder stands under group 9's name.
  ASSERT_TRUE(QDir(folder()).mkdir("Group9.dat")); // a folder where a group file should be
  const QByteArray before = fileBytes(path(0));
  const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("42", "43"));
  EXPECT_FALSE(outcome.completed());
  EXPECT_TRUE(outcome.failedReading);
  EXPECT_EQ(outcome.failedPath, path(9));
  EXPECT_EQ(outcome.count, 0);
  // Group 0 comes before group 9 yet is unchanged, so nothing is written until every group has
  // been read.
  EXPECT_EQ(fileBytes(path(0)), before);
  EXPECT_TRUE(changeReport(outcome).contains("Group9.dat"));
  EXPECT_TRUE(changeReport(outcome).contains("Nothing was changed."));
}

// Another member of a shared data set can plant anything under a group
// file's name. The pass reads no group through a link and never waits on a
// FIFO: it names the file and changes nothing, the planted entry included.
TEST_F(ChangePass, APlantedLinkOrFifoStopsThePassAtOnceAndNothingChanges) {
  std::array<ContactRecord, kSlotsPerGroup> g{};
  g[0].main = entry("Ann", "42", "");
  writeGroup(0, g);
  // Group 1's file is moved aside as victim.dat. It holds a matching number too, so any write
  // through a link to it would show. The FIFO made there serves the link-to-FIFO case.
  const QString elsewhere = dir.path() + "/elsewhere/";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  writeGroup(1, g);
  ASSERT_TRUE(QFile::rename(path(1), elsewhere + "victim.dat")); // matches too: must stay as it is
  ASSERT_EQ(::mkfifo(QFile::encodeName(elsewhere + "fifo").constData(), 0600), 0);
  const QByteArray before = fileBytes(path(0));
  const QByteArray victimBefore = fileBytes(elsewhere + "victim.dat");

  struct Planted {
    const char *what;
    std::function<bool(const QString &)> plant;
    const char *reason;
  };
  // Each case plants something under group 42's name and gives the reason text the report must
  // contain.
  const Planted cases[] = {
      {"a link to a group file elsewhere", [&](const QString &p) { return QFile::link(elsewhere + "victim.dat", p); },
       "symbolic link"},
      {"a link to nowhere", [&](const QString &p) { return QFile::link(elsewhere + "none.dat", p); }, "symbolic link"},
      {"a FIFO", [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
       "not a regular file"},
      {"a link to a FIFO", [&](const QString &p) { return QFile::link(elsewhere + "fifo", p); }, "symbolic link"},
      {"a folder", [](const QString &p) { return QDir().mkdir(p); }, "folder"},
  };
  for (const Planted &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.plant(path(42)));
    // The pass runs in a child bounded by runInChildWithin(5, …), so a pass blocked opening a FIFO
    // cannot hang the test. The child returns 1 or 2 to say which check failed and 0 when all
    // held.
    const ChildEnd end = runInChildWithin(5, [&] {
      const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("42", "43"));
      if (outcome.completed() || !outcome.failedReading || outcome.failedPath != path(42)) return 1;
      const QString report = changeReport(outcome);
      if (!report.contains("Group42.dat") || !report.contains(c.reason) || !report.contains("Nothing was changed."))
        return 2;
      return 0;
    });
    EXPECT_EQ(end.exitCode, 0) << "the pass waited, went on or said something else";
    EXPECT_EQ(fileBytes(path(0)), before);
    EXPECT_EQ(fileBytes(elsewhere + "victim.dat"), victimBefore);
    const QFileInfo planted(path(42));
    EXPECT_TRUE(planted.isSymLink() || !planted.isFile()) << "the planted entry was replaced by a file";
    // The folder case needs rmdir, since QFile::remove fails on it. Clearing the entry lets the
    // next case plant under the same name.
    EXPECT_TRUE(QFile::remove(path(42)) || QDir().rmdir(path(42)));
  }
}

// Runs `pass` as an ordinary user when the tests run as root, who may write
// anything; returns what the child reports.
int asOrdinaryUser(const std::function<int()> &pass) {
  // When the tests do not run as root, the pass runs here. Otherwise a child drops to group and
  // user 65534 before running it. setgid comes first, because after setuid the child could no
  // longer change its group. The child returns 100 if dropping fails, and this returns 101 when
  // the child ended without an exit code.
  if (::geteuid() != 0) return pass();
  const ChildEnd end = runInChild([&] {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 100;
    return pass();
  });
  return end.exitCode >= 0 ? end.exitCode : 101;
}

TEST_F(ChangePass, AGroupFileThatCannotBeWrittenIsReportedAndNoFileChanges) {
  std::array<ContactRecord, kSlotsPerGroup> g{};
  g[0].main = entry("Ann", "42", "");
  for (int group : {0, 4, 8}) writeGroup(group, g);
  // As root, groups 0 and 8 are given to 65534 and group 4 stays root's, so group 4 is the one
  // that cannot be replaced.
  const bool root = ::geteuid() == 0;
  if (root) {
    // A shared folder with the sticky bit: the user may replace its own
    // files but not group 4's, which another user owns.
    ::chmod(QFile::encodeName(dir.path()).constData(), 01777);
    for (int group : {0, 8}) ASSERT_EQ(::chown(QFile::encodeName(path(group)).constData(), 65534, 65534), 0);
    for (int group : {0, 4, 8}) ::chmod(QFile::encodeName(path(group)).constData(), 0644);
  } else {
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
  }
  // Every group starts with these same bytes, so a single copy checks all three afterwards.
  const QByteArray before = fileBytes(path(0));
  // Without root, the folder is made 0555, so no file in it can be replaced, and group 0 fails
  // first.
  const QString expectedPath = root ? path(4) : path(0);

  const int result = asOrdinaryUser([&] {
    const ChangeOutcome outcome = runGlobalChange(folder(), ChangeRule::number("42", "43"));
    if (outcome.completed()) return 1;
    if (outcome.failedPath != expectedPath) return 2;
    // Groups 0 and 8 could be replaced when running as root. No files written, and every byte
    // unchanged, shows the pass gives up before replacing any group.
    if (outcome.filesWritten != 0 || outcome.failedReading) return 3;
    if (!changeReport(outcome).contains("Nothing was changed.")) return 4;
    return 0;
  });
  ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
  EXPECT_EQ(result, 0);
  for (int group : {0, 4, 8}) EXPECT_EQ(fileBytes(path(group)), before) << group;
}

// Forty matching groups are written. For each delay in microseconds, a child starts the pass and
// is SIGKILLed after that delay. Each file must then equal either the whole old encoding or the
// whole new one.
TEST_F(ChangePass, AKillAtAnyInstantLeavesEveryFileOldOrNewAndWhole) {
  std::array<ContactRecord, kSlotsPerGroup> g{};
  for (auto &r : g) r.main = entry("Ann", "42", "a@b");
  for (int group = 0; group < 40; ++group) writeGroup(group, g);
  const QByteArray old = fileBytes(path(0));
  for (auto &r : g) r.main.number = ansi::padded("43");
  QByteArray renewed;
  for (const auto &r : g) renewed += r.encode();

  for (int delayUs : {0, 300, 1000, 3000, 10000, 30000}) {
    const pid_t child = startChild([&] {
      runGlobalChange(folder(), ChangeRule::number("42", "43"));
      return 0;
    });
    ::usleep(useconds_t(delayUs));
    ::kill(child, SIGKILL);
    waitForChild(child);
    for (int group = 0; group < 40; ++group) {
      const QByteArray now = fileBytes(path(group));
      EXPECT_TRUE(now == old || now == renewed) << "group " << group << " after " << delayUs << " us";
    }
    // The next pass finishes what the killed one began.
    EXPECT_TRUE(runGlobalChange(folder(), ChangeRule::number("42", "43")).completed());
    // After the finishing pass, every group holds the new encoding. All groups are then reset to
    // the old bytes before the next delay.
    for (int group = 0; group < 40; ++group) EXPECT_EQ(fileBytes(path(group)), renewed);
    for (int group = 0; group < 40; ++group) writeBytes(path(group), old);
  }
}

} // namespace
