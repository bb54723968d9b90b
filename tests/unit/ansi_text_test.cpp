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
  EXPECT_EQ(ansi::trimRight(QStringLiteral("  a b  ")), QStringLiteral("  a b"));
}
