// The one number rule, by libphonenumber linked in as the module holds it,
// and by the digits alone as a program without the module falls back to.

#include "dialing/number_match.h"
#include "dialing/number_to_dial.h"
#include "dialing/phone_number_rule.h"
#include "dialing/user_country.h"

#include <gtest/gtest.h>

namespace {

const NumberRule *const kRule = &phoneNumberRule();

} // namespace

TEST(SameNumber, OneLineHoweverWrittenInItsCountryAndFromAbroad) {
  const struct {
    const char *a, *b, *country;
    bool same;
  } cases[] = {
      // The United Kingdom: international, national, the access prefix, a caller ID.
      {"+44 20 7946 0018", "020 7946 0018", "GB", true},
      {"+44 20 7946 0018", "0044 20 7946-0018", "GB", true},
      {"020 7946 0018", "02079460018", "GB", true},
      {"+44 (0)20 7946 0018", "02079460018", "GB", true},
      {"020 7946 0018", "020 7946 0019", "GB", false},
      // Read in another country, a national number is that country's.
      {"+44 20 7946 0018", "020 7946 0018", "DE", false},
      {"+44 20 7946 0018", "0044 20 7946 0018", "DE", true},
      // The United States dial out with 011.
      {"+1 212 555 0142", "(212) 555-0142", "US", true},
      {"011 44 20 7946 0018", "+44 20 7946 0018", "US", true},
      {"212-555-0142", "1 212 555 0142", "US", true},
      // Germany.
      {"030 1234567", "+49 30 1234567", "DE", true},
      {"0049 (30) 123 45 67", "030/1234567", "DE", true},
      {"030 1234567", "040 1234567", "DE", false},
      // A number with an extension is its line's; two extensions are two.
      {"020 7946 0018 ext. 123", "+44 20 7946 0018 x123", "GB", true},
      {"020 7946 0018 ext. 123", "02079460018", "GB", true},
      {"020 7946 0018 ext. 123", "020 7946 0018 ext. 124", "GB", false},
      // No country known: international forms only, else the digits.
      {"+44 20 7946 0018", "0044 20 7946 0018", "", false},
      {"020 7946 0018", "02079460018", "", true},
      // Not numbers the plan knows: the digits alone decide.
      {"*31#", "*31#", "GB", true},
      {"7946", "7946", "GB", true},
      {"", "", "GB", false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(sameNumber(c.a, c.b, c.country, kRule), c.same) << c.a << " | " << c.b << " in " << c.country;
    EXPECT_EQ(sameNumber(c.b, c.a, c.country, kRule), c.same) << c.b << " | " << c.a << " in " << c.country;
  }
}

TEST(SameNumber, WithoutTheModuleTheDigitsAloneDecide) {
  EXPECT_TRUE(sameNumber("020 7946 0018", "(020) 7946-0018", "GB", nullptr));
  EXPECT_FALSE(sameNumber("+44 20 7946 0018", "020 7946 0018", "GB", nullptr));
}

TEST(SameNumber, AStoredFieldEndsAtItsCharacterZeroAndForeignBytesAreNoNumber) {
  using namespace std::string_literals;
  EXPECT_TRUE(sameNumber("020 7946 0018\0 99"s, "+44 20 7946 0018", "GB", kRule));
  EXPECT_FALSE(sameNumber("020 7946 0018\xe9", "+44 20 7946 0018", "GB", kRule));
  EXPECT_FALSE(sameNumber(std::string(500, '1'), "+44 20 7946 0018", "GB", kRule));
}

TEST(NumberSearch, FindsDigitsInARowAndWholeOrLeadingNumbersHoweverWritten) {
  const struct {
    const char *typed, *stored, *country;
    bool found;
  } cases[] = {
      {"7946", "+44 20 7946 0018", "GB", true},
      {"79460018", "020 7946-0018", "GB", true},
      {"7946 0018", "020 7946-0018", "GB", true},
      {"+44 20 7946 0018", "020 7946 0018", "GB", true},
      {"0044 20 7946 0018", "020 7946 0018                              ", "GB", true},
      {"02079460018", "+44 (0)20 7946 0018", "GB", true},
      {"+44 20 7946", "020 7946 0018", "GB", true},
      {"+44 20 7946 0019", "020 7946 0018", "GB", false},
      {"011 49 30 1234567", "030 1234567", "US", false}, // a national number in the US is American
      {"011 49 30 1234567", "+49 30 1234567", "US", true},
      {"0049 30 1234567", "030 1234567", "DE", true},
      {"020 7946 0018 x123", "020 7946 0018", "GB", false}, // not the extension asked for
      {"02079460018", "020 7946 0018 x123", "GB", true},
      {"5555", "020 7946 0018", "GB", false},
      {"7946", "", "GB", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NumberSearch(c.typed, c.country, kRule).matches(c.stored), c.found)
        << c.typed << " in " << c.stored << " (" << c.country << ")";
}

TEST(NumberSearch, WithoutTheModuleFindsDigitsInARowOnly) {
  EXPECT_TRUE(NumberSearch("7946", "GB", nullptr).matches("+44 20 7946 0018"));
  EXPECT_FALSE(NumberSearch("+44 20 7946 0018", "GB", nullptr).matches("020 7946 0018"));
}

TEST(isNumberSearchText, DigitsWithTheirSeparatorsOnly) {
  for (const char *yes : {"7946", "+44 20 7946-0018", "(212) 555.0142", "030/1234567", " 12 "})
    EXPECT_TRUE(isNumberSearchText(yes)) << yes;
  for (const char *no : {"", "+", "ann", "020 x123", "a@b.c", "R2D2"}) EXPECT_FALSE(isNumberSearchText(no)) << no;
}

// The "+" of every road: the digits as today for numbers written in full, a
// trunk prefix written in brackets left out, and without the module the
// digits as written.
TEST(NumberToDial, APlusNumberDialsTheCountryCodeAndNationalDigitsOfTheRule) {
  const struct {
    const char *stored, *prefix, *withRule, *withoutRule;
  } cases[] = {
      {"+852-2345-6789", "00", "0085223456789", "0085223456789"},
      {"  +1 (800) 555-0199 ", "011", "01118005550199", "01118005550199"},
      {"+44 20 7946 0018,,123", "00", "00442079460018,,123", "00442079460018,,123"},
      {"+44 (0)20 7946 0018", "00", "00442079460018", "004402079460018"},
      {"+49 (0)30 1234567", "00", "0049301234567", "00490301234567"},
      {"+39 06 1234 5678", "00", "00390612345678", "00390612345678"}, // Italy keeps its 0
      {"+1 (800) FLOWERS", "011", "0111800", "0111800"},
      {"(234) 234-2345", "00", "2342342345", "2342342345"},
      {"++44", "00", "0044", "0044"},
      {"+", "00", "00", "00"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(numberToDial(QString::fromLatin1(c.stored), QString::fromLatin1(c.prefix), kRule), c.withRule)
        << c.stored;
    EXPECT_EQ(numberToDial(QString::fromLatin1(c.stored), QString::fromLatin1(c.prefix), nullptr), c.withoutRule)
        << c.stored;
  }
}

TEST(userCountry, ComesFromTheKeyFileOrTheFallback) {
  const struct {
    const char *file, *country;
  } cases[] = {
      {"", "FR"},
      {"InternationalPrefix=011\nCountry=US\n", "US"},
      {"[PhoneLinks]\r\n Country = gb \r\n", "GB"},
      {"Country=GBR\n", "FR"},
      {"Country=1A\n", "FR"},
      {"Country=\n", "FR"},
  };
  for (const auto &c : cases) EXPECT_EQ(userCountryFrom(c.file, "FR"), c.country) << c.file;
}
