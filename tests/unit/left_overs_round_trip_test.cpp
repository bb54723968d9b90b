// What a contact came with goes back out with it: cards written by other
// programs (python3-vobject, khard, abook's export, a 2.1 phone, an Apple
// style 4.0 card) are imported into a data set and exported again, and each
// card's properties, compared as multisets, are all there but what this
// program writes anew (the card's version, maker, revision and UID).

#include "support/peer_program.h"

#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "exchange/left_overs.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_reader.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/slot_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// A small JPEG's worth of base64, so that a photo is a real value.
QByteArray photo() { return QByteArray(900, '\x5a').toBase64(); }

// Runs python3 with an inline vobject script that builds one card and serializes it to standard
// output, which is what the card bytes come from here.
QByteArray byVobject() {
  const QByteArray script = R"(
import sys, vobject
c = vobject.vCard()
c.add("fn").value = "Jürgen Müller"
c.add("n").value = vobject.vcard.Name(family="Müller", given="Jürgen", additional="K.", prefix="Dr.")
c.add("org").value = ["Müller GmbH", "Einkauf"]
c.add("title").value = "Leiter"
a = c.add("adr"); a.value = vobject.vcard.Address(street="Hauptstr. 1", city="Berlin", code="10115", country="DE"); a.type_param = "work"
c.add("bday").value = "1970-01-31"
c.add("url").value = "https://mueller.example"
c.add("nickname").value = "Jo"
c.add("categories").value = ["Kunden", "Berlin"]
for kind, number in [("cell", "+49 170 1234567"), ("work", "030 1234"), ("fax", "030 1235")]:
    t = c.add("tel"); t.value = number; t.type_param = kind
e = c.add("email"); e.value = "j@example.org"; e.type_param = "work"
p = c.add("photo"); p.value = sys.argv[1].encode(); p.encoding_param = "b"; p.type_param = "JPEG"
c.add("x-custom-thing").value = "kept as it came"
c.add("note").value = "Line one\nLine two"
sys.stdout.write(c.serialize())
)";
  // The script's argv[1] is the base64 text of 600 'Q' bytes, so the photo property carries a real
  // base64 value rather than an empty one.
  return runPeerProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script),
                                                             QString::fromLatin1(QByteArray(600, 'Q').toBase64())});
}

QByteArray byKhard(const QString &dir) {
  QDir().mkpath(dir + "/book");
  QFile config(dir + "/khard.conf");
  // EXPECT rather than ASSERT: a failed open is recorded, but the function still runs to its
  // return value.
  EXPECT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("[addressbooks]\n[[book]]\npath = " + QFile::encodeName(dir) +
               "/book\n[general]\neditor = /bin/true\nmerge_editor = /bin/true\n");
  config.close();
  // The return value is ignored; the card is read back from the book folder afterwards.
  runPeerProgram(QStringLiteral("khard"), {"-c", config.fileName(), "new", "-a", "book", "--vcard-version", "3.0"},
                 "Formatted name : Grace Okafor\nFirst name : Grace\nLast name : Okafor\nNickname : Gee\n"
                 "Birthday : 1980-02-29\nOrganisation : Okafor Clinic\nTitle : Surgeon\n"
                 "Phone :\n    cell : +234 801 000 0001\n    work : +234 1 555 0002\n"
                 "Email :\n    home : grace@example.org\n"
                 "Address :\n    home :\n        Street : 1 High St\n        City : Lagos\n        Code : 100001\n"
                 "        Country : Nigeria\nWebpage : https://clinic.example\nNote : A note\n");
  QByteArray cards;
  // One `new` call should leave one .vcf here, so the result is normally a single card.
  for (const QString &name : QDir(dir + "/book").entryList({"*.vcf"})) {
    QFile f(dir + "/book/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    cards += f.readAll();
  }
  return cards;
}

// Writes an abook address book with one entry that has two emails, and converts it to a vCard on
// standard output ("--outfile -").
QByteArray byAbook(const QString &dir) {
  QFile book(dir + "/addressbook");
  EXPECT_TRUE(book.open(QIODevice::WriteOnly));
  book.write("[format]\nprogram=abook\nversion=0.6.1\n\n"
             "[0]\nname=Ann Other\nemail=ann@example.org,second@example.org\naddress=1 Elm Row\ncity=Leith\n"
             "zip=EH6 1AA\ncountry=UK\nphone=0131 000\nmobile=07700 900000\nnick=Annie\nurl=https://ann.example\n"
             "notes=a note\n");
  book.close();
  return runPeerProgram(QStringLiteral("abook"), {"--convert", "--informat", "abook", "--infile", book.fileName(),
                                                  "--outformat", "vcard", "--outfile", "-"});
}

// A phone's 2.1 export: bare types, quoted-printable in UTF-8, a folded photo.
QByteArray byPhone() {
  // Folds the photo at 72 characters, each continuation line starting with blanks: 900 bytes give
  // 1200 base64 characters, so 16 full lines and a last one of 48.
  QByteArray folded;
  const QByteArray p = photo();
  for (qsizetype at = 0; at < p.size(); at += 72) folded += "  " + p.mid(at, 72) + "\r\n";
  // The extra "\r\n" after the folded lines leaves an empty line between the photo and END:VCARD.
  return "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;\r\n"
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller\r\n"
         "TEL;CELL;PREF:+49 170 1234567\r\nTEL;WORK:030 1234\r\nTEL;HOME;VOICE:030 9999\r\n"
         "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1;Berlin;;10115;DE\r\n"
         "BDAY:19700131\r\nX-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Jo;1;;;;;;;;;;;;;\r\n"
         "PHOTO;ENCODING=BASE64;JPEG:" +
         folded + "\r\nEND:VCARD\r\n";
}

// An Apple style 4.0 card: links for numbers, labelled item groups, a
// group holding a date rather than a number.
QByteArray byAppleStyle() {
  // PRODID and REV are dropped by writtenAnew, so only the remaining properties must come back;
  // item1's TEL and item2's date each share a group with an X-ABLabel line.
  return "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Apple Inc.//iOS 17//EN\r\nFN:Ann Example\r\nN:Example;Ann;;;\r\n"
         "ORG:Example Ltd;R&D\r\nTEL;VALUE=uri;PREF=1;TYPE=cell:tel:+1-555-0100\r\n"
         "item1.TEL;VALUE=uri:tel:+1-555-0199;ext=12\r\nitem1.X-ABLabel:Boat\r\n"
         "item2.X-ABDATE:2001-05-04\r\nitem2.X-ABLabel:_$!<Anniversary>!$_\r\n"
         "EMAIL;TYPE=home:ann@example.org\r\nURL;TYPE=work:https://ann.example\r\nGENDER:F\r\n"
         "IMPP;X-SERVICE-TYPE=Matrix:xmpp:ann@example.org\r\nREV:2024-01-01T00:00:00Z\r\nEND:VCARD\r\n";
}

// What a property says, whatever the version's way of saying it: the name,
// its parameters as a sorted set, and its value as text (a number as the
// dialing reads it, a photo's base64 without the folding's blanks).
QString said(const vcard::PropertyLine &line) {
  // Parameters become sorted, de-duplicated "NAME=value" strings, so their order and repeats on
  // the line do not affect the comparison.
  QStringList params;
  for (const auto &[name, value] : line.params) {
    // CHARSET and VALUE are left out, and so is ENCODING on any line that is not base64, so the
    // only ENCODING a comparison ever sees is the base64 one.
    if (name == "CHARSET" || name == "VALUE") continue;
    if (name == "ENCODING" && !line.isBase64()) continue;
    for (const QByteArray &v : line.paramValues(name)) {
      // "b" of 3.0 and "BASE64" of 2.1 are the same encoding
      const QByteArray value = name == "ENCODING" ? QByteArray("B") : v;
      params << QString::fromUtf8(name + '=' + value);
    }
  }
  params.sort();
  params.removeDuplicates();
  QString value;
  // A base64 value loses its blanks and tabs, so the same photo compares equal whether it was
  // folded or not.
  if (line.isBase64()) value = QString::fromLatin1(line.value).remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
  else if (line.name == "TEL" || line.name == "EMAIL") value = leftovers::fieldValue(line);
  else value = vcard::unescapeText(vcard::decodedValue(line)).trimmed();
  // A line with no kept parameters still gets the ';': GENDER with value F becomes "GENDER;:F".
  return QString::fromUtf8(line.name) + QLatin1Char(';') + params.join(QLatin1Char(';')) + QLatin1Char(':') + value;
}

// Names whose values the program writes itself, or drops on export, are left out of the
// comparison; an empty name is skipped as well.
bool writtenAnew(const QByteArray &name) {
  return name.isEmpty() || name == "BEGIN" || name == "END" || name == "VERSION" || name == "PRODID" || name == "REV" ||
         name == "UID" || name.startsWith("X-TELVARIN-") || name == "X-ABLABEL";
}

// The properties of each card of a file, by card.
std::vector<std::multiset<std::string>> propertiesOfCards(const QByteArray &file) {
  std::vector<std::multiset<std::string>> cards;
  for (const vcard::PropertyLine &line : vcard::splitLines(file)) {
    // A card starts only at a BEGIN with no group; the check comes before writtenAnew because
    // BEGIN itself is skipped. Lines before the first BEGIN are ignored, so an empty result means
    // the file held no card.
    if (line.name == "BEGIN" && line.group.isEmpty()) cards.emplace_back();
    if (writtenAnew(line.name) || cards.empty()) continue;
    cards.back().insert(said(line).toStdString());
  }
  return cards;
}

std::vector<std::string> missing(const std::multiset<std::string> &before, const std::multiset<std::string> &after) {
  std::vector<std::string> gone;
  // Both multisets iterate sorted, so set_difference works; it keeps counts, so a property present
  // twice before and once after is reported once. Properties that appear only after are not
  // reported.
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  return gone;
}

// Imports `file` into group 0 of a fresh data set and exports the group.
QByteArray throughTheDataSet(const QString &folder, const QByteArray &file, VCardVersion version) {
  // `folder` must end in '/' and should be fresh, as the callers make it; the cards are fitted,
  // imported into group 0, and group 0 is exported.
  std::vector<FittedContact> fitted;
  for (const ExchangeContact &c : readVCards(file).contacts) fitted.push_back(fitContact(c));
  const ImportReport report = importContacts(folder, fitted, 0);
  // Every fitted card must be imported, or the card-by-card comparison would pair the wrong cards.
  EXPECT_EQ(report.imported, int(fitted.size()));
  return exportContacts(folder, {0}, version).bytes;
}

// `who` labels failures and names the test instance; `write` gets a temporary folder, which only
// khard and abook use.
struct Peer {
  const char *who;
  std::function<QByteArray(const QString &dir)> write;
};

class LeftOversRoundTrip : public ::testing::TestWithParam<Peer> {};

// Each version starts from a fresh data set; cards are compared by position, so the export must
// keep the order of the import.
TEST_P(LeftOversRoundTrip, ExportGivesBackEveryPropertyTheCardCameWith) {
  QTemporaryDir dir;
  const QByteArray original = GetParam().write(dir.path());
  const auto before = propertiesOfCards(original);
  ASSERT_FALSE(before.empty()) << original.toStdString();
  for (const VCardVersion version : {VCardVersion::V4, VCardVersion::V3}) {
    QTemporaryDir data;
    const QByteArray exported = throughTheDataSet(data.path() + "/", original, version);
    const auto after = propertiesOfCards(exported);
    // ASSERT stops here before after[i] could be read past its end.
    ASSERT_EQ(after.size(), before.size()) << exported.toStdString();
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(missing(before[i], after[i]), std::vector<std::string>()) << GetParam().who << " card " << i << "\n"
                                                                          << original.toStdString() << "\n---\n"
                                                                          << exported.toStdString();
    // A second round changes nothing more.
    QTemporaryDir again;
    // This is stricter than the first check: a second trip through the data set must give exactly
    // the same multisets, with nothing added or lost.
    EXPECT_EQ(propertiesOfCards(throughTheDataSet(again.path() + "/", exported, version)), after);
  }
}

// Test names may hold only letters, digits and '_', so the generator replaces every other
// character: "a 2.1 phone" becomes "a_2_1_phone".
INSTANTIATE_TEST_SUITE_P(Peers, LeftOversRoundTrip,
                         ::testing::Values(Peer{"python3-vobject", [](const QString &) { return byVobject(); }},
                                           Peer{"khard", [](const QString &dir) { return byKhard(dir); }},
                                           Peer{"abook", [](const QString &dir) { return byAbook(dir); }},
                                           Peer{"a 2.1 phone", [](const QString &) { return byPhone(); }},
                                           Peer{"an Apple style 4.0 card",
                                                [](const QString &) { return byAppleStyle(); }}),
                         [](const ::testing::TestParamInfo<Peer> &info) {
                           QString name = QString::fromLatin1(info.param.who);
                           name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                           return name.toStdString();
                         });

// What the user changed in the record wins over what the card said.
TEST(LeftOversMerge, AChangedNumberOrNameDropsTheCardsWordsForIt) {
  QTemporaryDir data;
  const QString folder = data.path() + "/";
  throughTheDataSet(folder,
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Grace Okafor\r\nN:Okafor;Grace;Adaeze;Dr.;\r\n"
                    "TEL;TYPE=CELL:+234 801 000 0001\r\nORG:Okafor Clinic\r\nEND:VCARD\r\n",
                    VCardVersion::V4);
  // The single imported card lands in slot 0 of group 0.
  ContactRecord r = readContact(folder, 0, 0);
  r.main.name = QStringLiteral("Grace Adaeze");
  r.main.number = QStringLiteral("+234 801 000 0009");
  writeContact(folder, 0, 0, r);
  const QByteArray out = exportContacts(folder, {0}, VCardVersion::V4).bytes;
  EXPECT_TRUE(out.contains("\r\nFN:Grace Adaeze\r\nN:Adaeze;Grace;;;\r\n")) << out.toStdString();
  EXPECT_TRUE(out.contains("\r\nTEL:+234 801 000 0009\r\n")) << out.toStdString();
  EXPECT_FALSE(out.contains("0001")) << out.toStdString();
  EXPECT_TRUE(out.contains("\r\nORG:Okafor Clinic\r\n")) << out.toStdString();
}

// NOTE goes to the notes file while ORG and TITLE are kept as left-overs; the FN-only card in slot
// 1 leaves no side file.
TEST(LeftOversMerge, AContactMadeHereHasNoneAndAnImportNoOrganisationInItsNotes) {
  QTemporaryDir data;
  const QString folder = data.path() + "/";
  throughTheDataSet(folder,
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Grace Okafor\r\nORG:Okafor Clinic\r\nTITLE:Surgeon\r\n"
                    "NOTE:hello\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Plain Jane\r\nEND:VCARD\r\n",
                    VCardVersion::V4);
  EXPECT_EQ(readDataFileIfPresent(notesFilePath(folder, 0, 0)), QByteArray("hello"));
  const std::optional<QByteArray> kept = readSideFile(folder, 0, 0, SideFile::LeftOvers);
  ASSERT_TRUE(kept);
  EXPECT_EQ(leftovers::freeValue(leftovers::decode(*kept), "ORG"), QStringLiteral("Okafor Clinic"));
  // A card with nothing more than its name brings nothing to keep.
  EXPECT_FALSE(readSideFile(folder, 0, 1, SideFile::LeftOvers));
  // A contact made in the program has none.
  ContactRecord r = blankContactRecord();
  r.main.name = QStringLiteral("Made Here");
  writeContact(folder, 0, 2, r);
  const QByteArray out = exportContacts(folder, {0}, VCardVersion::V4).bytes;
  // Checked after the export, so exporting a contact made here does not create a left-overs file
  // for it.
  EXPECT_FALSE(readSideFile(folder, 0, 2, SideFile::LeftOvers));
  EXPECT_TRUE(out.contains("FN:Made Here\r\nN:Here;Made;;;\r\n")) << out.toStdString();
}

// encode and decode must round-trip, fold long lines such as the 400-byte photo to at most 76
// bytes per piece, give no file for an empty set, and skip a line that has no colon.
TEST(LeftOversFile, ReadsBackWhatItWroteAndPassesOverWhatIsNoProperty) {
  const leftovers::LeftOvers kept{
      {"ORG:Okafor Clinic", "ITEM2.X-ABDATE:2001-05-04", "PHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(400, 'A')},
      {"TEL;TYPE=CELL:+234 801 000 0001", "N:Okafor;Grace;;;"}};
  const std::optional<QByteArray> file = leftovers::encode(kept);
  ASSERT_TRUE(file);
  EXPECT_EQ(leftovers::decode(*file), kept);
  for (const QByteArray &line : file->split('\n')) EXPECT_LE(line.size(), 76) << "folded";
  EXPECT_FALSE(leftovers::encode({}));
  QByteArray damaged = *file;
  // The damaged line is put just before the ORG line, among real properties.
  damaged.insert(damaged.indexOf("ORG"), "no colon on this line\r\n");
  EXPECT_EQ(leftovers::decode(damaged), kept);
}

} // namespace
