// vCard text written straight from Windows-1252 bytes: every byte must come
// out as the record codec decodes it and the text rules escape it, wherever
// it falls in a run of plain bytes.

#include "exchange/vcard_bytes.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_notes.h"
#include "exchange/vcard_reader.h"
#include "exchange/vcard_writer.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray escapedText(const QByteArray &windows1252) {
  QByteArray out(windows1252.size() * vcard::kMostOctetsPerByte + vcard::kStoreSlack, '\0');
  out.truncate(vcard::writeEscapedText(out.data(), windows1252.constData(), windows1252.size()) - out.constData());
  return out;
}

QByteArray escapedNotes(const QByteArray &windows1252, bool &exact) {
  QByteArray out(windows1252.size() * vcard::kMostOctetsPerByte + vcard::kStoreSlack, '\0');
  exact = true;
  out.truncate(vcard::writeEscapedNotes(out.data(), windows1252.constData(), windows1252.size(), exact) -
               out.constData());
  return out;
}

QByteArray expectedText(const QByteArray &windows1252) { return vcard::escapeText(ansi::decode(windows1252)).toUtf8(); }

std::string shown(const QByteArray &bytes) { return bytes.toHex(' ').toStdString(); }

TEST(VCardBytes, EveryByteIsWrittenAsTheCodecDecodesItAndEscapingWantsItAnywhereInARun) {
  // Plain runs go sixteen bytes at a time: the byte is put first, last and
  // just past a run of sixteen, and alone.
  for (int b = 0; b < 256; ++b) {
    for (const int before : {0, 1, 15, 16, 17, 31}) {
      const QByteArray text = QByteArray(before, 'a') + char(b) + QByteArray(20, 'z');
      EXPECT_EQ(escapedText(text), expectedText(text)) << "byte " << b << " after " << before;
    }
    const QByteArray alone(1, char(b));
    EXPECT_EQ(escapedText(alone), expectedText(alone)) << "byte " << b;
  }
}

TEST(VCardBytes, BytesTheCodePageLeavesOpenKeepTheirControlCharacters) {
  // What existing exports hold for the bytes Windows-1252 fills differently
  // from Latin-1, and for those it leaves undefined.
  const struct {
    unsigned char byte;
    QByteArray utf8;
  } cases[] = {
      {0x80, "\xE2\x82\xAC"}, {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"},          {0x8F, "\xC2\x8F"},
      {0x90, "\xC2\x90"},     {0x9D, "\xC2\x9D"}, {0x93, "\xE2\x80\x9C"},      {0x9F, "\xC5\xB8"},
      {0xA0, "\xC2\xA0"},     {0xFF, "\xC3\xBF"}, {0x00, QByteArray(1, '\0')},
  };
  for (const auto &c : cases) EXPECT_EQ(escapedText(QByteArray(1, char(c.byte))), c.utf8) << int(c.byte);
}

TEST(VCardBytes, EscapesLineEndsAndSeparatorsAcrossRunBoundaries) {
  const QByteArray cases[] = {
      "a,b;c\\d",
      "one\r\ntwo",
      "one\ntwo\rthree",
      "\r\n\r\n",
      "\n\r",
      "ends with CR\r",
      QByteArray(15, 'x') + "\r\n" + QByteArray(20, 'y'), // CR last of a run of sixteen, LF first of the next
      QByteArray(16, 'x') + "\r\n" + QByteArray(20, 'y'),
      QByteArray(15, 'x') + ",;\\" + QByteArray(30, 'y') + ";",
      QByteArray(40, ','),
      "M\xFCller \x80 Stra\xDF"
      "e, K\xF6ln",
      "",
  };
  for (const QByteArray &text : cases) EXPECT_EQ(escapedText(text), expectedText(text)) << shown(text);
}

TEST(VCardBytes, NotesAreShownAsTheNoteRuleSaysAndExactOnlyWhenTheyComeBack) {
  QList<QByteArray> cases = {
      "one\r\ntwo", "lone\nLF", "cr\ronly",         "tab\there",
      "a\r\n",      "\r\r\n",   "\r\n\n",           "",
      "euro \x80 ", "nbsp\xA0", "del\x7F",          "\x01start",
      "end\x1F",    "\x81",     "\x8D\x8F\x90\x9D", "commas, semis; back\\slash\r\n",
  };
  for (int b = 0; b < 256; ++b) cases.append(QByteArray("x") + char(b) + "y");
  for (const QByteArray &notes : cases) {
    const QString shownNotes = vcard::shownNotes(ansi::decode(notes));
    bool exact = false;
    EXPECT_EQ(escapedNotes(notes, exact), vcard::escapeText(shownNotes).toUtf8()) << shown(notes);
    EXPECT_EQ(exact, ansi::encode(vcard::notesFromShown(shownNotes)) == notes) << shown(notes);
  }
}

TEST(VCardBytes, Utf8TextIsEscapedWithItsCharactersLeftWhole) {
  const QString cases[] = {
      QStringLiteral("plain-uid-1234"),
      QString::fromUtf8("uid,;\\\r\n\xC5\x81x\xF0\x9F\x98\x80"),
      QString::fromUtf8("\xE2\x82\xAC,\xE2\x82\xAC;\r\xE2\x82\xAC\n"),
  };
  for (const QString &text : cases) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out(utf8.size() * vcard::kMostOctetsPerByte + vcard::kStoreSlack, '\0');
    out.truncate(vcard::writeEscapedUtf8(out.data(), utf8.constData(), utf8.size()) - out.constData());
    EXPECT_EQ(out, vcard::escapeText(text).toUtf8()) << text.toStdString();
  }
}

TEST(VCardBytes, AFieldLosesOnlyItsPaddingSpaces) {
  const auto field = [](const QByteArray &text) { return text + QByteArray(ansi::kFieldWidth - text.size(), ' '); };
  const struct {
    QByteArray field;
    qsizetype size;
  } cases[] = {
      {field(""), 0},
      {field("a"), 1},
      {field(" a"), 2},
      {field("a b"), 3},
      {field(QByteArray("a\0", 2)), 2},       // a zero byte is kept, as the codec keeps it
      {field(QByteArray(44, ' ') + "x"), 45}, // where the last two runs of sixteen overlap
      {field(QByteArray(47, ' ') + "x"), 48},
      {field(QByteArray(59, ' ') + "x"), 60},
      {QByteArray(ansi::kFieldWidth, 'x'), 60},
      {field(QByteArray(1, '\t')), 1},
  };
  const QByteArray blank = field("");
  for (const auto &c : cases) {
    ASSERT_EQ(c.field.size(), ansi::kFieldWidth);
    EXPECT_EQ(vcard::unpaddedFieldSize(c.field.constData()), c.size) << shown(c.field);
    const bool blankField = c.size == 0;
    EXPECT_EQ(vcard::areBlankFields(c.field.constData(), blank.constData(), blank.constData()), blankField);
    EXPECT_EQ(vcard::areBlankFields(blank.constData(), blank.constData(), c.field.constData()), blankField);
  }
}

// A record filled only through the bytes that the writer reads.
QByteArray recordWithName(const QByteArray &name) {
  QByteArray record = blankContactRecord().encode();
  record.replace(ContactRecord::kMainNameAt, name.size(), name);
  return record;
}

TEST(VCardBytes, LongLinesFoldBetweenCharactersAndReadBack) {
  // "FN:x" then euro signs of three octets: 75 octets would end inside one.
  const QByteArray names[] = {"x" + QByteArray(59, '\x80'), QByteArray(60, '\xE9'), QByteArray(60, ','),
                              QByteArray(20, '\x80') + QByteArray(40, ';')};
  for (const QByteArray &name : names) {
    const QByteArray record = recordWithName(name);
    QByteArray card;
    appendVCard(card, {1, 2, record.constData(), nullptr, {}, {}}, VCardVersion::V4);
    const QByteArrayList lines = card.chopped(1).split('\n');
    int continuations = 0;
    for (QByteArray line : lines) {
      ASSERT_TRUE(line.endsWith('\r'));
      line.chop(1);
      EXPECT_LE(line.size(), 75);
      EXPECT_EQ(QString::fromUtf8(line).toUtf8(), line) << "a character was cut";
      continuations += line.startsWith(' ');
    }
    EXPECT_GT(continuations, 0);
    const ReadContacts read = readVCards(card);
    ASSERT_EQ(read.contacts.size(), 1u);
    EXPECT_EQ(read.contacts[0].name, ansi::decode(name));
  }
}

} // namespace
