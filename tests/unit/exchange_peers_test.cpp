// vCards written by other programs of the system (python3-vobject and
// abook) are imported correctly, and what this program exports is read
// back by them (and listed by khard) with the same names, numbers, emails
// and notes. abook keeps
// the backslash of an escaped comma or semicolon, so what it is given here
// needs no escaping.

#include "support/peer_program.h"

#include "exchange/contact_export.h"
#include "exchange/vcard_reader.h"
#include "store/ansi_text.h"
#include "store/group_files.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the script with -c, gives it input on standard input, and returns what it printed.
QByteArray python(const char *script, const QByteArray &input = {}) {
  // The system's own Python, which has the Debian packages.
  return runPeerProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script)}, input);
}

// Writes two vCards with vobject. The first has two typed phones, an email and a two-line note
// with a comma and a semicolon; the second has one phone and no note.
const char *kVobjectWriter = R"(
import sys, vobject
out = []
for name, tels, email, note in [
    ("Jürgen Müller", [("cell", "+49 170 1234567"), ("work", "030 1234")], "j@example.org", "Line one\nLine two, with; marks"),
    ("Zoë O'Brien", [("home", "555-0100")], "zoe@example.com", None),
]:
    c = vobject.vCard()
    c.add("fn").value = name
    c.add("n").value = vobject.vcard.Name(family=name.split()[-1], given=name.split()[0])
    for kind, number in tels:
        t = c.add("tel"); t.value = number; t.type_param = kind
    c.add("email").value = email
    if note: c.add("note").value = note
    out.append(c.serialize())
sys.stdout.write("".join(out))
)";

TEST(VCardPeers, ImportsWhatPythonVobjectWrites) {
  const ReadContacts read = readVCards(python(kVobjectWriter));
  ASSERT_EQ(read.contacts.size(), 2u);
  EXPECT_TRUE(read.brokenLines.empty());
  const ExchangeContact &j = read.contacts[0];
  EXPECT_EQ(j.name, QStringLiteral("Jürgen Müller"));
  // The first TEL, cell, gives the main number, and the work number becomes the only extra entry.
  EXPECT_EQ(j.number, QStringLiteral("+49 170 1234567"));
  EXPECT_EQ(j.email, QStringLiteral("j@example.org"));
  ASSERT_EQ(j.extra.size(), 1u);
  EXPECT_EQ(j.extra[0].number, QStringLiteral("030 1234"));
  // The note's LF comes back as CRLF, with the comma and semicolon unescaped.
  EXPECT_EQ(j.notes, QStringLiteral("Line one\r\nLine two, with; marks"));
  EXPECT_EQ(read.contacts[1].name, QStringLiteral("Zoë O'Brien"));
  // A card without NOTE gives no notes at all, not empty ones.
  EXPECT_FALSE(read.contacts[1].notes);
}

TEST(VCardPeers, ImportsWhatAbookConverts) {
  QTemporaryDir dir;
  QFile book(dir.filePath("addressbook"));
  ASSERT_TRUE(book.open(QIODevice::WriteOnly));
  // The first contact has two emails, a phone, a mobile and a note; the second has only a work
  // phone.
  book.write("[format]\nprogram=abook\nversion=0.6.1\n\n"
             "[0]\nname=Jürgen Müller\nemail=j@example.org,second@example.org\nphone=030 1234\nmobile=+49 170 1\n"
             "notes=a note\n\n"
             "[1]\nname=Ann Other\nworkphone=555\n");
  book.close();
  const QByteArray vcf =
      runPeerProgram(QStringLiteral("abook"), {"--convert", "--informat", "abook", "--infile", book.fileName(),
                                               "--outformat", "vcard", "--outfile", "-"});
  const ReadContacts read = readVCards(vcf);
  ASSERT_EQ(read.contacts.size(), 2u) << vcf.toStdString();
  const ExchangeContact &j = read.contacts[0];
  EXPECT_EQ(j.name, QStringLiteral("Jürgen Müller"));
  EXPECT_EQ(j.email, QStringLiteral("j@example.org"));
  EXPECT_EQ(j.notes, QStringLiteral("a note"));
  QStringList others;
  // Each extra entry holds either a number or an email, so joining the two gives whichever is set.
  // Which phone becomes the main one is left open, so both are looked for among all numbers.
  for (const ExchangeEntry &e : j.extra) others << e.number + e.email;
  QStringList numbers{j.number};
  numbers << others;
  EXPECT_TRUE(numbers.contains("030 1234")) << numbers.join(" | ").toStdString();
  EXPECT_TRUE(numbers.contains("+49 170 1")) << numbers.join(" | ").toStdString();
  EXPECT_TRUE(others.contains("second@example.org"));
  // A work phone alone becomes the main number.
  EXPECT_EQ(read.contacts[1].number, QStringLiteral("555"));
}

class ExportToPeers : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  // Writes one contact to slot 0 of group 0, with extra entry 2 and a notes file encoded as ANSI
  // text. The notes hold CRLF, a semicolon, a comma and a backslash. The helper then exports group
  // 0 in the given version.
  QByteArray exported(VCardVersion version) {
    ContactRecord r = blankContactRecord();
    r.main.name = QStringLiteral("Jürgen Müller");
    r.main.number = QStringLiteral("+49 170 1234567");
    r.main.email = QStringLiteral("j@example.org");
    r.extra[2].name = QStringLiteral("Boat");
    r.extra[2].number = QStringLiteral("555 0199");
    writeContact(folder(), 0, 0, r);
    QFile notes(notesFilePath(folder(), 0, 0));
    EXPECT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write(ansi::encode(QStringLiteral("Caf\u00E9 \u20AC5\r\nsecond; line, with \\ marks")));
    notes.close();
    return exportContacts(folder(), {0}, version).bytes;
  }
};

TEST_F(ExportToPeers, PythonVobjectReadsTheSameFields) {
  // Both versions must read back the same way: the phones in order, and the note with CRLF as \n
  // and the backslash intact, which repr shows doubled.
  for (const VCardVersion version : {VCardVersion::V4, VCardVersion::V3}) {
    const QByteArray out = python(R"(
import sys, vobject
c = next(vobject.readComponents(sys.stdin.read()))
print(c.fn.value)
print("|".join(t.value for t in c.contents["tel"]))
print(c.email.value)
print(repr(c.note.value))
)",
                                  exported(version));
    EXPECT_EQ(QString::fromUtf8(out), QStringLiteral("Jürgen Müller\n+49 170 1234567|555 0199\nj@example.org\n"
                                                     "'Café €5\\nsecond; line, with \\\\ marks'\n"));
  }
}

TEST_F(ExportToPeers, AbookReadsTheSameFields) {
  QFile file(dir.filePath("out.vcf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Only the version 3 export is given to abook.
  file.write(exported(VCardVersion::V3));
  file.close();
  const QString book = QString::fromUtf8(
      runPeerProgram(QStringLiteral("abook"), {"--convert", "--informat", "vcard", "--infile", file.fileName(),
                                               "--outformat", "abook", "--outfile", "-"}));
  EXPECT_TRUE(book.contains("name=Jürgen Müller\n")) << book.toStdString();
  EXPECT_TRUE(book.contains("phone=+49 170 1234567\n")) << book.toStdString();
  EXPECT_TRUE(book.contains("email=j@example.org\n")) << book.toStdString();
  // Only the note's first line is checked.
  EXPECT_TRUE(book.contains("notes=Café €5")) << book.toStdString();
}

// khard keeps a card by its UID and lists a folder of one card per file.
TEST_F(ExportToPeers, KhardListsEveryCardWithItsUidAndTheNamesParts) {
  const QStringList names{"J\u00FCrgen M\u00FCller", "Okafor, Grace", "Mum"};
  for (int i = 0; i < names.size(); ++i) {
    ContactRecord r = blankContactRecord();
    r.main.name = names[i];
    writeContact(folder(), 3, i, r);
  }
  for (const VCardVersion version : {VCardVersion::V4, VCardVersion::V3}) {
    const QByteArray all = exportContacts(folder(), {3}, version).bytes;
    // Exporting twice must give the same bytes, UIDs included.
    EXPECT_EQ(exportContacts(folder(), {3}, version).bytes, all) << "the same UIDs at every export";
    QTemporaryDir book;
    int n = 0;
    // Splits the export into one file per card. 11 is the length of 'END:VCARD\r\n', so each piece
    // ends after it and the next search starts there.
    for (qsizetype at = 0, end; (end = all.indexOf("END:VCARD\r\n", at)) >= 0; at = end + 11) {
      QFile f(book.filePath(QStringLiteral("%1.vcf").arg(n++)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(all.mid(at, end + 11 - at));
    }
    ASSERT_EQ(n, 3);
    QFile config(dir.filePath("khard.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // Points khard at the folder of cards as its one address book, with both editors set to
    // /bin/true.
    config.write("[addressbooks]\n[[book]]\npath = " + QFile::encodeName(book.path()) +
                 "\n[general]\neditor = /bin/true\nmerge_editor = /bin/true\n");
    config.close();
    const QString listed = QString::fromUtf8(runPeerProgram(
        QStringLiteral("khard"), {"-c", config.fileName(), "list", "--parsable", "--fields", "uid,name"}));
    const QStringList lines = listed.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 3) << listed.toStdString();
    // The first tab-separated field of each line, the UID, must not be empty.
    for (const QString &line : lines) EXPECT_FALSE(line.section('\t', 0, 0).isEmpty()) << line.toStdString();

    const QByteArray parts = python(R"(
import sys, vobject
for c in vobject.readComponents(sys.stdin.read()):
    print(c.uid.value != "", c.fn.value, "|", c.n.value.family, "|", c.n.value.given)
)",
                                    all);
    // A name with a comma splits there into family and given, as in 'Okafor, Grace'. A two-word
    // name takes its last word as family, and a single word is family only.
    EXPECT_EQ(QString::fromUtf8(parts), QStringLiteral("True J\u00FCrgen M\u00FCller | M\u00FCller | J\u00FCrgen\n"
                                                       "True Okafor, Grace | Okafor | Grace\n"
                                                       "True Mum | Mum | \n"));
  }
}

} // namespace
