// A group file cut short (a damaged copy, a member's hand) reads as if its
// missing records were the empty slots the columns show: an edit there is
// saved in place, never diverted as if another copy had moved the group,
// and the file is written back whole with blank records.

#include "editor/save_place.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/column_loader.h"
#include "store/group_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ContactRecord contactNamed(const QString &name) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  return r;
}

class ShortGroupFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  static constexpr qsizetype kCut = 4884; // one record and a hundred bytes of the next

  void SetUp() override {
    QByteArray whole;
    for (int s = 0; s < kSlotsPerGroup; ++s) whole += blankContactRecord().encode();
    replaceFileAtomically(groupFilePath(folder(), 0), whole); // another group with room
    replaceFileAtomically(groupFilePath(folder(), 3), whole);
    writeContact(folder(), 3, 0, contactNamed("Ada"));
    QFile group(groupFilePath(folder(), 3));
    ASSERT_TRUE(group.resize(kCut));
  }
};

} // namespace

TEST_F(ShortGroupFile, ItsMissingRecordsReadAsEmptySlots) {
  EXPECT_EQ(readContact(folder(), 3, 0), contactNamed("Ada"));
  EXPECT_EQ(readContact(folder(), 3, 7), blankContactRecord());
  EXPECT_EQ(readContact(folder(), 3, 1), blankContactRecord()) << "the record cut in two";
  const std::array<ColumnView, 3> columns = readColumns(folder(), {3, 0, 0}, nullptr, ColumnFill::Later);
  EXPECT_EQ(columns[0].rows[7], slotViewOf(blankContactRecord()));
  EXPECT_EQ(columns[0].rows[0], slotViewOf(contactNamed("Ada")));
}

TEST_F(ShortGroupFile, AnEditOfAnEmptySlotIsSavedInPlaceAndTheFileWrittenBackWhole) {
  const ContactRecord loaded = readContact(folder(), 3, 7);
  const std::optional<SavePlace> place =
      placeForEdit(folder(), 3, 7, loaded, fingerprintOf(QByteArray()), contactNamed("Bob"), false);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->why, SavePlace::Why::AsLoaded) << "diverted as if another copy had moved the group";
  EXPECT_EQ(place->group, 3);
  EXPECT_EQ(place->slot, 7);

  writeContact(folder(), 3, 7, contactNamed("Bob"));
  EXPECT_EQ(QFile(groupFilePath(folder(), 3)).size(), kGroupFileSize);
  EXPECT_EQ(readContact(folder(), 3, 0), contactNamed("Ada"));
  EXPECT_EQ(readContact(folder(), 3, 7), contactNamed("Bob"));
  for (const int slot : {2, 6, 8, 29}) EXPECT_EQ(readContact(folder(), 3, slot), blankContactRecord()) << slot;
}

TEST_F(ShortGroupFile, PaddingCompletesACutRecordFromABlankOne) {
  QByteArray bytes = blankContactRecord().encode().left(100);
  bytes[0] = 'x';
  padWithBlankRecords(bytes);
  ASSERT_EQ(bytes.size(), kGroupFileSize);
  QByteArray expected = blankContactRecord().encode();
  expected[0] = 'x';
  EXPECT_EQ(bytes.left(ContactRecord::kSize), expected);
  EXPECT_EQ(bytes.mid(ContactRecord::kSize, ContactRecord::kSize), blankContactRecord().encode());
}
