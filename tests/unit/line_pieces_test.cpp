// How the notes box cuts very long lines into pieces and joins them again.

#include "ui/line_pieces.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace linepieces;

namespace {

struct Paragraph {
  QString text;
  bool continuesLine = false;
};

// Loads `text` as the box does, into paragraphs that behave as a text
// document's: a line feed inside an insertion starts a paragraph with the
// mark of the paragraph it was typed in.
// `packed`, its short lines several to a paragraph, as very long notes go in.
std::vector<Paragraph> loaded(const QString &text, qsizetype most, bool packed = false) {
  std::vector<Paragraph> doc(1);
  for (Stretch s = firstStretch(text, most);; s = nextStretch(text, s.end, most)) {
    if (s.before != Break::None) doc.push_back({{}, s.before == Break::Cut});
    const QStringView lines = QStringView(text).mid(s.from, s.end - s.from);
    for (QChar c : packed ? packedLines(lines) : lines.toString()) {
      if (c == QLatin1Char('\n')) doc.push_back({{}, doc.back().continuesLine});
      else doc.back().text.append(c);
    }
    if (s.end >= text.size()) break;
  }
  return doc;
}

QString joined(const std::vector<Paragraph> &doc) {
  QString raw;
  QVector<qsizetype> cuts;
  for (size_t i = 0; i < doc.size(); ++i) {
    if (i > 0) {
      if (doc[i].continuesLine) cuts.append(raw.size());
      raw.append(QChar::ParagraphSeparator);
    }
    raw.append(doc[i].text);
  }
  return joinedText(raw, cuts);
}

QString words(qsizetype size) {
  QString line;
  while (line.size() < size) line += QStringLiteral("one long line of notes ");
  return line.left(size);
}

} // namespace

TEST(LinePieces, ALineTooLongIsCutAfterABlankOrElseAtTheLongestPiece) {
  const QString blankless(3 * kLongestPiece, QLatin1Char('y'));
  EXPECT_EQ(paragraphEnd(blankless, 0), kLongestPiece);
  EXPECT_EQ(paragraphEnd(blankless, kLongestPiece), 2 * kLongestPiece);
  EXPECT_EQ(paragraphEnd(blankless, 2 * kLongestPiece),
            3 * kLongestPiece); // the rest fits

  QString oneBlank = blankless;
  oneBlank[kLongestPiece - 10] = QLatin1Char(' ');
  EXPECT_EQ(paragraphEnd(oneBlank, 0),
            kLongestPiece - 9); // the blank ends the piece
  oneBlank[kLongestPiece - 10] = QLatin1Char('y');
  oneBlank[kLongestPiece / 4] = QLatin1Char(' '); // a cut there would leave a short piece
  EXPECT_EQ(paragraphEnd(oneBlank, 0), kLongestPiece);

  const QString exactlyLongest = QString(kLongestPiece, QLatin1Char('y')) + "\nnext";
  EXPECT_EQ(paragraphEnd(exactlyLongest, 0), kLongestPiece);
  EXPECT_EQ(paragraphEnd(exactlyLongest, kLongestPiece + 1), exactlyLongest.size());

  QString surrogates(kLongestPiece + 10, QLatin1Char('y'));
  surrogates[kLongestPiece - 1] = QChar(0xD83D);
  surrogates[kLongestPiece] = QChar(0xDE00);
  EXPECT_EQ(paragraphEnd(surrogates, 0), kLongestPiece - 1);
}

TEST(LinePieces, LoadedTextReadsBackAsItWasWithEveryParagraphShort) {
  const QString long1 = words(5 * kLongestPiece + 123);
  const QString cases[] = {
      QStringLiteral("x"),
      QStringLiteral("\n"),
      QStringLiteral("\n\nthree lines, two empty\n"),
      long1,
      long1 + "\n",
      "\n" + long1,
      "short\n" + long1 + "\n\nshort after\n" + long1,
      QString(3 * kLongestPiece + 1, QLatin1Char('y')) + "\n" + QChar(0xA0) + "\n",
      long1 + "\n" + long1,
  };
  for (const QString &text : cases) {
    for (qsizetype most : {qsizetype(0), qsizetype(1), qsizetype(100), qsizetype(1) << 20}) {
      SCOPED_TRACE(testing::Message() << text.left(20).toStdString() << "... " << text.size() << " most " << most);
      const std::vector<Paragraph> doc = loaded(text, most);
      EXPECT_EQ(joined(doc), text);
      EXPECT_EQ(qsizetype(doc.size()),
                text.count(QLatin1Char('\n')) + 1 +
                    std::count_if(doc.begin(), doc.end(), [](const Paragraph &p) { return p.continuesLine; }));
      for (const Paragraph &p : doc) EXPECT_LE(p.text.size(), kLongestPiece);
    }
  }
}

TEST(LinePieces, ShortLinesGoInTogetherAndAPieceAlone) {
  const QString text = "a\nb\n" + words(kLongestPiece + 500) + "\nc"; // a line of two pieces
  const Stretch first = firstStretch(text, 1 << 20);
  EXPECT_EQ(first.from, 0);
  EXPECT_EQ(first.before, Break::None);
  EXPECT_EQ(first.end, paragraphEnd(text, 4)); // a, b and the long line's first piece
  EXPECT_LT(first.end, text.indexOf(QLatin1Char('c')));
  const Stretch second = nextStretch(text, first.end, 1 << 20);
  EXPECT_EQ(second.before, Break::Cut);
  EXPECT_EQ(second.from, first.end);
  const Stretch third = nextStretch(text, second.end, 1 << 20);
  EXPECT_EQ(third.before, Break::Line);
  EXPECT_EQ(third.from, second.end + 1);
  EXPECT_EQ(third.end, text.size());
  EXPECT_EQ(firstStretch(text, 0).end, 1); // one paragraph at a time
  EXPECT_EQ(firstStretch(QStringLiteral("\nx"), 0).end,
            0); // an empty first one too
}

TEST(LinePieces, PackedShortLinesShareParagraphsUpToTheLongestPieceAndReadBackAsTheyWere) {
  const QString shortLine = QStringLiteral("Called about the order; ring back after lunch.");
  QString manyShort;
  for (int i = 0; i < 300; ++i) manyShort += shortLine + (i % 7 == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n"));
  const QString fits = QString(kLongestPiece - 2, QLatin1Char('y'));
  const QString cases[] = {
      manyShort,
      QStringLiteral("a\nb"),
      QStringLiteral("\n\n\n"),
      "a\n" + fits,          // exactly the longest piece together
      "ab\n" + fits + "\nc", // one more and the second line starts a paragraph
      QString(kLongestPiece, QLatin1Char('z')) + "\nnext",
      manyShort + words(4 * kLongestPiece) + "\n" + manyShort, // a cut line among short ones
  };
  for (const QString &text : cases) {
    for (qsizetype most : {qsizetype(100), qsizetype(32 * 1024)}) {
      SCOPED_TRACE(testing::Message() << text.left(20).toStdString() << "... " << text.size() << " most " << most);
      const std::vector<Paragraph> doc = loaded(text, most, true);
      EXPECT_EQ(joined(doc), text);
      for (const Paragraph &p : doc) EXPECT_LE(p.text.size(), kLongestPiece);
    }
  }

  // Lines go together as long as the next one fits.
  const std::vector<Paragraph> doc = loaded(manyShort, 32 * 1024, true);
  ASSERT_GT(doc.size(), size_t(2));
  for (size_t i = 0; i + 1 < doc.size(); ++i) EXPECT_GT(doc[i].text.size(), kLongestPiece - shortLine.size() - 1);
  EXPECT_EQ(loaded("a\n" + fits, 32 * 1024, true).size(), size_t(1));
  EXPECT_EQ(loaded("ab\n" + fits, 32 * 1024, true).size(), size_t(2));
  EXPECT_EQ(packedLines(QStringLiteral("a\nb\n")),
            QStringLiteral("a") + QChar::LineSeparator + "b" + QChar::LineSeparator);
}

TEST(LinePieces, JoiningDropsOnlyTheCuts) {
  const QString raw = QStringLiteral("ab") + QChar::ParagraphSeparator + "cd" + QChar::ParagraphSeparator + "e" +
                      QChar::LineSeparator + "f" + QChar(0xA0);
  EXPECT_EQ(joinedText(raw, {}), QStringLiteral("ab\ncd\ne\nf") + QChar(0xA0));
  EXPECT_EQ(joinedText(raw, {2}), QStringLiteral("abcd\ne\nf") + QChar(0xA0));
  EXPECT_EQ(joinedText(raw, {2, 5}), QStringLiteral("abcde\nf") + QChar(0xA0));
}
