// The line level of vCard files: escaping, folding, QUOTED-PRINTABLE,
// charsets, groups and parameters.

#include "exchange/vcard_lines.h"

#include <gtest/gtest.h>

namespace {

// Each case is checked both ways. Escaping writes every line end as \n, so unescaping gives the
// text back with CR LF and a lone CR both turned into LF. For example, "one\ntwo\rthree" escapes
// to "one\\ntwo\\nthree" and comes back as "one\ntwo\nthree".
TEST(VCardText, EscapesAndUnescapes) {
  struct Case {
    const char *text;
    const char *escaped;
  } cases[] = {
      {"plain", "plain"},
      {"a,b;c\\d", "a\\,b\\;c\\\\d"},
      {"one\r\ntwo", "one\\ntwo"},
      {"one\ntwo\rthree", "one\\ntwo\\nthree"},
      {"", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(vcard::escapeText(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped)) << c.text;
    QString back = QString::fromUtf8(c.text);
    // CR LF has to be replaced before a lone CR. In the other order, the CR of each CR LF would
    // become its own LF and one line break would turn into two.
    back.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(vcard::unescapeText(QString::fromUtf8(c.escaped)), back) << c.escaped;
  }
  // Unescaping also takes forms that escapeText never writes: a capital \N reads as a line break,
  // and a backslash before a colon is dropped.
  EXPECT_EQ(vcard::unescapeText(QStringLiteral("A\\NB\\:C")), QStringLiteral("A\nB:C"));
}

// An escaped separator stays inside its part, and its backslash is removed. Empty parts are kept,
// so "Doe;Jane\;Ann;;" splits into four parts, the last two empty.
TEST(VCardText, SplitsStructuredValuesAtUnescapedSeparatorsOnly) {
  EXPECT_EQ(vcard::splitUnescaped(QStringLiteral("Doe;Jane\\;Ann;;"), QLatin1Char(';')),
            (QStringList{"Doe", "Jane;Ann", "", ""}));
  EXPECT_EQ(vcard::splitUnescaped(QStringLiteral("Work\\, Home,Friends"), QLatin1Char(',')),
            (QStringList{"Work, Home", "Friends"}));
}

// Each physical line must be at most 75 octets without its CR and must survive a UTF-8 round trip
// unchanged. Each continuation line starts with a space that unfolding drops. The é line (two
// octets per character) and the € line (three octets) put a cut at exactly 75 octets inside a
// character.
TEST(VCardFolding, LinesStayWithin75OctetsAndNeverSplitACharacter) {
  const QString lines[] = {QString(200, QLatin1Char('x')), QString(100, QChar(0x00E9)), QString(60, QChar(0x20AC)),
                           QString(75, QLatin1Char('y')), QString(76, QLatin1Char('z'))};
  for (const QString &line : lines) {
    const QByteArray folded = vcard::foldedLine(line);
    ASSERT_TRUE(folded.endsWith("\r\n"));
    const QByteArrayList physical = folded.chopped(2).split('\n');
    QByteArray unfolded;
    for (qsizetype i = 0; i < physical.size(); ++i) {
      QByteArray p = physical[i];
      if (p.endsWith('\r')) p.chop(1);
      EXPECT_LE(p.size(), 75);
      EXPECT_TRUE(QString::fromUtf8(p).toUtf8() == p) << "a character was cut in line " << i;
      if (i > 0) {
        ASSERT_TRUE(p.startsWith(' '));
        p = p.mid(1);
      }
      unfolded += p;
    }
    EXPECT_EQ(QString::fromUtf8(unfolded), line);
  }
  // A line of exactly 75 octets fits as it is, so only its final CR LF appears.
  EXPECT_EQ(vcard::foldedLine(QString(75, QLatin1Char('y'))).count("\r\n"), 1);
}

// Decoding accepts lowercase hex. A pair that is not hex is kept as it stands, and a trailing "="
// (a soft break with nothing after it) is dropped.
TEST(VCardQuotedPrintable, Decodes) {
  struct Case {
    const char *in;
    QByteArray out;
  } cases[] = {
      {"M=C3=BCller", "M\xC3\xBCller"}, {"a=3Db", "a=b"},           {"line=0D=0Anext", "line\r\nnext"},
      {"lower=c3=bc", "lower\xC3\xBC"}, {"bad=ZZend", "bad=ZZend"}, {"trailing=", "trailing"},
  };
  for (const Case &c : cases) EXPECT_EQ(vcard::decodeQuotedPrintable(c.in), c.out) << c.in;
}

TEST(VCardLines, UnfoldsAndParsesGroupsAndParameters) {
  const QByteArray file = "\xEF\xBB\xBF"
                          "BEGIN:VCARD\n"
                          "item1.TEL;type=CELL;TYPE=\"pref,voice\":555\n"
                          "NOTE:folded\n"
                          " across\n"
                          "\tlines\n"
                          "TEL;CELL;PREF:1\r\n"
                          "NOTE;ENCODING=QUOTED-PRINTABLE:soft=\r\n"
                          "break\r\n"
                          "X-URL;VALUE=\"a:b\":http://x\n"
                          "no colon here\n";
  const QList<vcard::PropertyLine> lines = vcard::splitLines(file);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0].name, "BEGIN");
  EXPECT_EQ(lines[1].group, "ITEM1");
  EXPECT_EQ(lines[1].name, "TEL");
  EXPECT_EQ(lines[1].paramValues("TYPE"), (QByteArrayList{"CELL", "PREF", "VOICE"}));
  EXPECT_EQ(lines[2].value, "foldedacrosslines");
  EXPECT_EQ(lines[2].line, 3);
  EXPECT_TRUE(lines[3].hasType("CELL"));
  EXPECT_TRUE(lines[3].hasType("PREF"));
  EXPECT_EQ(lines[3].line, 6);
  EXPECT_TRUE(lines[4].isQuotedPrintable());
  EXPECT_EQ(vcard::decodedValue(lines[4]), QStringLiteral("softbreak"));
  EXPECT_EQ(lines[5].value, "http://x");
  EXPECT_EQ(lines[6].name, "");
}

// A CHARSET parameter decides how the value is read. Without one, "J\xC3\xBCrgen" is valid UTF-8
// and is read as UTF-8, while the lone \xFC of "J\xFCrgen" is not, so that value falls back to
// Windows-1252. ENCODING=b is base64 and is accepted in lowercase.
TEST(VCardCharsets, DecodesTheCharsetGivenOrFallsBackToWindows1252) {
  struct Case {
    const char *line;
    QString text;
  } cases[] = {
      {"FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen", QStringLiteral("Jürgen")},
      {"FN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:J=FCrgen", QStringLiteral("Jürgen")},
      {"FN;CHARSET=windows-1252:\x80uro \x93q\x94", QStringLiteral("€uro “q”")},
      {"FN:J\xC3\xBCrgen", QStringLiteral("Jürgen")},
      {"FN:J\xFCrgen", QStringLiteral("Jürgen")},
      {"FN;ENCODING=b:SsO8cmdlbg==", QStringLiteral("Jürgen")},
  };
  for (const Case &c : cases) {
    const QList<vcard::PropertyLine> lines = vcard::splitLines(c.line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(vcard::decodedValue(lines[0]), c.text) << c.line;
  }
}

// The text BEGIN:VCARD is counted in any case and wherever it appears, not only at the start of a
// line and not only as a whole word. So "X-BEGIN:VCARDS" counts one, while "BEGIN:VCALENDAR" and
// "BEGIN:VCAR" count none.
TEST(VCardLines, CountsCardBeginningsInAnyCase) {
  const struct {
    QByteArray file;
    qsizetype begins;
  } cases[] = {
      {"", 0},
      {"BEGIN:VCARD\r\nEND:VCARD\r\n", 1},
      {"begin:vcard\nbEgIn:VcArD\nBEGIN:VCARD", 3},
      {"BEGIN:VCALENDAR\nBEGIN:VCAR\n", 0},
      {"X-BEGIN:VCARDS\n", 1}, // room made for a card that is not there costs nothing
      {":VCARD\nBEGIN:", 0},
  };
  for (const auto &c : cases) EXPECT_EQ(vcard::beginCount(c.file), c.begins) << c.file.constData();
}

} // namespace
