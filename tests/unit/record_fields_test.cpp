// The field places that passes over many records use agree with the codec.

#include "store/records.h"

#include <gtest/gtest.h>

// Each entry gets its own text: N0 and e0 for the main entry, Nk and ek for extra entry k-1. So
// every number and email offset that contactfield gives for entries 0 up to kEntries must land on
// exactly that entry's 60-byte stored field and no other.
TEST(RecordFields, NumbersEmailsAndTheMainNameLieWhereTheCodecPutsThem) {
  ContactRecord r;
  r.main = {kWhite, ansi::padded("Main name"), ansi::padded("N0"), ansi::padded("e0")};
  for (int k = 0; k < ContactRecord::kExtraCount; ++k)
    r.extra[k] = {kWhite, ansi::padded(QStringLiteral("name%1").arg(k + 1)),
                  ansi::padded(QStringLiteral("N%1").arg(k + 1)), ansi::padded(QStringLiteral("e%1").arg(k + 1))};
  const QByteArray b = r.encode();
  for (int entry = 0; entry < contactfield::kEntries; ++entry) {
    EXPECT_EQ(b.mid(contactfield::number(entry), 60), ansi::field(QStringLiteral("N%1").arg(entry))) << entry;
    EXPECT_EQ(b.mid(contactfield::email(entry), 60), ansi::field(QStringLiteral("e%1").arg(entry))) << entry;
  }
  // Two records sit back to back. mainNameAt takes the byte offset where a record starts, so
  // offset kSize reads the second (filled) record and offset 0 reads the blank one.
  QByteArray two = blankContactRecord().encode() + b;
  EXPECT_EQ(mainNameAt(two, ContactRecord::kSize), ansi::padded("Main name"));
  EXPECT_EQ(mainNameAt(two, 0), ansi::blank());
}

TEST(RecordFields, AMainNameCutShortReadsItsMissingBytesAsZero) {
  const QByteArray cut = blankContactRecord().encode().left(10);
  // Cut to 10 bytes, the main name (which starts at offset 4) keeps only bytes 4 to 9, six spaces,
  // and its other 54 bytes read as zero. A record starting at kSize has no bytes at all, so all 60
  // read as zero.
  EXPECT_EQ(mainNameAt(cut, 0), QString(6, ' ') + QString(54, QChar(0)));
  EXPECT_EQ(mainNameAt(cut, ContactRecord::kSize), QString(60, QChar(0)));
}
