// A vCard file fitted in two halves side by side gives what reading it in
// one pass gives: the same contacts in the same order, with the lines they
// start on, and the same broken cards, whoever wrote the file and wherever
// the cut falls.

#include "exchange/contacts_file.h"
#include "exchange/vcard_reader.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray run(const QString &program, const QStringList &arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// Cards as python3-vobject writes them: 3.0, CR LF, long notes folded at
// 75 octets, names and notes with characters beyond ASCII.
QByteArray vobjectCards() {
  const char *script = R"(
import sys, vobject
for i in range(40):
    c = vobject.vCard()
    c.add("fn").value = "Jürgen Müller %d" % i
    c.add("n").value = vobject.vcard.Name(family="Müller", given="Jürgen %d" % i)
    t = c.add("tel"); t.value = "+49 170 %d" % i; t.type_param = "cell"
    t = c.add("tel"); t.value = "030 %d" % i; t.type_param = "work"
    c.add("email").value = "j%d@example.org" % i
    if i % 3 == 0: c.add("note").value = "Längere Notiz, die über die Zeile hinaus geht, " * 4 + str(i)
    sys.stdout.write(c.serialize())
)";
  return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script)});
}

// Cards as abook converts its own address book.
QByteArray abookCards() {
  QTemporaryDir dir;
  QFile book(dir.filePath("addressbook"));
  if (!book.open(QIODevice::WriteOnly)) return {};
  book.write("[format]\nprogram=abook\nversion=0.6.1\n\n");
  for (int i = 0; i < 30; ++i)
    book.write(QStringLiteral("[%1]\nname=Ann Other %1\nemail=a%1@example.org,b%1@example.org\nphone=030 %1\n"
                              "mobile=+49 170 %1\nnotes=note %1\n\n")
                   .arg(i)
                   .toUtf8());
  book.close();
  return run(QStringLiteral("abook"), {"--convert", "--informat", "abook", "--infile", book.fileName(), "--outformat",
                                       "vcard", "--outfile", "-"});
}

// Cards as old phones write them: 2.1, QUOTED-PRINTABLE with soft line
// breaks, a Latin-1 charset, bare parameters.
QByteArray phoneCards() {
  QByteArray file;
  for (int i = 0; i < 30; ++i)
    file += "BEGIN:VCARD\r\nVERSION:2.1\r\n"
            "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen " +
            QByteArray::number(i) +
            ";;;\r\n"
            "TEL;CELL;PREF:+49 170 " +
            QByteArray::number(i) +
            "\r\n"
            "TEL;WORK:030 1234\r\n"
            "NOTE;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Gr=FC=DFe=0D=0Azweite Zeile, weich ge=\r\n"
            "brochen\r\n"
            "END:VCARD\r\n";
  return file;
}

QByteArray simpleCards(int count, const char *lineEnd, int from = 0) {
  QByteArray file;
  for (int i = from; i < from + count; ++i)
    file += QByteArray("BEGIN:VCARD") + lineEnd + "FN:Person " + QByteArray::number(i) + lineEnd + "TEL:555 " +
            QByteArray::number(i) + lineEnd + "END:VCARD" + lineEnd;
  return file;
}

// A card that never ends stands across the middle of the file.
QByteArray unendedCardInTheMiddle() {
  return simpleCards(10, "\n") + "BEGIN:VCARD\nFN:Unended\nTEL:1\n" + simpleCards(10, "\n", 10) + "BEGIN:VCARD\nFN:Cut";
}

// A card whose nested 2.1 AGENT card ends just past the middle: the file
// is cut after the agent's END:VCARD, inside the card that holds it.
QByteArray agentAcrossTheMiddle() {
  QByteArray file = simpleCards(3, "\r\n");
  file += "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Holder\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\n";
  for (int i = 0; i < 40; ++i) file += "NOTE:agent's long note " + QByteArray::number(i) + "\r\n";
  file += "END:VCARD\r\nTEL:555 7\r\nEND:VCARD\r\n";
  file += simpleCards(3, "\r\n", 3);
  return file;
}

struct Case {
  const char *what;
  QByteArray file;
  bool cutInsideACard = false;
};

std::vector<Case> cases() {
  return {{"python3-vobject", vobjectCards()},
          {"abook", abookCards()},
          {"a phone's 2.1 cards", phoneCards()},
          {"CR-only line ends", simpleCards(50, "\r")},
          {"LF-only line ends", simpleCards(50, "\n")},
          {"an unended card in the middle", unendedCardInTheMiddle()},
          {"an agent card across the middle", agentAcrossTheMiddle(), true},
          {"three cards", simpleCards(3, "\r\n")},
          {"cards without names",
           "BEGIN:VCARD\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nTEL:2\nEND:VCARD\nBEGIN:VCARD\nTEL:3\nEND:VCARD\n"}};
}

TEST(TwoHalves, GiveWhatOnePassGives) {
  for (const Case &c : cases()) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.file.isEmpty());
    const qsizetype cut = vcardCutAfterMiddle(c.file);
    // Each file is one the halves are read of: its cut falls past the
    // middle, right after an END:VCARD line.
    ASSERT_GT(cut, c.file.size() / 2);
    ASSERT_TRUE(c.file.first(cut).trimmed().toUpper().endsWith("END:VCARD"));
    std::vector<int> ignored;
    EXPECT_EQ(readVCardRange(
                  QByteArrayView(c.file).first(cut), [](ExchangeContact &&) {}, ignored)
                  .endsOutside,
              !c.cutInsideACard);

    const ReadContacts onePass = readVCards(c.file);
    ContactsFile file;
    file.vcards = c.file;
    const FittedFile halves = fitContactsFile(file, {});
    EXPECT_EQ(halves.brokenLines, onePass.brokenLines);
    EXPECT_EQ(halves.repeated, 0);
    ASSERT_EQ(halves.contacts.size(), onePass.contacts.size());
    for (std::size_t i = 0; i < onePass.contacts.size(); ++i) {
      const FittedContact expected = fitContact(onePass.contacts[i]);
      const FittedContact &got = halves.contacts[i];
      EXPECT_EQ(got.line, expected.line) << i;
      EXPECT_TRUE(got.record == expected.record) << i;
      EXPECT_EQ(got.notes, expected.notes) << i;
      EXPECT_EQ(got.changes, expected.changes) << i;
      EXPECT_EQ(got.notKept, expected.notKept) << i;
    }
  }
}

TEST(TwoHalves, AreNotCutWhereNoCardEndsAfterTheMiddle) {
  const struct {
    const char *what;
    QByteArray file;
  } cases[] = {
      {"one card", simpleCards(1, "\n")},
      {"the last line ends the only card past the middle",
       "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\nNOTE:" + QByteArray(200, 'x') + "\nEND:VCARD\n"},
      {"a card cut off at the end", "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:" + QByteArray(200, 'x')},
      {"no cards", QByteArray(300, 'x')},
  };
  for (const auto &c : cases) EXPECT_EQ(vcardCutAfterMiddle(c.file), 0) << c.what;
}

} // namespace
