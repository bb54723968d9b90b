// The name search's match rule, its keys and the order of its walk over
// group files in a temporary data set.

#include "dialing/phone_number_rule.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/name_search.h"
#include "store/group_files.h"
#include "store/slot_files.h"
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
  std::vector<FieldFound> fields;
  void tellFoundField(const FieldFound &found) override { fields.push_back(found); }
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

// The same search finds numbers, email addresses and notes: on real files,
// with the number rule as the module holds it.
class FieldWalk : public SearchWalk {
protected:
  void SetUp() override {
    for (int g : {0, 1, 2}) blankGroup(g);
    ContactRecord ada;
    ada.main.name = ansi::padded("Ada Lovelace");
    ada.main.number = ansi::padded("020 7946 0018");
    ada.main.email = ansi::padded("ada@analytical.example");
    ada.extra[2].name = ansi::padded("Mobile");
    ada.extra[2].number = ansi::padded("+44 7700 900123");
    ada.extra[4].email = ansi::padded("countess@Example.org");
    writeContact(folder(), 1, 4, ada);
    ContactRecord charles;
    charles.main.name = ansi::padded("Charles Babbage");
    charles.main.number = ansi::padded("+44 (0)20 7946 0999");
    writeContact(folder(), 60, 2, charles);
    writeNotes(1, 4, "Engine notes\r\nWorks at the Analytical Society\r\n");
    writeNotes(60, 2, "Difference engine\r\nCaf\xe9 M\xfcller\r\n"); // Windows-1252
    // The organisation a card brought is searched with the notes.
    writeLeftOvers(60, 2,
                   "BEGIN:VCARD\r\nVERSION:4.0\r\nORG:Babbage \xC5\x81\xC3\xB3d\xC5\xBA Works;Cogs\r\nEND:VCARD\r\n");
    // A slot that shows no name is no contact, whatever its fields hold.
    ContactRecord nameless;
    nameless.main.number = ansi::padded("020 7946 0018");
    nameless.main.email = ansi::padded("ada@analytical.example");
    writeContact(folder(), 0, 0, nameless);
    writeNotes(0, 0, "Analytical");
    writeLeftOvers(0, 0, "BEGIN:VCARD\r\nVERSION:4.0\r\nORG:Ghost Firm\r\nEND:VCARD\r\n");
  }

  void writeLeftOvers(int group, int slot, const QByteArray &card) {
    QFile file(leftOversFilePath(folder(), group, slot));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(card);
  }

  void writeNotes(int group, int slot, const QByteArray &text) {
    QFile file(notesFilePath(folder(), group, slot));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

public:
  struct Hit {
    int column, slot, group;
    SearchedField field;
    int entry;
    bool operator==(const Hit &) const = default;
  };

protected:
  std::vector<Hit> walk(const QString &text) {
    RecordingHost host;
    SearchState state;
    startSearch(state, 2);
    const auto numbers = [] { return NumberReading{"GB", &phoneNumberRule()}; };
    for (int i = 0; i < 50; ++i)
      if (findNext(state, folder(), text, host, numbers) == FindOutcome::Complete) break;
    EXPECT_EQ(host.ends, 1) << text.toStdString();
    EXPECT_EQ(host.groups[2], 2) << "column 3's own group is back at the end";
    std::vector<Hit> hits;
    for (std::size_t k = 0; k < host.shown.size(); ++k)
      hits.push_back({host.shown[k].column, host.shown[k].slot, host.shown[k].group, host.fields.at(k).field,
                      host.fields.at(k).entry});
    return hits;
  }
};

void PrintTo(const FieldWalk::Hit &h, std::ostream *os) {
  *os << "column " << h.column << " slot " << h.slot << " group " << h.group << " field " << int(h.field) << " entry "
      << h.entry;
}

TEST_F(FieldWalk, EachKindOfTextFindsItsFieldAndSaysWhich) {
  using F = SearchedField;
  const struct {
    const char *text;
    std::vector<Hit> hits;
  } cases[] = {
      // Digits: every number of every group, the main one and the entries'.
      {"7946", {{2, 4, 1, F::Number, 0}, {3, 2, 60, F::Number, 0}}},
      {"900123", {{2, 4, 1, F::Number, 3}}},
      // A whole number however it is written.
      {"+44 20 7946 0018", {{2, 4, 1, F::Number, 0}}},
      {"0044 20 7946-0018", {{2, 4, 1, F::Number, 0}}},
      {"02079460999", {{3, 2, 60, F::Number, 0}}},
      // An "@": the email addresses, any capitals.
      {"@analytical", {{2, 4, 1, F::Email, 0}}},
      {"COUNTESS@", {{2, 4, 1, F::Email, 5}}},
      // Other text: the names first, then the notes from column 1 again.
      {"analytical", {{2, 4, 1, F::Notes, 0}}},
      {"engine", {{2, 4, 1, F::Notes, 0}, {3, 2, 60, F::Notes, 0}}},
      {"a", {{2, 4, 1, F::Name, 0}, {3, 2, 60, F::Name, 0}, {2, 4, 1, F::Notes, 0}, {3, 2, 60, F::Notes, 0}}},
      {"CAFÉ MÜLLER", {{3, 2, 60, F::Notes, 0}}},
      {"works", {{2, 4, 1, F::Notes, 0}, {3, 2, 60, F::Notes, 0}}},
      {"works, cogs", {{3, 2, 60, F::Notes, 0}}}, // the organisation's parts as the hover shows them
      {"ghost firm", {}},                         // under a slot that shows no name
      {"ÿ€", {}},                                 // no contact holds it
      {"ā", {}},                                  // no stored byte can
      {"zz", {}},
  };
  const QStringList before = files();
  for (const auto &c : cases) EXPECT_EQ(walk(QString::fromUtf8(c.text)), c.hits) << c.text;
  EXPECT_EQ(files(), before) << "the search created or removed a file";
}

TEST_F(FieldWalk, WithoutTheNumberRuleDigitsAreFoundAsStored) {
  RecordingHost host;
  SearchState state;
  startSearch(state, 2);
  EXPECT_EQ(findNext(state, folder(), "+44 20 7946 0018", host), FindOutcome::Complete);
  startSearch(state, 2);
  EXPECT_EQ(findNext(state, folder(), "7946 0018", host), FindOutcome::Found);
}

TEST_F(FieldWalk, AMatchInColumn3AfterTheNamesPassShowsColumn3sOwnGroup) {
  writeContact(folder(), 2, 7, [] {
    ContactRecord r;
    r.main.name = ansi::padded("Grace");
    return r;
  }());
  writeNotes(2, 7, "Analytical engine user");
  RecordingHost host;
  SearchState state;
  startSearch(state, 2);
  // The names pass ends with column 3 showing group 60, Charles's.
  ASSERT_EQ(findNext(state, folder(), "charles", host), FindOutcome::Found);
  ASSERT_EQ(host.groups[2], 60);
  // The text changes to one only notes hold: the notes pass shows Grace in
  // column 3's own group, refilled before she is shown.
  const int loads = host.loads;
  ASSERT_EQ(findNext(state, folder(), "user", host), FindOutcome::Found);
  EXPECT_EQ(host.shown.back(), (RecordingHost::Shown{3, 7, 2}));
  EXPECT_EQ(host.loads, loads + 1);
}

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
