#include "dialing/number_to_dial.h"
#include "platform/desktop/alert_sound.h"
#include "ui/number_filter.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(DialableCharacters, KeepOnlyWhatTheModemDialsInOrder) {
  const struct {
    const char *shown, *dialled;
  } cases[] = {
      {"(234) 234 2345", "2342342345"},
      {"9,234 234 2345", "9,2342342345"},
      {"234-234-2345", "2342342345"},
      {" *31#0 ", "*31#0"},
      {"+1 (800) FLOWERS", "1800"},
      {"", ""},
      {"ATH\r\n;", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(dialableCharacters(QString::fromLatin1(c.shown)), c.dialled) << c.shown;
}

// Every road to a dial (the Dial buttons, the entries, redial, links) reads a
// number through this one rule.
TEST(NumberToDial, ALeadingPlusIsTheInternationalPrefixAndTheRestIsReducedToDialableCharacters) {
  const struct {
    const char *stored, *prefix, *dialled;
  } cases[] = {
      {"+852-2345-6789", "00", "0085223456789"},
      {"  +1 (800) 555-0199 ", "011", "01118005550199"},
      {"+44 20 7946 0018,,123", "00", "00442079460018,,123"},
      {"(234) 234-2345", "00", "2342342345"},
      {"9,+44 20", "00", "9,4420"}, // a "+" that does not lead is formatting
      {"++44", "00", "0044"},       // only the first "+" is the prefix
      {"+", "00", "00"},
      // An extension is dialled after a pause, never run on from the number.
      {"300;ext=12", "00", "300,12"},
      {"+44 20 7946 0018;EXT=12;x=y", "00", "00442079460018,12"},
      {"300 ;ext=", "00", "300"},
      {"", "00", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(numberToDial(QString::fromLatin1(c.stored), QString::fromLatin1(c.prefix)), c.dialled) << c.stored;
}

TEST(filterNumberKey, LetsNumberCharactersThroughAndRefusesTheRestWithTheAlert) {
  for (char16_t c : std::u16string_view(u",1234567890- )(#*\b\r")) {
    std::int16_t code = std::int16_t(c);
    const int alerts = alertSoundCount();
    filterNumberKey(code);
    EXPECT_EQ(code, std::int16_t(c)) << int(c);
    EXPECT_EQ(alertSoundCount(), alerts);
  }
  for (char16_t c : std::u16string_view(u"+aZ.;/\x16\t\n\u00e9")) {
    std::int16_t code = std::int16_t(c);
    const int alerts = alertSoundCount();
    filterNumberKey(code);
    EXPECT_EQ(code, 0) << int(c);
    EXPECT_EQ(alertSoundCount(), alerts + 1);
  }
}
