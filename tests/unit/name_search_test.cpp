// The name search's match rule, its keys and the order of its walk over
// group files in a temporary data set.

#include "mainwindow/main_window_layout.h"
#include "mainwindow/name_search.h"
#include "store/group_files.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <vector>

namespace {

TEST(NameSearch, MatchRuleUsesTheStoredNameWithItsTrailingSpacesAndTheTextAsTyped) {
  struct Case {
    const char *name;
    const char *typed;
    bool matches;
  };
  const QString sixty = QString(57, 'x') + "Ann"; // a name that fills its field: no trailing space
  const Case cases[] = {
      {"Dan", "an", true},      {"Annie", "an", true},      {"JOAN", "an", true},
      {"Bob", "an", false},     {"Ann", "ann ", true},      {"Ann Smith", "ann ", true},
      {"Annie", "ann ", false}, {"Ann Smith", "N S", true}, {"Ann Smith", " ann", false},
      {"", "  ", true},         {"Zoë", "ZOË", true},
  };
  for (const Case &c : cases) {
    const QString stored = ansi::padded(QString::fromUtf8(c.name));
    EXPECT_EQ(nameMatches(stored, QString::fromUtf8(c.typed).toLower()), c.matches)
        << c.name << " / '" << c.typed << "'";
  }
  EXPECT_FALSE(nameMatches(sixty, "ann "));
  EXPECT_TRUE(nameMatches(sixty, "ann"));
}

TEST(NameSearch, OnlyATextOfNothingButSpacesIsNoSearch) {
  EXPECT_TRUE(isBlankSearchText(""));
  EXPECT_TRUE(isBlankSearchText("    "));
  EXPECT_FALSE(isBlankSearchText(" a "));
}

TEST(NameSearch, KeysOfTheWindowInTheirOrder) {
  struct Case {
    std::int16_t active, skipEnter;
    int key;
    SearchKey expected;
    std::int16_t skipAfter;
  };
  const Case cases[] = {
      {0, 0, 112, SearchKey::Help, 0},   {1, 1, 112, SearchKey::Help, 1},  {0, 0, 32, SearchKey::Open, 0},
      {1, 0, 32, SearchKey::None, 0},    {0, 0, 13, SearchKey::None, 0},   {0, 0, 27, SearchKey::None, 0},
      {1, 0, 27, SearchKey::Cancel, 0},  {1, 1, 27, SearchKey::Cancel, 1}, {1, 0, 13, SearchKey::findNext, 0},
      {1, 1, 13, SearchKey::Skipped, 0}, {1, 0, 65, SearchKey::None, 0},
  };
  for (const Case &c : cases) {
    SearchState s;
    s.active = c.active;
    s.skipEnter = c.skipEnter;
    EXPECT_EQ(searchKeyUp(s, c.key), c.expected) << c.key << " active " << c.active;
    EXPECT_EQ(s.skipEnter, c.skipAfter) << c.key;
  }
}

// Records what the walk asks of the window.
struct RecordingHost : SearchHost {
  std::array<int, 3> groups{0, 1, 2};
  struct Shown {
    int column, slot, group;
    bool operator==(const Shown &) const = default;
  };
  std::vector<Shown> shown;
  int loads = 0;
  int ends = 0;
  std::array<int, 3> groupsAtEnd{};

  int columnGroup(int column) const override { return groups[column - 1]; }
  void setColumn3Group(int group) override { groups[2] = group; }
  void loadColumns() override { ++loads; }
  void showMatch(int column, int slot) override { shown.push_back({column, slot, groups[column - 1]}); }
  void announceEnd() override {
    ++ends;
    groupsAtEnd = groups;
  }
  std::vector<QString> skipped; // "path: why"
  void announceSkipped(const QString &path, const QString &why) override { skipped.push_back(path + ": " + why); }
};

void PrintTo(const RecordingHost::Shown &s, std::ostream *os) {
  *os << "column " << s.column << " slot " << s.slot << " group " << s.group;
}

class SearchWalk : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }

  void put(int group, int slot, const char *name) {
    ContactRecord r;
    r.main.name = ansi::padded(name);
    writeContact(folder(), group, slot, r);
  }
  // A group file of blank records.
  void blankGroup(int group) { put(group, 29, ""); }

  QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

  // Enters `text` until the pass ends (or a guard runs out).
  std::vector<RecordingHost::Shown> wholePass(SearchState &state, RecordingHost &host, const QString &text) {
    for (int i = 0; i < 200; ++i)
      if (findNext(state, folder(), text, host) == FindOutcome::Complete) break;
    return host.shown;
  }
};

TEST_F(SearchWalk, MatchesComeInColumnOrderThenTheUnshownGroupsAscending) {
  // Columns show groups 0, 40 and 2; groups 5 and 9 have files, 7 has none.
  for (int g : {0, 40, 2, 5, 9}) blankGroup(g);
  put(0, 3, "Ann");
  put(0, 29, "Dana");
  put(40, 29, "Joan");
  put(2, 0, "Annie");
  put(5, 4, "Hannah");
  put(5, 5, "Anna");
  put(9, 29, "Nan");
  put(40, 10, "Bob");
  const QStringList before = files();

  RecordingHost host;
  host.groups = {0, 40, 2};
  SearchState state;
  startSearch(state, host.groups[2]);
  const auto shown = wholePass(state, host, "AN");

  using S = RecordingHost::Shown;
  const std::vector<S> expected = {{1, 3, 0}, {1, 29, 0}, {2, 29, 40}, {3, 0, 2}, {3, 4, 5}, {3, 5, 5}, {3, 29, 9}};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(files(), before) << "the search created or removed a file";

  // The end: announced once, then column 3's own group is back and loaded,
  // and the next pass starts over.
  EXPECT_EQ(host.ends, 1);
  EXPECT_EQ(host.groups[2], 2);
  EXPECT_EQ(state.skipEnter, 1);
  EXPECT_EQ(state.phase, 1);
  EXPECT_EQ(state.nextSlot, 0);
  EXPECT_EQ(state.nextGroup, 0);
  // Column 3 was refilled for each match in an unshown group and at the end.
  EXPECT_EQ(host.loads, 4);

  host.shown.clear();
  EXPECT_EQ(findNext(state, folder(), "an", host), FindOutcome::Found);
  EXPECT_EQ(host.shown, std::vector<S>{S(1, 3, 0)});
}

TEST_F(SearchWalk, AMatchInTheLastSlotOfColumn2GoesOnWithColumn3FromItsFirstSlot) {
  for (int g : {0, 1, 2}) blankGroup(g);
  put(1, 29, "Ann");
  put(2, 0, "Ann");
  put(2, 1, "Ann");
  RecordingHost host;
  SearchState state;
  startSearch(state, 2);
  ASSERT_EQ(findNext(state, folder(), "ann", host), FindOutcome::Found);
  EXPECT_EQ(state.phase, 3);
  EXPECT_EQ(state.nextSlot, 0);
  ASSERT_EQ(findNext(state, folder(), "ann", host), FindOutcome::Found);
  using S = RecordingHost::Shown;
  EXPECT_EQ(host.shown, (std::vector<S>{{2, 29, 1}, {3, 0, 2}}));
}

TEST_F(SearchWalk, GroupsWithoutFilesAreNeitherShownNorCreated) {
  for (int g : {0, 1, 2}) blankGroup(g);
  put(50, 7, "Ann");
  RecordingHost host;
  SearchState state;
  startSearch(state, 2);
  const auto shown = wholePass(state, host, "ann");
  using S = RecordingHost::Shown;
  EXPECT_EQ(shown, std::vector<S>{S(3, 7, 50)});
  EXPECT_EQ(files(), QStringList({"Group0.dat", "Group1.dat", "Group2.dat", "Group50.dat"}));
  EXPECT_EQ(host.ends, 1);
}

// What another member planted under a group file's name is passed over,
// shown and told, and the walk goes on: in a column and among the groups no
// column shows alike.
TEST_F(SearchWalk, ALinkAFifoOrAFolderWhereAGroupFileShouldBeIsSkippedAndTheWalkGoesOn) {
  for (int g : {0, 2}) blankGroup(g);
  put(0, 3, "Ann");
  put(9, 1, "Anne");
  const QString elsewhere = dir.path() + "/elsewhere/";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  put(7, 0, "Annabel");
  ASSERT_TRUE(QFile::rename(groupFilePath(folder(), 7), elsewhere + "victim.dat"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(groupFilePath(folder(), 1)).constData(), 0600), 0); // column 2's group
  ASSERT_TRUE(QFile::link(elsewhere + "victim.dat", groupFilePath(folder(), 5)));
  ASSERT_TRUE(QDir().mkdir(groupFilePath(folder(), 6)));
  const QStringList before = files();

  auto pass = [&](RecordingHost &host) {
    SearchState state;
    startSearch(state, 2);
    return wholePass(state, host, "ann");
  };
  using S = RecordingHost::Shown;
  const std::vector<S> expected = {{1, 3, 0}, {3, 1, 9}};
  const ChildEnd end = runInChildWithin(5, [&] {
    RecordingHost host;
    return pass(host) == expected && host.ends == 1 ? 0 : 1;
  });
  ASSERT_EQ(end.exitCode, 0) << "the walk waited on the FIFO, ended or found through a link";

  RecordingHost host;
  EXPECT_EQ(pass(host), expected);
  EXPECT_EQ(host.skipped, (std::vector<QString>{groupFilePath(folder(), 1) + ": it is not a regular file",
                                                groupFilePath(folder(), 5) + ": it is a symbolic link",
                                                groupFilePath(folder(), 6) + ": it is a folder"}));
  EXPECT_EQ(files(), before);
}

TEST_F(SearchWalk, ABlankTextChangesNothing) {
  for (int g : {0, 1, 2}) blankGroup(g);
  put(0, 0, "   ");
  RecordingHost host;
  SearchState state;
  startSearch(state, 2);
  state.nextSlot = 4;
  EXPECT_EQ(findNext(state, folder(), "   ", host), FindOutcome::Ignored);
  EXPECT_EQ(state.nextSlot, 4);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(host.loads + host.ends, 0);
}

TEST_F(SearchWalk, APassWithoutAnyMatchEndsAtOnce) {
  for (int g : {0, 1, 2, 3}) blankGroup(g);
  RecordingHost host;
  SearchState state;
  startSearch(state, 2);
  EXPECT_EQ(findNext(state, folder(), "zz", host), FindOutcome::Complete);
  EXPECT_EQ(host.ends, 1);
  EXPECT_EQ(host.groupsAtEnd[2], 2) << "column 3 is put back after the message, not before";
}

} // namespace

namespace {

TEST(SearchPointer, TheFoundSlotsPointerSpotLiesInsideItLeftOfTheQuickButtons) {
  for (double perPixel : {15.0, 12.0}) {
    const mainwindowlayout::Adjusted layout = mainwindowlayout::adjustedFor(perPixel);
    for (int column = 1; column <= 3; ++column) {
      const QRect frame = layout.columnFrame[column - 1];
      for (int row = 0; row < mainwindowlayout::kRows; ++row) {
        QRect slot = mainwindowlayout::slotRect(row);
        slot.moveTop(layout.slotTop[row]);
        slot.translate(frame.topLeft());
        const QPoint spot = mainwindowlayout::searchPointerSpot(layout, column, row);
        EXPECT_TRUE(slot.contains(spot)) << perPixel << " column " << column << " row " << row;
        const int quickButtonsLeft = slot.right() + 1 - 2 * mainwindowlayout::kQuickButton.width();
        EXPECT_LT(spot.x(), quickButtonsLeft);
      }
    }
  }
}

} // namespace

namespace {

// The scan lower-cases stored names a byte at a time; that must be what
// decoding the name and lower-casing it gives, for every byte.
TEST(NameSearch, LowerCasingAStoredByteAgreesWithTheCodec) {
  for (int b = 0; b < 256; ++b) {
    const QString decoded = ansi::decode(QByteArray(1, char(b))).toLower();
    ASSERT_EQ(decoded.size(), 1) << b;
    EXPECT_EQ(loweredStoredByte(static_cast<unsigned char>(b)), decoded.at(0)) << b;
  }
  for (const char *name : {"\x8A\x8C\x8E\x9F", "\xC0\xC9\xD6\xDE", "ANN SMITH"}) {
    const QString stored = ansi::padded(ansi::decode(name));
    QString viaBytes;
    for (char c : ansi::field(stored)) viaBytes += loweredStoredByte(static_cast<unsigned char>(c));
    EXPECT_EQ(viaBytes, stored.toLower());
  }
}

} // namespace
