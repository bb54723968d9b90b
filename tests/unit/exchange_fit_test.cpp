// Contacts from outside fitted to records: replaced characters, cut texts,
// CSV columns found by their headers, and where imported contacts go.

#include "exchange/contact_import.h"
#include "exchange/contacts_file.h"
#include "exchange/csv_contacts.h"
#include "exchange/plain_text.h"
#include "store/ansi_text.h"
#include "store/group_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PlainText, ReplacesWhatWindows1252CannotHold) {
  struct Case {
    QString in;
    QString out;
    bool replaced;
  } cases[] = {
      {QStringLiteral("Müller €"), QStringLiteral("Müller €"), false},
      {QStringLiteral("Łukasz Wałęsa"), QStringLiteral("Lukasz Walesa"), true},
      {QStringLiteral("Łódź"), QStringLiteral("Lódz"), true},
      {QStringLiteral("Dvořák"), QStringLiteral("Dvorák"), true},
      {QStringLiteral("ﬁne"), QStringLiteral("fine"), true},
      {QStringLiteral("Ｆｕｌｌ"), QStringLiteral("Full"), true},
      {QStringLiteral("日本"), QStringLiteral("??"), true},
      {QStringLiteral("smile 😀"), QStringLiteral("smile ?"), true},
      {QStringLiteral("a−b"), QStringLiteral("a-b"), true},
  };
  // Letters Windows-1252 holds (ü, €, ó, á) stay, so only the first case has replaced false. Other
  // letters lose their marks, and ligatures and full-width forms become plain letters. What has no
  // near letter becomes '?', one per character, even for an emoji made of two UTF-16 units.
  for (const Case &c : cases) {
    const FittedText f = fitText(c.in, ansi::kFieldWidth);
    EXPECT_EQ(f.text, c.out) << c.in.toStdString();
    EXPECT_EQ(f.replaced, c.replaced) << c.in.toStdString();
    EXPECT_FALSE(f.cut);
    // Whatever came in, the fitted text must be encodable.
    EXPECT_TRUE(ansi::canEncode(f.text));
  }
}

TEST(PlainText, CutsFieldsButNeverNotes) {
  // A width of -1 leaves 100 characters whole, while the field width cuts them. 60 characters fit
  // a field without a cut, and the next test shows that the cut lands at 60.
  const QString longText(100, QLatin1Char('x'));
  const FittedText field = fitText(longText, ansi::kFieldWidth);
  EXPECT_EQ(field.text.size(), ansi::kFieldWidth);
  EXPECT_TRUE(field.cut);
  EXPECT_EQ(fitText(longText, -1).text, longText);
  EXPECT_FALSE(fitText(QString(60, QLatin1Char('y')), ansi::kFieldWidth).cut);
}

TEST(FitContact, ListsEveryChangeAndKeepsTwentyFiveEntries) {
  ExchangeContact c;
  // Ł becomes L and the 77-character name is cut to 60. 'Lukasz ' is 7 characters, which leaves 53
  // n's.
  c.name = QStringLiteral("Łukasz ") + QString(70, QLatin1Char('n'));
  c.number = QStringLiteral("123");
  for (int i = 0; i < 30; ++i)
    c.extra.push_back({QStringLiteral("E%1").arg(i), QString::number(i), {}, kWhite, {}, {}});
  // With E3 at entry 0, the rest fill in order from entry 1: E0, E1, E2, E4 and so on, up to E24
  // at entry 24. That leaves E25 to E29 out, the 5 counted in the last change.
  c.extra[3].index = 0; // an entry that knows its place takes it first
  // E5 lands at entry 5 and is reported one-based as entry 6; likewise E6's email is entry 7.
  c.extra[5].number = QString(65, QLatin1Char('9'));
  c.extra[6].email = QStringLiteral("\u017Bofia@example.org");
  const FittedContact f = fitContact(c);
  EXPECT_EQ(f.record.main.name.toString(), (QStringLiteral("Lukasz ") + QString(53, QLatin1Char('n'))));
  EXPECT_EQ(f.record.extra[0].name.trimmed(), QStringLiteral("E3"));
  EXPECT_EQ(f.record.extra[1].name.trimmed(), QStringLiteral("E0"));
  EXPECT_EQ(f.record.extra[24].name.trimmed(), QStringLiteral("E24"));
  // The changes come as one list: the name's changes first, then each entry's in entry order, then
  // the count left out.
  EXPECT_EQ(f.changes, (QStringList{"name: characters replaced", "name: cut to 60 characters",
                                    "entry 6 number: cut to 60 characters", "entry 7 email: characters replaced",
                                    "5 numbers or addresses beyond the 25 additional entries left out"}));
}

TEST(ContactsFile, KeepsNoMoreThanADataSetHoldsAndCountsTheRest) {
  // 3,010 different cards, each followed by a repeat of itself.
  QByteArray cards;
  // The loops give 6020 cards. The kept count equals kGroupCount * kSlotsPerGroup and ends at
  // P2999, so that product is 3000.
  for (int i = 0; i < 3010; ++i)
    for (int twice = 0; twice < 2; ++twice)
      cards += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:P%1\r\nTEL:%1\r\nEND:VCARD\r\n").arg(i).toUtf8();
  ContactsFile file;
  file.vcards = cards;
  const FittedFile fitted = fitContactsFile(file, {});
  ASSERT_EQ(fitted.contacts.size(), std::size_t(kGroupCount * kSlotsPerGroup));
  EXPECT_EQ(fitted.contacts.back().record.main.name.trimmed(), QStringLiteral("P2999"));
  // Only the repeats of kept cards count as repeated, which gives 3000.
  EXPECT_EQ(fitted.repeated, 3000);
  EXPECT_EQ(fitted.leftOver, 20); // the last ten and their repeats
  EXPECT_TRUE(fitted.brokenLines.empty());

  ImportReport report;
  report.leftOver = fitted.leftOver;
  // importReportText turns leftOver into its own line of the report.
  EXPECT_TRUE(importReportText(report).contains("Not read, more than a data set holds: 20"));
}

TEST(CsvHeaders, FindColumnsByTheirCommonNames) {
  struct Case {
    const char *header;
    CsvRole role;
  } cases[] = {
      {"Name", CsvRole::Name},
      {"Display Name", CsvRole::Name},
      {"First Name", CsvRole::FirstName},
      {"Given Name", CsvRole::FirstName},
      {"Middle Name", CsvRole::MiddleName},
      {"Last Name", CsvRole::LastName},
      {"Family Name", CsvRole::LastName},
      {"Surname", CsvRole::LastName},
      {"Phone", CsvRole::Phone},
      {"Business Phone", CsvRole::Phone},
      {"Phone 1 - Value", CsvRole::Phone},
      {"Phone 1 - Type", CsvRole::Ignore},
      {"Work Phone", CsvRole::Phone},
      {"Mobile Phone", CsvRole::Mobile},
      {"Mobile Number", CsvRole::Mobile},
      {"Cell", CsvRole::Mobile},
      {"E-mail Address", CsvRole::Email},
      {"Primary Email", CsvRole::Email},
      {"E-mail 1 - Value", CsvRole::Email},
      {"Notes", CsvRole::Notes},
      {"Business Fax", CsvRole::Ignore},
      {"Birthday", CsvRole::Ignore},
      {"", CsvRole::Ignore},
  };
  // Common header spellings map to one role. 'Phone 1 - Type' is ignored while its '- Value'
  // column is read, and fax, birthday and empty headers are ignored.
  for (const Case &c : cases) EXPECT_EQ(roleOfHeader(QString::fromUtf8(c.header)), c.role) << c.header;
}

TEST(CsvFile, ReadsSeparatorsQuotesAndCharsets) {
  struct Case {
    QByteArray bytes;
    QChar separator;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "First Name,Last Name,Mobile Phone,E-mail Address,Notes\r\n"
       "J\xC3\xBCrgen,M\xC3\xBCller,+49 170 1,j@example.org,\"two\r\nlines, \"\"quoted\"\"\"\r\n",
       QLatin1Char(',')},
      {"Vorname;Nachname;Handy;E-Mail;Notizen\n"
       "J\xFCrgen;M\xFCller;+49 170 1;j@example.org;\"two\nlines, \"\"quoted\"\"\"\n",
       QLatin1Char(';')},
  };
  for (const Case &c : cases) {
    // The first case is UTF-8 with a byte order mark, commas and CRLF. The second has no mark,
    // single-byte letters, semicolons, German headers and LF. Both must give the same contact and
    // separator.
    const CsvFile file = readCsv(c.bytes);
    EXPECT_EQ(file.separator, c.separator);
    ASSERT_TRUE(file.hasNameColumn());
    const CsvContacts read = csvContacts(file, file.roles);
    ASSERT_EQ(read.contacts.size(), 1u);
    const ExchangeContact &contact = read.contacts[0];
    // The first and last name columns are joined with a space into the one name.
    EXPECT_EQ(contact.name, QStringLiteral("Jürgen Müller"));
    EXPECT_EQ(contact.number, QStringLiteral("+49 170 1"));
    EXPECT_EQ(contact.email, QStringLiteral("j@example.org"));
    // The quoted field keeps its line break as CRLF even where the file used LF, and its doubled
    // quotes become one.
    EXPECT_EQ(contact.notes, QStringLiteral("two\r\nlines, \"quoted\""));
    // line is the file line where the record starts: 2 for the first data row, even though this
    // row runs over two lines.
    EXPECT_EQ(contact.line, 2);
  }
}

TEST(CsvFile, MakesExtraEntriesSkipsEmptyRowsAndCountsRowsWithoutAName) {
  // Home Phone is the first phone column, so it gives the main number. Mobile and Other Email
  // become extra entries named after their headers.
  const CsvFile file = readCsv("Name,Home Phone,Mobile,Email,Other Email\n"
                               "Ann,111,222,a@x,b@x\n"
                               ",,,,\n"
                               "\n"
                               ",333,,,\n"
                               ",,,only@x,\n");
  const CsvContacts read = csvContacts(file, file.roles);
  ASSERT_EQ(read.contacts.size(), 2u);
  const ExchangeContact &ann = read.contacts[0];
  EXPECT_EQ(ann.number, QStringLiteral("111"));
  ASSERT_EQ(ann.extra.size(), 2u);
  EXPECT_EQ(ann.extra[0].name, QStringLiteral("Mobile"));
  EXPECT_EQ(ann.extra[0].number, QStringLiteral("222"));
  EXPECT_EQ(ann.extra[1].name, QStringLiteral("Other Email"));
  EXPECT_EQ(ann.extra[1].email, QStringLiteral("b@x"));
  EXPECT_EQ(read.contacts[1].name, QStringLiteral("only@x"));
  EXPECT_EQ(read.brokenLines, (std::vector<int>{5}));
  // The user's choice of columns wins over the guess.
  std::vector<CsvRole> roles = file.roles;
  // Ignoring Home Phone lets the Mobile column give the main number instead.
  roles[1] = CsvRole::Ignore;
  EXPECT_EQ(csvContacts(file, roles).contacts[0].number, QStringLiteral("222"));
}

class ImportPlacement : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }

  static FittedContact contact(const QString &name, const QString &number = {}) {
    ExchangeContact c;
    c.name = name;
    c.number = number;
    return fitContact(c);
  }
  // Each listed slot gets a blank record named 'prefix slot', for example 'Old 5'.
  void fill(int group, std::initializer_list<int> filledSlots, const char *prefix = "Old") {
    for (const int s : filledSlots) {
      ContactRecord r = blankContactRecord();
      r.main.name = QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(s);
      writeContact(folder(), group, s, r);
    }
    // The file is whole, as the program keeps it.
    for (int s = 0; s < kSlotsPerGroup; ++s)
      if (readContact(folder(), group, s).main.name.toString().startsWith(QChar(0)))
        writeContact(folder(), group, s, blankContactRecord());
  }
  QString nameAt(int group, int slot) { return readContact(folder(), group, slot).main.name.trimmed(); }
};

TEST_F(ImportPlacement, FillsEmptySlotsInFileOrderThenTheNextGroupsNeverOverAFilledOne) {
  fill(2, {0, 1, 5});
  for (int s = 0; s < kSlotsPerGroup; ++s) fill(3, {s}, "Full");
  std::vector<FittedContact> contacts;
  for (int i = 0; i < 30; ++i) contacts.push_back(contact(QStringLiteral("New %1").arg(i)));
  // Group 2 has slots 0, 1 and 5 taken and group 3 is full. So 30 contacts starting at group 2
  // fill slots 2 to 4 (New 0 to 2) and 6 to 29 (New 3 to 26), skip group 3, and put New 27 to 29
  // in slots 0 to 2 of group 4.
  const ImportReport report = importContacts(folder(), contacts, 2);
  EXPECT_EQ(report.imported, 30);
  EXPECT_EQ(nameAt(2, 0), QStringLiteral("Old 0"));
  EXPECT_EQ(nameAt(2, 2), QStringLiteral("New 0"));
  EXPECT_EQ(nameAt(2, 5), QStringLiteral("Old 5"));
  EXPECT_EQ(nameAt(2, 6), QStringLiteral("New 3"));
  EXPECT_EQ(nameAt(2, 29), QStringLiteral("New 26"));
  EXPECT_EQ(nameAt(3, 0), QStringLiteral("Full 0"));
  EXPECT_EQ(nameAt(4, 0), QStringLiteral("New 27"));
  EXPECT_EQ(nameAt(4, 2), QStringLiteral("New 29"));
  // The new group 4 is still written at its full size, not only up to slot 2.
  EXPECT_EQ(QFile(groupFilePath(folder(), 4)).size(), kGroupFileSize);
}

TEST_F(ImportPlacement, SkipsDuplicatesOfTheDataSetAndOfTheFile) {
  ContactRecord old = blankContactRecord();
  old.main.name = QStringLiteral("Ann");
  old.main.number = QStringLiteral("123");
  writeContact(folder(), 0, 0, old);
  // Ann/123 is already in the data set and the second Bob repeats the first, which makes 2
  // duplicates. Ann/456 differs by its number and ' Ann' by its leading space, so 3 are imported
  // into slots 1 to 3.
  const ImportReport report = importContacts(
      folder(), {contact("Ann", "123"), contact("Ann", "456"), contact("Bob"), contact("Bob"), contact(" Ann", "123")},
      0);
  EXPECT_EQ(report.imported, 3);
  EXPECT_EQ(report.duplicates, 2);
  EXPECT_EQ(nameAt(0, 1), QStringLiteral("Ann"));
  EXPECT_EQ(readContact(folder(), 0, 1).main.number.trimmed(), QStringLiteral("456"));
  EXPECT_EQ(nameAt(0, 2), QStringLiteral("Bob"));
}

TEST_F(ImportPlacement, GivesEachSlotItsOwnNotesAndNoStaleOnes) {
  fill(0, {});
  // A notes file left at slot 0 must go when a contact without notes takes that slot.
  QFile stale(notesFilePath(folder(), 0, 0));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("notes of a contact long gone");
  stale.close();
  FittedContact withNotes = contact("With");
  withNotes.notes = QByteArray("mine");
  importContacts(folder(), {contact("Without"), withNotes}, 0);
  EXPECT_FALSE(QFile::exists(notesFilePath(folder(), 0, 0)));
  QFile notes(notesFilePath(folder(), 0, 1));
  ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
  EXPECT_EQ(notes.readAll(), QByteArray("mine"));
}

TEST_F(ImportPlacement, ReportsChangedContactsAndStopsWholeWhenCancelled) {
  std::vector<FittedContact> contacts;
  for (int i = 0; i < 40; ++i) contacts.push_back(contact(QStringLiteral("Łukasz %1").arg(i)));
  int calls = 0;
  // The callback sees the total of 40 each time. It allows the first call and refuses the next, so
  // one group of 30 is written, and written whole, before the stop.
  const ImportReport report = importContacts(folder(), contacts, 7, [&calls](int, int total) {
    EXPECT_EQ(total, 40);
    return calls++ == 0;
  });
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(report.imported, 30);
  ASSERT_EQ(report.changed.size(), 30);
  // Each changed line is the fitted name, a colon and the change.
  EXPECT_EQ(report.changed[0], QStringLiteral("Lukasz 0: name: characters replaced"));
  EXPECT_EQ(QFile(groupFilePath(folder(), 7)).size(), kGroupFileSize);
  EXPECT_FALSE(QFile::exists(groupFilePath(folder(), 8)));
}

TEST_F(ImportPlacement, SendsAnExportedContactBackToItsSlotUnlessTaken) {
  fill(4, {9});
  FittedContact home = contact("Home");
  home.group = 5;
  home.slot = 12;
  FittedContact taken = contact("Taken");
  taken.group = 4;
  taken.slot = 9;
  // Taken's own slot, 4/9, is filled. With no starting group it goes to the first empty slot, 0/0,
  // while Home's free slot, 5/12, takes it back.
  const ImportReport report = importContacts(folder(), {taken, home}, std::nullopt);
  EXPECT_EQ(report.imported, 2);
  EXPECT_EQ(nameAt(5, 12), QStringLiteral("Home"));
  EXPECT_EQ(nameAt(4, 9), QStringLiteral("Old 9"));
  EXPECT_EQ(nameAt(0, 0), QStringLiteral("Taken"));
}

} // namespace
