#include "store/ansi_text.h"

#include <gtest/gtest.h>

TEST(AnsiText, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  EXPECT_EQ(ansi::encode(ansi::decode(all)), all);
}

TEST(AnsiText, Windows1252CharactersMapToTheirBytes) {
  EXPECT_EQ(ansi::encode(QStringLiteral("\u20AC\u00E9\u2019")), QByteArray("\x80\xE9\x92"));
  EXPECT_EQ(ansi::decode(QByteArray("\x80\xE9\x92")), QStringLiteral("\u20AC\u00E9\u2019"));
}

TEST(AnsiText, CharactersOutsideTheCodePageAreDetected) {
  EXPECT_TRUE(ansi::canEncode(QStringLiteral("Zoë O'Brien €5")));
  EXPECT_FALSE(ansi::canEncode(QStringLiteral("\u4E2D")));
  EXPECT_EQ(ansi::encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

TEST(AnsiText, FieldsAreCutOrPaddedToSixtyBytes) {
  EXPECT_EQ(ansi::field(QStringLiteral("Ann")), QByteArray("Ann") + QByteArray(57, ' '));
  const QString longText(70, QLatin1Char('x'));
  EXPECT_EQ(ansi::field(longText), QByteArray(60, 'x'));
  EXPECT_EQ(ansi::field(QString(60, QLatin1Char('x')), 64), QByteArray(60, 'x') + QByteArray(4, ' '));
  EXPECT_EQ(ansi::field(QString(60, QLatin1Char('x')), 59), QByteArray(59, 'x'));
  EXPECT_EQ(ansi::trimRight(QStringLiteral("  a b  ")), QStringLiteral("  a b"));
}

namespace {

// Windows-1252 as published, written out independently of the codec: the
// characters of bytes 0x80..0x9F, with the five undefined bytes kept as the
// C1 control of the same number.
char16_t referenceChar(int byte) {
  static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

int referenceByte(char16_t c) {
  for (int b = 0; b < 256; ++b)
    if (referenceChar(b) == c) return b;
  return -1;
}

} // namespace

TEST(AnsiText, EachOfThe256BytesDecodesToItsWindows1252Character) {
  for (int b = 0; b < 256; ++b) {
    const QByteArray one(1, char(b));
    EXPECT_EQ(ansi::decode(one), QString(QChar(referenceChar(b)))) << "byte " << b;
  }
}

TEST(AnsiText, EveryCharacterEncodesToItsByteOrIsRefused) {
  for (int u = 0; u < 0x10000; ++u) {
    const QString one{QChar(char16_t(u))};
    const int expected = referenceByte(char16_t(u));
    ASSERT_EQ(ansi::canEncode(one), expected >= 0) << "U+" << std::hex << u;
    ASSERT_EQ(ansi::encode(one), QByteArray(1, expected >= 0 ? char(expected) : '?')) << "U+" << std::hex << u;
    ASSERT_EQ(ansi::field(one, 2), QByteArray(1, expected >= 0 ? char(expected) : '?') + ' ') << "U+" << std::hex << u;
  }
}

// The decode works on many bytes at a time (16 or 32, as the processor
// allows) and gathers the bytes that need the table over up to 64; such a
// byte must be found wherever it lies in such a run, at the end of a text,
// and beside others of its kind.
TEST(AnsiText, BytesOfTheWindowsRangeAreFoundAtEveryPosition) {
  const auto expectedOf = [](const QByteArray &bytes) {
    QString expected;
    for (char c : bytes) expected.append(QChar(referenceChar(static_cast<unsigned char>(c))));
    return expected;
  };
  for (bool wide : {false, true}) {
    const bool used = ansi::useWideRuns(wide);
    SCOPED_TRACE(used ? "runs of 32" : "runs of 16");
    for (int size : {1, 15, 16, 17, 31, 32, 33, 60, 63, 64, 65, 100, 128, 129}) {
      for (int at = 0; at < size; ++at) {
        for (unsigned char special : {0x80, 0x81, 0x9F, 0xA0, 0x7F}) {
          QByteArray bytes(size, 'a');
          bytes[at] = char(special);
          QString expected(size, QLatin1Char('a'));
          expected[at] = QChar(referenceChar(special));
          ASSERT_EQ(ansi::decode(bytes), expected) << size << " " << at << " " << int(special);
          QString appended = QStringLiteral("x");
          ansi::appendDecoded(appended, bytes.constData(), bytes.size());
          ASSERT_EQ(appended, QStringLiteral("x") + expected);
        }
        // With a second and a third such byte in the same text.
        for (int other = at + 1; other < size; other += 7) {
          QByteArray bytes(size, 'b');
          bytes[at] = char(0x80);
          bytes[other] = char(0x9F);
          bytes[size - 1] = char(0x8C);
          ASSERT_EQ(ansi::decode(bytes), expectedOf(bytes)) << size << " " << at << " " << other;
        }
      }
    }
    // A stored field, decoded alone as a record's are.
    for (int at = 0; at < ansi::kFieldWidth; ++at) {
      for (int other : {at, (at + 1) % ansi::kFieldWidth, (at + 31) % ansi::kFieldWidth}) {
        QByteArray bytes(ansi::kFieldWidth, 'c');
        bytes[at] = char(0x85);
        bytes[other] = char(0x99);
        char16_t out[ansi::kFieldWidth];
        ansi::decodeField(out, bytes.constData());
        ASSERT_EQ(QStringView(out, ansi::kFieldWidth), expectedOf(bytes)) << at << " " << other;
      }
    }
    QByteArray every;
    for (int round = 0; round < 3; ++round)
      for (int b = 255; b >= 0; --b) every.append(char(b));
    EXPECT_EQ(ansi::decode(every), expectedOf(every));
  }
}

// The encode, too, works on runs of characters and ends on a run that
// overlaps the one before; a character that needs the table, or that the
// code page cannot hold, must be handled wherever it lies.
TEST(AnsiText, CharactersNeedingTheTableAreEncodedAtEveryPosition) {
  for (int size : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 60, 100}) {
    for (int at = 0; at < size; ++at) {
      for (char16_t special : {u'\u20AC', u'\u0081', u'\u0080', u'\u4E2D', u'\u0100', u'\u00FF', u'\u007F'}) {
        QString text(size, QLatin1Char('a'));
        text[at] = QChar(special);
        QByteArray expected(size, 'a');
        const int byte = referenceByte(special);
        expected[at] = byte >= 0 ? char(byte) : '?';
        ASSERT_EQ(ansi::encode(text), expected) << size << " " << at << " U+" << std::hex << int(special);
        if (size <= ansi::kFieldWidth) {
          ASSERT_EQ(ansi::field(text), expected + QByteArray(ansi::kFieldWidth - size, ' ')) << size << " " << at;
        }
      }
    }
  }
}

TEST(AnsiText, AFieldIsBlankOnlyWhenEveryByteIsASpace) {
  const QByteArray blank(ansi::kFieldWidth, ' ');
  EXPECT_TRUE(ansi::isBlankField(blank.constData()));
  for (int at = 0; at < ansi::kFieldWidth; ++at)
    for (char other : {'\0', 'x', '\xA0', '\t'}) {
      QByteArray field = blank;
      field[at] = other;
      ASSERT_FALSE(ansi::isBlankField(field.constData())) << at << " " << int(other);
    }
}

TEST(AnsiText, ShownSizeStopsAtTheFirstZeroAndDropsTrailingSpaces) {
  struct Case {
    QByteArray field;
    qsizetype shown;
  };
  const Case cases[] = {
      {QByteArray(60, ' '), 0},
      {QByteArray("Ann") + QByteArray(57, ' '), 3},
      {QByteArray("  Ann  b") + QByteArray(52, ' '), 8},
      {QByteArray(60, 'x'), 60},
      {QByteArray("Ann ", 4) + QByteArray(1, '\0') + QByteArray("hidden") + QByteArray(49, ' '), 3},
      {QByteArray(60, '\0'), 0},
      {QByteArray("\x80\xA0 ", 3) + QByteArray(57, ' '), 2},
  };
  for (const Case &c : cases) {
    ASSERT_EQ(c.field.size(), 60);
    EXPECT_EQ(ansi::shownSize(c.field.constData()), c.shown) << c.field.toStdString();
    EXPECT_EQ(ansi::decode(c.field.constData(), c.shown), ansi::trimRight(ansi::shownText(ansi::decode(c.field))));
  }
}
