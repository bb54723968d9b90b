// The office directory's plain rules: the settings and what they refuse,
// the search filter and its escaping, and how an entry's values are made
// safe to show.

#include "directory/directory_contact.h"
#include "directory/directory_filter.h"
#include "directory/directory_person.h"
#include "directory/directory_settings.h"
#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/slot_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A server must be an ldap or ldaps address with a host and, at most, a port. Ports 0 and 70000
// are refused, as are a path, user details and a second address. A trailing line end is trimmed;
// one inside the host is refused.
TEST(DirectorySettings, ServersAreLdapAddressesWithAHostAndNothingMore) {
  struct Case {
    const char *text;
    bool fine;
  } cases[] = {
      {"ldap://ldap.example.org", true},
      {"ldaps://ldap.example.org:636", true},
      {"LDAP://127.0.0.1:3389/", true},
      {"ldap://[::1]:389", true},
      {"", false},
      {"ldap.example.org", false},
      {"http://ldap.example.org", false},
      {"ldap://", false},
      {"ldap://host:0", false},
      {"ldap://host:70000", false},
      {"ldap://host/dc=example,dc=org", false}, // the base goes in its own field
      {"ldap://host ldap://other", false},      // libldap would try a second server
      {"ldap://user@host", false},
      {"ldap://host\n", true}, // trimmed
      {"ldap://ho\nst", false},
  };
  // An empty result means no problem was found.
  for (const Case &c : cases)
    EXPECT_EQ(!directoryServerProblem(QString::fromUtf8(c.text)).has_value(), c.fine) << c.text;
}

TEST(DirectorySettings, APasswordIsNeverSentOverAPlainConnection) {
  DirectorySettings s;
  s.server = QStringLiteral("ldap://ldap.example.org");
  s.base = QStringLiteral("dc=example,dc=org");
  // Setting a bind name below makes the settings carry a password, which plain LDAP refuses.
  // StartTLS or an ldaps server accepts it, but not both at once.
  EXPECT_FALSE(directorySettingsProblem(s)) << "anonymous over plain LDAP";
  s.bindName = QStringLiteral("cn=reader,dc=example,dc=org");
  EXPECT_TRUE(directorySettingsProblem(s));
  s.startTls = true;
  EXPECT_FALSE(directorySettingsProblem(s));
  s.startTls = false;
  s.server = QStringLiteral("ldaps://ldap.example.org");
  EXPECT_FALSE(directorySettingsProblem(s));
  s.startTls = true;
  EXPECT_TRUE(directorySettingsProblem(s)) << "StartTLS inside ldaps";
}

TEST(DirectorySettings, AttributesBaseAndBindNameAreChecked) {
  DirectorySettings good;
  good.server = QStringLiteral("ldaps://ldap.example.org");
  good.base = QStringLiteral("dc=example,dc=org");
  ASSERT_FALSE(directorySettingsProblem(good));
  // Each spoil breaks one field of an otherwise valid set. The breaks are an empty base, a line
  // end in the base or bind name, an empty name attribute, filter characters or a space in an
  // attribute, and an attribute starting with a digit.
  const std::vector<std::function<void(DirectorySettings &)>> spoils = {
      [](DirectorySettings &s) { s.base.clear(); },
      [](DirectorySettings &s) { s.base = QStringLiteral("dc=example\n,dc=org"); },
      [](DirectorySettings &s) { s.bindName = QStringLiteral("cn=x\r"); },
      [](DirectorySettings &s) { s.attributes.name.clear(); },
      [](DirectorySettings &s) { s.attributes.name = QStringLiteral("cn)(uid=*"); },
      [](DirectorySettings &s) { s.attributes.numbers << QStringLiteral("tele phone"); },
      [](DirectorySettings &s) { s.attributes.email = QStringLiteral("1mail"); },
  };
  for (std::size_t i = 0; i < spoils.size(); ++i) {
    DirectorySettings s = good;
    spoils[i](s);
    EXPECT_TRUE(directorySettingsProblem(s)) << "case " << i;
  }
  // A dotted numeric OID is accepted although it starts with a digit.
  DirectorySettings oid = good;
  oid.attributes.title = QStringLiteral("2.5.4.12");
  EXPECT_FALSE(directorySettingsProblem(oid));
}

TEST(DirectorySettings, RoundTripAndAFileChangedIntoNonsenseIsOff) {
  DirectorySettings s;
  s.on = true;
  s.server = QStringLiteral("ldap://127.0.0.1:3389");
  s.startTls = true;
  s.base = QStringLiteral("ou=People,dc=example,dc=org");
  s.bindName = QStringLiteral("cn=Jürgen =\nx");
  s.attributes = DirectoryAttributes::windowsDomain();
  s.pinnedCertificate = QByteArray(64, 'a');
  // Values survive the round trip, but on is decided again on decode. The bind name here holds a
  // line end, so the directory comes back off.
  const DirectorySettings back = DirectorySettings::decode(s.encode());
  EXPECT_EQ(back.server, s.server);
  EXPECT_EQ(back.bindName, s.bindName);
  EXPECT_EQ(back.attributes, s.attributes);
  EXPECT_EQ(back.pinnedCertificate, s.pinnedCertificate);
  EXPECT_FALSE(back.on) << "a bind name with a line end is refused, so the directory stays off";
  s.bindName = QStringLiteral("cn=Jürgen");
  EXPECT_EQ(DirectorySettings::decode(s.encode()), s);

  // Decoding text alone: no server, or a bind name over plain LDAP, leaves it off.
  EXPECT_FALSE(DirectorySettings::decode("on=yes\n").on) << "no server";
  EXPECT_FALSE(DirectorySettings::decode("on=yes\nserver=ldap://h\nbase=dc=x\nbind=cn=r\n").on) << "password in clear";
  // A certificate that will not decode is dropped, and empty text gives the inetOrgPerson
  // attributes.
  EXPECT_TRUE(DirectorySettings::decode("certificate=zz\n").pinnedCertificate.isEmpty());
  EXPECT_EQ(DirectorySettings::decode("").attributes, DirectoryAttributes::inetOrgPerson());
}

TEST(DirectoryFilter, EveryCharacterThatMeansSomethingInAFilterIsEscaped) {
  struct Case {
    const char *typed;
    const char *escaped;
  } cases[] = {
      {"anna", "anna"},
      {"*)(uid=*", "\\2a\\29\\28uid=\\2a"},
      {"a\\b", "a\\5cb"},
      {"Müller", "M\xc3\xbcller"},
      {"x)(|(objectClass=*", "x\\29\\28|\\28objectClass=\\2a"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(escapedFilterValue(QString::fromUtf8(c.typed)), QByteArray(c.escaped)) << c.typed;
  // NUL cannot sit inside the C strings above, so it is checked on its own.
  EXPECT_EQ(escapedFilterValue(QString(QChar(0)) + QStringLiteral("a")), QByteArray("\\00a"));
}

TEST(DirectoryFilter, ANameIsSearchedAlwaysAndTheNumbersWhenTheTextHoldsADigit) {
  const DirectoryAttributes a = DirectoryAttributes::inetOrgPerson();
  // Text is trimmed and wrapped in * on both sides. Digits add the number attributes to the name.
  EXPECT_EQ(directorySearchFilter(a, QStringLiteral(" anna ")), QByteArray("(&(objectClass=person)(|(cn=*anna*)))"));
  EXPECT_EQ(directorySearchFilter(a, QStringLiteral("7946")),
            QByteArray("(&(objectClass=person)(|(cn=*7946*)(telephoneNumber=*7946*)(mobile=*7946*)))"));
  // Under two characters after trimming gives an empty filter, so nothing is searched.
  EXPECT_EQ(directorySearchFilter(a, QStringLiteral("*")), QByteArray()) << "too short";
  EXPECT_EQ(directorySearchFilter(a, QStringLiteral("  a ")), QByteArray()) << "too short";
  // "**" passes the length check and both stars are escaped.
  EXPECT_EQ(directorySearchFilter(a, QStringLiteral("**")), QByteArray("(&(objectClass=person)(|(cn=*\\2a\\2a*)))"));
}

TEST(DirectoryPerson, ValuesAreShownOnlyAsCleanText) {
  struct Case {
    QByteArray value;
    const char *shown;
  } cases[] = {
      {"Anna Berg", "Anna Berg"},
      {"Anna\x07 Berg\x1b[2J", "Anna Berg[2J"},
      {"Anna\nBerg", "Anna Berg"},
      {"\xe2\x80\xae"
       "greB annA",
       "greB annA"}, // right-to-left override dropped
      {"A\xe2\x81\xa6"
       "b\xe2\x80\x8f",
       "Ab"},                   // isolates and marks dropped
      {"\xff\xfe\x00\x01", ""}, // binary: not text
      {"J\xc3\xbcrgen", "J\xc3\xbcrgen"},
      {"J\xc3", "J"}, // cut inside a character
      {"\xc2\x9b"
       "31m",
       "31m"}, // C1 control
  };
  for (const Case &c : cases)
    EXPECT_EQ(shownDirectoryText(c.value), QString::fromUtf8(c.shown)) << c.value.toHex().data();
  // The second argument caps the length: 5000 characters come out as 120.
  EXPECT_EQ(shownDirectoryText(QByteArray(5000, 'x'), 120).size(), 120);
}

TEST(DirectoryPerson, AnEntryIsReadThroughTheChosenAttributesWhateverTheirCase) {
  DirectoryRawEntry entry;
  entry.dn = "uid=anna,ou=People,dc=example,dc=org";
  // "CN" still matches the cn attribute, so names match whatever their case.
  entry.attributes = {{"CN", {"Anna Berg", "A. Berg"}},
                      {"telephoneNumber", {"+49 30 1234 7946", "\xff\x01"}},
                      {"mobile", {"+49 170 555", "+49 30 1234 7946"}},
                      {"mail", {"anna@example.org"}},
                      {"o", {"Example"}}};
  const DirectoryPerson p = directoryPersonOf(entry, DirectoryAttributes::inetOrgPerson());
  EXPECT_EQ(p.name, QStringLiteral("Anna Berg"));
  // Numbers come from telephoneNumber and then mobile. The binary "\xff\x01" is dropped, and the
  // second 7946 number is dropped as a repeat; only the first CN value becomes the name.
  EXPECT_EQ(p.numbers, (QStringList{QStringLiteral("+49 30 1234 7946"), QStringLiteral("+49 170 555")}));
  EXPECT_EQ(p.email, QStringLiteral("anna@example.org"));
  EXPECT_EQ(p.organisation, QStringLiteral("Example"));
  EXPECT_TRUE(p.title.isEmpty());
}

TEST(DirectoryContact, APersonBecomesAContactWithEveryNumberAndTheOrganisationKeptBeside) {
  DirectoryPerson p;
  p.name = QStringLiteral("Łukasz Żółć");
  p.numbers = {QStringLiteral("+48 22 555 0100"), QStringLiteral("+48 600 555 010"), QStringLiteral("+48 22 555 0199")};
  p.email = QStringLiteral("lukasz@example.org");
  p.organisation = QStringLiteral("Example Sp. z o.o.");
  p.title = QStringLiteral("Engineer");
  // The first number goes to the main entry and the rest fill the extra slots in order; slot 2
  // stays empty.
  const ContactRecord r = contactRecordOf(p);
  // Characters outside Windows-1252 lose their accents: Ł to L, Ż to Z, ć to c, while ó is kept.
  EXPECT_EQ(ansi::trimRight(r.main.name), QStringLiteral("Lukasz Zólc")) << "ó is Windows-1252; Ł, Ż and ć are not";
  EXPECT_EQ(ansi::trimRight(r.main.number), QStringLiteral("+48 22 555 0100"));
  EXPECT_EQ(ansi::trimRight(r.main.email), QStringLiteral("lukasz@example.org"));
  EXPECT_EQ(ansi::trimRight(r.extra[0].number), QStringLiteral("+48 600 555 010"));
  EXPECT_EQ(ansi::trimRight(r.extra[1].number), QStringLiteral("+48 22 555 0199"));
  EXPECT_EQ(ansi::trimRight(r.extra[2].name), QString());
  // Organisation and title have no field, so they go to free leftover lines.
  EXPECT_EQ(leftOversOf(p).free, (QByteArrayList{"ORG:Example Sp. z o.o.", "TITLE:Engineer"}));
  EXPECT_EQ(leftovers::freeValue(leftOversOf(p), "ORG"), QStringLiteral("Example Sp. z o.o."));
  EXPECT_TRUE(ansi::canEncode(ansi::trimRight(r.main.name)));
}

TEST(DirectoryContact, TextNoFieldCanHoldBecomesAQuestionMarkAndIsCutToTheField) {
  // Each character no field can hold becomes ?, and text is cut to 60 characters.
  EXPECT_EQ(fieldTextOf(QStringLiteral("王小明")), QStringLiteral("???"));
  EXPECT_EQ(fieldTextOf(QString(80, QLatin1Char('x'))).size(), 60);
  EXPECT_EQ(fieldTextOf(QStringLiteral("Café Müller")), QStringLiteral("Café Müller"));
}

// What was left under an empty slot (notes, card lines of a contact taken
// away by an older copy) never becomes the copied person's.
TEST(DirectoryContact, ACopyIntoAGroupStartsWithoutWhatWasLeftUnderTheSlot) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  ContactRecord first = blankContactRecord();
  first.main.name = ansi::padded("First");
  writeContact(folder, 4, 0, first);
  // Only slot 0 holds a contact, so slot 1 is empty but has stale side files of every kind under
  // it.
  for (const SideFile which : kSideFiles) {
    QFile stale(sideFilePath(folder, 4, 1, which));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(which == SideFile::Notes ? "someone else's notes" : "ORG:Someone Else's Company\r\n");
  }
  DirectoryPerson p;
  p.name = "Ada Lovelace";
  p.numbers = {"+44 20 7946 0018"};
  // The copy takes the first empty slot, 1.
  ASSERT_EQ(copyIntoGroup(folder, 4, p), 1);
  // The stale files are gone: nothing left under the slot reaches the new person.
  EXPECT_EQ(readSideFiles(folder, 4, 1), SideFiles{});
  EXPECT_EQ(shownContactName(readContact(folder, 4, 1)), "Ada Lovelace");

  // One with an organisation has its own lines, and nothing else's.
  p.name = "Charles Babbage";
  p.organisation = "Analytical; Engines, Ltd";
  ASSERT_EQ(copyIntoGroup(folder, 4, p), 2);
  const SideFiles made = readSideFiles(folder, 4, 2);
  EXPECT_FALSE(made.notes);
  ASSERT_TRUE(made.leftOvers);
  // The semicolon and comma in the organisation are escaped with backslashes on its ORG line.
  EXPECT_EQ(leftovers::decode(*made.leftOvers).free, QByteArrayList{"ORG:Analytical\\; Engines\\, Ltd"});
}
