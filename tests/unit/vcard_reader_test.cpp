// Reading vCards as phones, mail programs and address books write them.

#include "exchange/vcard_reader.h"

#include <gtest/gtest.h>

namespace {

// The result must hold exactly one contact and no broken cards. The EXPECTs do not stop the test,
// so a failing read still reaches front().
const ExchangeContact &only(const ReadContacts &read) {
  EXPECT_EQ(read.contacts.size(), 1u);
  EXPECT_TRUE(read.brokenLines.empty());
  return read.contacts.front();
}

// N's family and given parts are shown as "given family". The CELL;PREF number becomes the main
// number, and the WORK number becomes the only extra entry, named "Work". In the note, =0D=0A
// decodes to CR LF and the soft break joins "s" and "oftly". The folded base64 PHOTO and the blank
// line add no extra entry, so exactly one remains.
TEST(VCardReader, ReadsAPhonesVersion21Card) {
  const ReadContacts read = readVCards("BEGIN:VCARD\r\n"
                                       "VERSION:2.1\r\n"
                                       "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;\r\n"
                                       "TEL;WORK:030 1234\r\n"
                                       "TEL;CELL;PREF:+49 170 1234567\r\n"
                                       "EMAIL;INTERNET:j@example.org\r\n"
                                       "NOTE;ENCODING=QUOTED-PRINTABLE:first=0D=0Asecond line, broken s=\r\n"
                                       "oftly\r\n"
                                       "PHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\r\n"
                                       " AAAQABAAD\r\n"
                                       "\r\n"
                                       "END:VCARD\r\n");
  const ExchangeContact &c = only(read);
  EXPECT_EQ(c.name, QStringLiteral("Jürgen Müller"));
  EXPECT_EQ(c.number, QStringLiteral("+49 170 1234567"));
  EXPECT_EQ(c.email, QStringLiteral("j@example.org"));
  ASSERT_EQ(c.extra.size(), 1u);
  EXPECT_EQ(c.extra[0].name, QStringLiteral("Work"));
  EXPECT_EQ(c.extra[0].number, QStringLiteral("030 1234"));
  EXPECT_EQ(c.notes, QStringLiteral("first\r\nsecond line, broken softly"));
}

// A property and an X-ABLabel in the same item group form one extra entry named by the label, so
// item1's number is "Boat". The pref TEL becomes the main number although it comes after
// item1.TEL. The HOME email becomes the main email, and the WORK email becomes an extra entry
// named "Work". The escaped comma in CATEGORIES stays inside the first category, which becomes the
// group name. X-UNKNOWN adds no entry, so there are three extras.
TEST(VCardReader, ReadsItemGroupsWithLabelsAndThePreferredNumber) {
  const ReadContacts read = readVCards("BEGIN:VCARD\n"
                                       "VERSION:3.0\n"
                                       "N:Doe;Jane;;;\n"
                                       "FN:Jane Doe\n"
                                       "item1.TEL:555-1234\n"
                                       "item1.X-ABLabel:Boat\n"
                                       "item2.EMAIL;type=INTERNET:boat@example.com\n"
                                       "item2.X-ABLabel:_$!<Other>!$_\n"
                                       "TEL;type=CELL;type=pref:555-9999\n"
                                       "EMAIL;TYPE=INTERNET,HOME:jane@example.com\n"
                                       "EMAIL;TYPE=INTERNET,WORK:jane@work.example.com\n"
                                       "CATEGORIES:Friends\\, old,Work\n"
                                       "X-UNKNOWN;FOO=bar:whatever\n"
                                       "END:VCARD\n");
  const ExchangeContact &c = only(read);
  EXPECT_EQ(c.name, QStringLiteral("Jane Doe"));
  EXPECT_EQ(c.number, QStringLiteral("555-9999"));
  EXPECT_EQ(c.email, QStringLiteral("jane@example.com"));
  EXPECT_EQ(c.groupName, QStringLiteral("Friends, old"));
  ASSERT_EQ(c.extra.size(), 3u);
  EXPECT_EQ(c.extra[0].name, QStringLiteral("Boat"));
  EXPECT_EQ(c.extra[0].number, QStringLiteral("555-1234"));
  EXPECT_EQ(c.extra[1].email, QStringLiteral("boat@example.com"));
  EXPECT_EQ(c.extra[2].name, QStringLiteral("Work"));
  EXPECT_EQ(c.extra[2].email, QStringLiteral("jane@work.example.com"));
}

// For VALUE=uri, the "tel:" and "mailto:" prefixes are stripped. The lowest PREF (1) picks the
// main number even though it is listed second. The work number's ";ext=12" is appended after a
// comma. In NOTE, an escaped \n becomes CR LF in the notes, and an escaped comma becomes a plain
// comma.
TEST(VCardReader, ReadsVersion4WithTelLinksAndPreferenceNumbers) {
  const ReadContacts read = readVCards("BEGIN:VCARD\r\n"
                                       "VERSION:4.0\r\n"
                                       "FN:Ann Example\r\n"
                                       "TEL;VALUE=uri;TYPE=work;PREF=2:tel:+1-555-0100;ext=12\r\n"
                                       "TEL;VALUE=uri;PREF=1:tel:+1-555-0199\r\n"
                                       "EMAIL:mailto:ann@example.com\r\n"
                                       "NOTE:Line one\\nLine two\\, with comma\r\n"
                                       "END:VCARD\r\n");
  const ExchangeContact &c = only(read);
  EXPECT_EQ(c.number, QStringLiteral("+1-555-0199"));
  EXPECT_EQ(c.email, QStringLiteral("ann@example.com"));
  ASSERT_EQ(c.extra.size(), 1u);
  EXPECT_EQ(c.extra[0].number, QStringLiteral("+1-555-0100,12")); // the extension after the dialing's pause
  EXPECT_EQ(c.extra[0].name, QStringLiteral("Work"));
  EXPECT_EQ(c.notes, QStringLiteral("Line one\r\nLine two, with comma"));
}

// The name is taken from FN if present. Otherwise it comes from N in the order prefix, given,
// additional, family, suffix. Otherwise it is the first ORG part, and otherwise the email.
TEST(VCardReader, NamesACardByWhatItHas) {
  struct Case {
    const char *properties;
    const char *name;
  } cases[] = {
      {"FN:Full\nN:Fam;Giv;;;\n", "Full"},
      {"N:Fam;Giv;Mid;Dr.;Jr.\n", "Dr. Giv Mid Fam Jr."},
      {"ORG:Acme Inc.;Sales\n", "Acme Inc."},
      {"EMAIL:only@example.com\n", "only@example.com"},
  };
  for (const Case &c : cases) {
    const ReadContacts read = readVCards(QByteArray("BEGIN:VCARD\nVERSION:3.0\n") + c.properties + "END:VCARD\n");
    ASSERT_EQ(read.contacts.size(), 1u) << c.properties;
    EXPECT_EQ(read.contacts[0].name, QString::fromUtf8(c.name));
  }
}

TEST(VCardReader, SkipsBrokenCardsAndCountsThemByLine) {
  const ReadContacts read = readVCards("BEGIN:VCARD\n" // 1: fine
                                       "FN:First\n"
                                       "END:VCARD\n"
                                       "BEGIN:VCARD\n" // 4: no name at all
                                       "TEL:123\n"
                                       "END:VCARD\n"
                                       "BEGIN:VCARD\n" // 7: never ends
                                       "FN:Unended\n"
                                       "BEGIN:VCARD\n" // 9: fine, with an agent inside
                                       "FN:Second\n"
                                       "AGENT:\n"
                                       "BEGIN:VCARD\n"
                                       "FN:Agent\n"
                                       "END:VCARD\n"
                                       "END:VCARD\n"
                                       "garbage between cards\n"
                                       "BEGIN:VCARD\n" // 17: cut off at the end
                                       "FN:Cut");
  ASSERT_EQ(read.contacts.size(), 2u);
  EXPECT_EQ(read.contacts[0].name, QStringLiteral("First"));
  EXPECT_EQ(read.contacts[1].name, QStringLiteral("Second"));
  EXPECT_EQ(read.contacts[1].line, 9);
  EXPECT_EQ(read.brokenLines, (std::vector<int>{4, 7, 17}));
}

// Neither the noise nor the unclosed quoted parameter may crash the reader. Each file holds at
// most one BEGIN:VCARD line, so at most one contact or broken card can come out.
TEST(VCardReader, SurvivesAnyBytes) {
  QByteArray noise;
  for (int i = 0; i < 4096; ++i) noise.append(char((i * 7919) % 256));
  for (const QByteArray &file : {noise, "BEGIN:VCARD\n" + noise, QByteArray("BEGIN:VCARD\nFN;=\"::\n")}) {
    const ReadContacts read = readVCards(file);
    EXPECT_LE(read.contacts.size() + read.brokenLines.size(), 1u);
  }
}

TEST(VCardReader, ReadsCrOnlyLfOnlyAndCrLfLineEndsAlike) {
  const QByteArray card = "BEGIN:VCARD\nVERSION:3.0\nFN:Carol Mac\nTEL:555 0101\nNOTE:one\\ntwo\n folded\nEND:VCARD\n"
                          "BEGIN:VCARD\nVERSION:3.0\nFN:Dan Mac\nEND:VCARD\n";
  QByteArray crlf = card, cr = card;
  crlf.replace("\n", "\r\n");
  cr.replace("\n", "\r");
  for (const QByteArray &file : {card, crlf, cr}) {
    const ReadContacts read = readVCards(file);
    ASSERT_EQ(read.contacts.size(), 2u) << file.toStdString();
    EXPECT_TRUE(read.brokenLines.empty());
    EXPECT_EQ(read.contacts[0].name, QStringLiteral("Carol Mac"));
    EXPECT_EQ(read.contacts[0].number, QStringLiteral("555 0101"));
    EXPECT_EQ(read.contacts[0].notes, QStringLiteral("one\r\ntwofolded"));
    EXPECT_EQ(read.contacts[1].line, 8);
  }
}

// Properties with no field of their own are kept as they came in leftOverLines, with the group
// upper-cased (ITEM3) and the label name upper-cased. The item3 label line comes last, after
// X-PHONE-SPECIFIC, although it was read before it. PRODID, VERSION, NOTE and UID are not kept
// there. keptBeside names each kind of kept property once, in the order first seen, and nothing is
// reported as not kept.
TEST(VCardReader, KeepsWhatASlotHasNoFieldForAsItCameAndNamesIt) {
  const ReadContacts read = readVCards("BEGIN:VCARD\r\n"
                                       "VERSION:3.0\r\n"
                                       "PRODID:-//Some Phone//EN\r\n"
                                       "N:Okafor;Grace;Adaeze;Dr.;\r\n"
                                       "FN:Grace Okafor\r\n"
                                       "NICKNAME:Gee\r\n"
                                       "ORG:Okafor Clinic;Surgery\r\n"
                                       "TITLE:Surgeon\r\n"
                                       "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\n"
                                       "BDAY:1980-02-29\r\n"
                                       "TEL;TYPE=CELL:+234 801 000 0001\r\n"
                                       "URL:https://clinic.example\r\n"
                                       "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n"
                                       "CATEGORIES:Work,Doctors\r\n"
                                       "item3.X-ABDATE:2001-05-04\r\n"
                                       "item3.X-ABLabel:Wedding\r\n"
                                       "X-PHONE-SPECIFIC:whatever\r\n"
                                       "NOTE:a note\r\n"
                                       "UID:abc\r\n"
                                       "END:VCARD\r\n");
  const ExchangeContact &c = only(read);
  EXPECT_EQ(c.leftOverLines,
            (QByteArrayList{"NICKNAME:Gee", "ORG:Okafor Clinic;Surgery", "TITLE:Surgeon",
                            "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria", "BDAY:1980-02-29",
                            "URL:https://clinic.example", "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ",
                            "ITEM3.X-ABDATE:2001-05-04", "X-PHONE-SPECIFIC:whatever", "ITEM3.X-ABLABEL:Wedding"}));
  // What a field holds is kept as it came too, for its parameters and parts.
  EXPECT_EQ(c.asReadLines, (QByteArrayList{"N:Okafor;Grace;Adaeze;Dr.;", "FN:Grace Okafor", "CATEGORIES:Work,Doctors",
                                           "TEL;TYPE=CELL:+234 801 000 0001"}));
  EXPECT_EQ(c.keptBeside,
            (QStringList{"nicknames", "organisations", "titles", "addresses", "birthdays", "web addresses", "photos"}));
  EXPECT_TRUE(c.notKept.isEmpty()) << c.notKept.join(", ").toStdString();

  // A 2.1 value in quoted-printable is kept as the text it says.
  const ExchangeContact phone =
      only(readVCards("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ann\r\n"
                      "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1=0D=0A"
                      "Hof;Berlin\r\nEND:VCARD\r\n"));
  // The quoted-printable address is decoded and its ß is stored as UTF-8. The bare HOME parameter
  // is written as TYPE=HOME, and CHARSET and ENCODING are dropped. The decoded CR LF is written as
  // an escaped \n.
  EXPECT_EQ(phone.leftOverLines, QByteArrayList{"ADR;TYPE=HOME:;;Hauptstra\xC3\x9F"
                                                "e 1\\nHof;Berlin"});
}

} // namespace
