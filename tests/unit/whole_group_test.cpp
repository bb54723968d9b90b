// Whole groups without windows: the record a header click stores, the swap
// of two columns, clearing a group, and moving a group to a free number,
// also when the move is killed at any of its steps.

#include "../support/child_process.h"
#include "groups/group_move.h"
#include "groups/header_record.h"
#include "groups/whole_group.h"
#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

namespace {

GroupNameRecord named(const char *name, std::int16_t bold, std::int16_t italic, Colour colour) {
  GroupNameRecord r;
  r.name = ansi::padded(QString::fromLatin1(name));
  r.bold = bold;
  r.italic = italic;
  r.colour = colour;
  return r;
}

class WholeGroup : public ::testing::Test {
protected:
  QTemporaryDir dir;
  Session session;

  QString folder() const { return dir.path() + "/"; }

  void SetUp() override {
    session.folders.privateData = folder();
    session.folders.common = folder() + "Data/";
    session.settings.DataLocation = 0;
    session.currentDataFolder = folder();
    session.columnGroups = {0, 1, 4};
    session.settings.PrivateColumnGroups = session.columnGroups;
    QByteArray blank;
    for (int g = 0; g < kGroupCount; ++g) blank.append(blankGroupNameRecord().encode());
    write("Groupnames.dat", blank);
  }

  void write(const QString &name, const QByteArray &bytes) const {
    QFile f(folder() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // A group file of 30 blank records with `name` in slot `slot`, and a
  // contact with text only in an additional entry's number in slot 29.
  QByteArray groupFile(int slot, const char *name, bool extraOnly = false) const {
    QByteArray bytes;
    for (int i = 0; i < kSlotsPerGroup; ++i) {
      ContactRecord r = blankContactRecord();
      if (i == slot && !extraOnly) r.main.name = ansi::padded(QString::fromLatin1(name));
      if (i == slot && extraOnly) r.extra[3].number = ansi::padded("555 0101");
      bytes.append(r.encode());
    }
    return bytes;
  }
  // Every file of the folder with its bytes (the group names aside).
  std::map<QString, QByteArray> files() const {
    std::map<QString, QByteArray> all;
    for (const QString &name : QDir(folder()).entryList(QDir::Files)) {
      if (name == "Groupnames.dat" || name == "Dial.ini") continue;
      QFile f(folder() + name);
      f.open(QIODevice::ReadOnly);
      all[name] = f.readAll();
    }
    return all;
  }
  // Group 4, named, with a contact and two notes files, shown in column 3;
  // group 40 beside it must never be touched.
  void putGroupFour() {
    writeGroupName(folder(), 4, named("Family", 1, 0, 0x00C0FFC0));
    writeGroupName(folder(), 40, named("Forty", 0, 1, 0x00FF0000));
    write("Group4.dat", groupFile(2, "Ann"));
    write("Group4.0", "first notes");
    write("Group4.12", "a\r\nb");
    write("Group40.dat", groupFile(0, "Zed"));
    write("Group40.1", "forty's notes");
  }
  // What a finished move of group 4 to 17 leaves, from the files before it.
  static std::map<QString, QByteArray> movedToSeventeen(std::map<QString, QByteArray> before) {
    std::map<QString, QByteArray> after;
    for (auto &[name, bytes] : before) after[name.startsWith("Group4.") ? "Group17" + name.mid(6) : name] = bytes;
    return after;
  }
  void expectMovedToSeventeen(const std::map<QString, QByteArray> &before) {
    EXPECT_EQ(files(), movedToSeventeen(before));
    EXPECT_EQ(readGroupName(folder(), 17), named("Family", 1, 0, 0x00C0FFC0));
    EXPECT_EQ(readGroupName(folder(), 4), blankGroupNameRecord());
    EXPECT_EQ(readGroupName(folder(), 40), named("Forty", 0, 1, 0x00FF0000));
    EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 17}));
    EXPECT_EQ(readSettings(folder(), QSize(20000, 20000)).record.PrivateColumnGroups, (ColumnGroups{0, 1, 17}));
  }
};

} // namespace

TEST(HeaderRecord, AClickStoresWhatTheHeaderShows) {
  struct Case {
    GroupNameRecord stored;
    GroupNameRecord written;
  };
  const Case cases[] = {
      {named("", 0, 0, kWhite), named("Untitled Group", 0, 0, kWhite)},
      {named("   Family  ", 1, 1, 0x00C0FFC0), named("Family", 1, 1, 0x00C0FFC0)},
      {named("Work", 2, -1, 0x00123456), named("Work", 0, 0, kMagenta)},
  };
  for (const Case &c : cases) EXPECT_EQ(headerRecord(headerViewOf(c.stored)), c.written) << c.stored.name.toStdString();
}

TEST(HeaderRecord, AfterTheEditorTheHeaderShowsTheRecordAsItIs) {
  const HeaderView blank = headerAfterEdit(named("", 0, 0, kWhite));
  EXPECT_EQ(blank.caption, ""); // no "Untitled Group" until the columns are loaded again
  const HeaderView h = headerAfterEdit(named("  Kin  ", 2, 1, 0x00123456));
  EXPECT_EQ(h.caption, "Kin");
  EXPECT_TRUE(h.bold);
  EXPECT_TRUE(h.italic);
  EXPECT_EQ(h.colour, 0x00123456);
}

TEST(swapColumnGroups, ExchangesOnlyTheDraggedAndTheTargetColumn) {
  struct Case {
    int column, kind;
    bool swapped;
    ColumnGroups after;
  };
  const Case cases[] = {
      {3, 11, true, {9, 7, 4}}, {1, 12, true, {7, 4, 9}},
      {2, 13, true, {4, 9, 7}}, {3, 13, false, {4, 7, 9}}, // dropped on itself
      {2, 1, false, {4, 7, 9}},                            // a contact
      {2, 0, false, {4, 7, 9}}, {1, 14, false, {4, 7, 9}},
  };
  for (const Case &c : cases) {
    ColumnGroups g{4, 7, 9};
    EXPECT_EQ(swapColumns(g, c.column, c.kind), c.swapped) << c.column << " " << c.kind;
    EXPECT_EQ(g, c.after) << c.column << " " << c.kind;
  }
}

TEST_F(WholeGroup, ClearingGroupOneLeavesGroupsTenToNineteen) {
  writeGroupName(folder(), 1, named("Work", 1, 1, 0x000000FF));
  writeGroupName(folder(), 10, named("Ten", 0, 0, kWhite));
  write("Group1.dat", groupFile(0, "Ann"));
  for (int i = 0; i < kSlotsPerGroup; ++i) write(QStringLiteral("Group1.%1").arg(i), "notes");
  for (int g = 10; g <= 19; ++g) {
    write(QStringLiteral("Group%1.dat").arg(g), groupFile(1, "Keep"));
    write(QStringLiteral("Group%1.7").arg(g), "kept notes");
  }
  write("Group1.3.new-1-abcdef", "a notes save cut short");
  const auto others = files();

  clearGroup(folder(), 1);

  auto expected = others;
  std::erase_if(expected, [](const auto &f) { return f.first.startsWith("Group1."); });
  EXPECT_EQ(expected.size(), 20u);
  EXPECT_EQ(files(), expected);
  EXPECT_EQ(readGroupName(folder(), 1), blankGroupNameRecord());
  EXPECT_EQ(readGroupName(folder(), 10), named("Ten", 0, 0, kWhite));
}

TEST_F(WholeGroup, MoveRenamesEveryFileAndCarriesNameColumnsAndSettings) {
  putGroupFour();
  const auto before = files();
  EXPECT_EQ(moveGroup(session, 4, 17), MoveOutcome::Moved);
  expectMovedToSeventeen(before);
  EXPECT_FALSE(QFile::exists(moveJournalPath(folder())));
}

TEST_F(WholeGroup, MoveOfAGroupNoColumnShowsLeavesTheColumnsAlone) {
  putGroupFour();
  session.columnGroups = {0, 1, 2};
  EXPECT_EQ(moveGroup(session, 40, 41), MoveOutcome::Moved);
  EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 2}));
  EXPECT_TRUE(QFile::exists(folder() + "Group41.1"));
  EXPECT_TRUE(QFile::exists(folder() + "Group4.dat"));
}

TEST_F(WholeGroup, MoveOntoANumberThatStillHoldsAnythingIsRefused) {
  struct Case {
    const char *why;
    const char *file;
    bool extraOnly;
    QByteArray notes;
  };
  const Case cases[] = {
      {"a contact", "Group17.dat", false, {}},
      {"a contact with only an additional number", "Group17.dat", true, {}},
      {"a notes file with text", nullptr, false, "left behind"},
  };
  for (const Case &c : cases) {
    for (const auto &[name, bytes] : files()) QFile::remove(folder() + name);
    putGroupFour();
    if (c.file) write(c.file, groupFile(9, "Old contact", c.extraOnly));
    if (!c.notes.isEmpty()) write("Group17.5", c.notes);
    const auto before = files();
    EXPECT_TRUE(groupHoldsData(folder(), 17)) << c.why;
    EXPECT_EQ(moveGroup(session, 4, 17), MoveOutcome::TargetHoldsData) << c.why;
    EXPECT_EQ(files(), before) << c.why;
    EXPECT_EQ(readGroupName(folder(), 17), blankGroupNameRecord()) << c.why;
    EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 4})) << c.why;
  }
}

TEST_F(WholeGroup, AnEmptyLeftoverOfTheTargetGivesWayToTheMove) {
  putGroupFour();
  const auto before = files();
  write("Group17.dat", groupFile(-1, ""));
  write("Group17.12", "");
  write("Group17.29", "");
  EXPECT_FALSE(groupHoldsData(folder(), 17));
  EXPECT_EQ(moveGroup(session, 4, 17), MoveOutcome::Moved);
  expectMovedToSeventeen(before);
}

TEST_F(WholeGroup, AMoveKilledAtAnyStepIsFinishedWhenTheDataSetIsNextOpened) {
  putGroupFour();
  write("Group17.3", ""); // an empty leftover
  const auto before = files();
  std::map<QString, QByteArray> original = before;
  original.erase("Group17.3");
  for (int killAt = 0;; ++killAt) {
    // A fresh copy of the data set for each instant.
    for (const QString &name : QDir(folder()).entryList(QDir::Files)) QFile::remove(folder() + name);
    SetUp();
    putGroupFour();
    write("Group17.3", "");
    writeSettings(folder(), session.settings);

    const ChildEnd end = runInChild([&] {
      int step = 0;
      moveGroup(session, 4, 17, [&] {
        if (step++ == killAt) killSelfNow();
      });
      return 0;
    });
    if (!end.killed) {
      ASSERT_EQ(end.exitCode, 0);
      ASSERT_GT(killAt, 5);
      break;
    }
    // After the kill every file sits under exactly one of the two numbers.
    for (const auto &[name, bytes] : files()) {
      if (!name.startsWith("Group4.") && !name.startsWith("Group17.")) continue;
      const QString other = name.startsWith("Group4.") ? "Group17" + name.mid(6) : "Group4" + name.mid(7);
      EXPECT_FALSE(files().contains(other)) << name.toStdString() << " killed at " << killAt;
    }
    // The next start reads the settings afresh and opens the data set.
    session.settings = readSettings(folder(), QSize(20000, 20000)).record;
    session.selectDataSet();
    finishInterruptedMove(session);
    if (killAt <= 1 && !QFile::exists(folder() + "Group17.dat")) {
      // Killed before the move was written down: nothing moved.
      EXPECT_EQ(readGroupName(folder(), 4), named("Family", 1, 0, 0x00C0FFC0)) << killAt;
      auto left = files();
      left.erase("Group17.3");
      EXPECT_EQ(left, original) << killAt;
      continue;
    }
    auto expected = movedToSeventeen(original);
    EXPECT_EQ(files(), expected) << "killed at " << killAt;
    EXPECT_EQ(readGroupName(folder(), 17), named("Family", 1, 0, 0x00C0FFC0)) << killAt;
    EXPECT_EQ(readGroupName(folder(), 4), blankGroupNameRecord()) << killAt;
    EXPECT_EQ(session.columnGroups, (ColumnGroups{0, 1, 17})) << killAt;
    EXPECT_FALSE(QFile::exists(moveJournalPath(folder()))) << killAt;
  }
}

TEST_F(WholeGroup, AFileLeftUnderBothNamesByALinkIsKeptOnceUnderTheNewNumber) {
  putGroupFour();
  writeSettings(folder(), session.settings);
  const auto before = files();
  int step = 0;
  // Stop right after the journal and the name records are written.
  const ChildEnd end = runInChild([&] {
    moveGroup(session, 4, 17, [&] {
      if (step++ == 4) killSelfNow();
    });
    return 0;
  });
  ASSERT_TRUE(end.killed);
  ASSERT_TRUE(QFile::exists(moveJournalPath(folder())));
  // A file system without a refusing rename links first and removes after.
  ASSERT_EQ(::link(QFile::encodeName(folder() + "Group4.12").constData(),
                   QFile::encodeName(folder() + "Group17.12").constData()),
            0);
  finishInterruptedMove(session);
  expectMovedToSeventeen(before);
}

TEST_F(WholeGroup, ARenameNeverReplacesAFileThatAppearedMeanwhile) {
  putGroupFour();
  writeSettings(folder(), session.settings);
  int step = 0;
  const ChildEnd end = runInChild([&] {
    moveGroup(session, 4, 17, [&] {
      if (step++ == 4) killSelfNow();
    });
    return 0;
  });
  ASSERT_TRUE(end.killed);
  write("Group17.0", "written by someone else meanwhile");
  finishInterruptedMove(session);
  EXPECT_EQ(files().at("Group17.0"), "written by someone else meanwhile");
  EXPECT_EQ(files().at("Group4.0"), "first notes"); // kept, under its old number
  EXPECT_TRUE(QFile::exists(folder() + "Group17.dat"));
}

// Anyone who may write in a shared data set can plant something under the
// journal's name. It is never followed, read through or waited on: the data
// set opens at once, nothing moves, and the entry is set aside with a word.
TEST_F(WholeGroup, AJournalThatIsNoRegularFileIsSetAsideUnreadAndNothingMoves) {
  putGroupFour();
  writeSettings(folder(), session.settings);
  // A real journal of a move of 4 to 17, kept elsewhere for the link to name.
  int step = 0;
  ASSERT_TRUE(runInChild([&] {
                moveGroup(session, 4, 17, [&] {
                  if (step++ == 2) killSelfNow();
                });
                return 0;
              }).killed);
  const QString elsewhere = dir.path() + "/elsewhere/";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QFile::rename(moveJournalPath(folder()), elsewhere + "journal"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(elsewhere + "fifo").constData(), 0600), 0);
  // Every file but what lies under the journal's names, which the test
  // must not open either.
  auto dataFiles = [&] {
    std::map<QString, QByteArray> all;
    for (const QString &name : QDir(folder()).entryList(QDir::Files)) {
      if (name.startsWith("Groupmove.dat") || name == "Groupnames.dat" || name == "Dial.ini") continue;
      QFile f(folder() + name);
      f.open(QIODevice::ReadOnly);
      all[name] = f.readAll();
    }
    return all;
  };
  const auto before = dataFiles();

  struct Planted {
    const char *what;
    std::function<bool(const QString &)> plant;
    const char *reason;
  };
  const Planted cases[] = {
      {"a link to a journal", [&](const QString &p) { return QFile::link(elsewhere + "journal", p); }, "symbolic link"},
      {"a FIFO", [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
       "not a regular file"},
      {"a link to a FIFO", [&](const QString &p) { return QFile::link(elsewhere + "fifo", p); }, "symbolic link"},
      {"a folder", [](const QString &p) { return QDir().mkdir(p); }, "folder"},
  };
  const QString journal = moveJournalPath(folder());
  const QString aside = journal + ".set-aside";
  for (const Planted &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.plant(journal));
    const ChildEnd end = runInChildWithin(5, [&] {
      const JournalOutcome outcome = finishInterruptedMove(session);
      const std::optional<QString> told = journalOutcomeMessage(outcome);
      if (outcome.kind != JournalOutcome::Kind::NotAFile) return 2;
      if (!told || !told->contains(journal) || !told->contains(c.reason) || !told->contains(aside)) return 1;
      return 0;
    });
    EXPECT_EQ(end.exitCode, 0) << "the journal was waited on, carried out or not told of";
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(readGroupName(folder(), 4), named("Family", 1, 0, 0x00C0FFC0));
    EXPECT_FALSE(QFileInfo::exists(journal) || QFileInfo(journal).isSymLink()) << "not set aside";
    const QFileInfo setAside(aside);
    EXPECT_TRUE(setAside.isSymLink() || setAside.exists());
    EXPECT_TRUE(QFile::remove(aside) || QDir().rmdir(aside));
  }
  EXPECT_TRUE(QFileInfo(elsewhere + "journal").isFile()) << "what the link named was touched";
  EXPECT_EQ(journalOutcomeMessage(finishInterruptedMove(session)), std::nullopt) << "no journal, nothing to tell";
}

TEST_F(WholeGroup, AMoveOfAGroupWithoutANameIsRefusedWhenItsFileChangedSinceItWasShown) {
  // Two copies show the unnamed group 5 (number 4) in their pickers; one
  // moves it to 18. The other's move compares blank names, which still
  // match: only the group file tells that what it showed is gone.
  write("Group4.dat", groupFile(2, "Una"));
  const FileVersion shown = fileVersionAt(folder() + "Group4.dat");
  Session other = session;
  ASSERT_EQ(moveGroup(other, 4, 17), MoveOutcome::Moved);
  EXPECT_EQ(moveGroup(session, 4, 60, {}, blankGroupNameRecord(), shown), MoveOutcome::SourceChanged);
  EXPECT_FALSE(QFile::exists(folder() + "Group60.dat"));
  EXPECT_EQ(readContact(folder(), 17, 2).main.name, ansi::padded("Una"));

  // A group file changed in place (a contact saved into it) is no longer
  // what was shown either; unchanged, the move goes through.
  write("Group7.dat", groupFile(0, "Olga"));
  const FileVersion seven = fileVersionAt(folder() + "Group7.dat");
  ContactRecord added = blankContactRecord();
  added.main.name = ansi::padded("Otto");
  writeContact(folder(), 7, 1, added);
  EXPECT_EQ(moveGroup(session, 7, 61, {}, blankGroupNameRecord(), seven), MoveOutcome::SourceChanged);
  EXPECT_EQ(moveGroup(session, 7, 61, {}, blankGroupNameRecord(), fileVersionAt(folder() + "Group7.dat")),
            MoveOutcome::Moved);
  EXPECT_EQ(readContact(folder(), 61, 1).main.name, ansi::padded("Otto"));
}
