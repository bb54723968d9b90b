// The notes' print layout, driven against a printer that records each call.

#include "support/recording_printer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace printlayout;

namespace {

// One layout case: what it shows, the notes, the page width, and the lines the printer must
// receive.
struct LayoutCase {
  const char *what;
  QString notes;
  int pageWidth;     // twips; a line wraps once wider than this - 2000
  QStringList lines; // as printed, line ends shown as \r and \n
};

} // namespace

// The first three calls set font, size and orientation (1 for portrait). The one line is placed at
// 1000,1000, the left and top margins, and the job then ends.
TEST(PrintLayout, OneCharacterPrintsOnOneLineAtTheMarginsAndEndsTheJob) {
  RecordingPrinter printer;
  EXPECT_EQ(printNotes(printer, QStringLiteral("x"), kPortrait), Outcome::Printed);
  EXPECT_EQ(printer.calls, (QStringList{"font MS Sans Serif", "size 12", "orientation 1", "1000,1000 [x]", "end"}));
}

// Empty notes return before any call, not even the font.
TEST(PrintLayout, EmptyNotesPrintNothingAndStartNoJob) {
  RecordingPrinter printer;
  EXPECT_EQ(printNotes(printer, QString(), kPortrait), Outcome::NothingToPrint);
  EXPECT_TRUE(printer.calls.isEmpty());
}

// With no printer installed, nothing is sent: no line, no new page, and no end of job.
TEST(PrintLayout, WithoutAPrinterNothingIsPrintedOrSent) {
  RecordingPrinter printer;
  printer.installed = false;
  EXPECT_EQ(printNotes(printer, QStringLiteral("some notes"), kLandscape), Outcome::NoPrinter);
  EXPECT_TRUE(printer.lines().isEmpty());
  EXPECT_FALSE(printer.calls.contains("end"));
  EXPECT_FALSE(printer.calls.contains("new page"));
}

// At width 3000 each line holds ten characters. A line is measured when a blank is reached: "aaaa
// bbbbb " is 11 characters, so "aaaa" goes out alone. "aaaa bbbb " is 10, so that line carries on.
TEST(PrintLayout, LinesBreakAtLineEndsAndWrapAtBlanks) {
  // 3000 wide: a line wraps once it is wider than 10 characters.
  const LayoutCase cases[] = {
      {"a paragraph wraps at the blank before the word that overflows, without a leading blank",
       "aaaa bbbb cccc dddd eeee ffff",
       3000,
       {"aaaa bbbb", "cccc dddd", "eeee ffff"}},
      {"a blank that brings the line to exactly the width does not wrap", "aaaa bbbb cc", 3000, {"aaaa bbbb cc"}},
      {"one character over the width wraps", "aaaa bbbbb ccc", 3000, {"aaaa", "bbbbb ccc"}},
      {"a word wider than the line prints whole on its own line",
       "abcdefghijklmnop qr st",
       3000,
       {"abcdefghijklmnop", "qr st"}},
      {"a word wider than the line after a short one moves to its own line",
       "ab abcdefghijklmnop qr",
       3000,
       {"ab", "abcdefghijklmnop qr"}},
      {"the last word runs on past the margin when no blank follows it",
       "aaaa bbbbbbbbbbbbbbbb",
       3000,
       {"aaaa bbbbbbbbbbbbbbbb"}},
      {"hard breaks end lines and carry their whole CR LF run",
       "one\r\n\r\ntwo\r\nthree",
       12000,
       {"one\\r\\n\\r\\n", "two\\r\\n", "three"}},
      {"a run of line ends at the very end goes out with the last line", "end\r\n\r\n", 12000, {"end\\r\\n\\r\\n"}},
      {"notes that start with blank lines", "\r\n\r\nx", 12000, {"\\r\\n\\r\\n", "x"}},
      {"lines wrap only at blanks: a hard break after the last word keeps it on the line",
       "aaaa bbbb cccc\r\nd",
       3000,
       {"aaaa bbbb cccc\\r\\n", "d"}},
      {"the last character is never a break or a wrap", "aaaa bbbb cccc ", 3000, {"aaaa bbbb cccc "}},
  };
  for (const LayoutCase &c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPrinter printer;
    printer.width = c.pageWidth;
    EXPECT_EQ(printNotes(printer, c.notes, kPortrait), Outcome::Printed);
    EXPECT_EQ(printer.lines(), c.lines);
    // Every job that prints, ends with an end call.
    EXPECT_EQ(printer.calls.last(), "end");
  }
}

TEST(PrintLayout, EveryLineStartsAtTheLeftMarginAndANewPageStartsBelowTheBottomReserve) {
  RecordingPrinter printer;
  // Lines go down 300 twips at a time from 1000: 1000, 1300 and 1600 fit. The next line would
  // start at 1900, so "d" starts a new page back at 1000.
  printer.height = 2800; // a line starting below 1600 goes to a new page
  printNotes(printer, QStringLiteral("a\r\nb\r\nc\r\nd\r\ne"), kPortrait);
  // mid(3) skips the font, size and orientation calls.
  EXPECT_EQ(printer.calls.mid(3), (QStringList{"1000,1000 [a\\r\\n]", "1000,1300 [b\\r\\n]", "1000,1600 [c\\r\\n]",
                                               "new page", "1000,1000 [d\\r\\n]", "1000,1300 [e]", "end"}));
}

TEST(PrintLayout, LandscapeMeasuresTheLandscapePage) {
  // 100 characters fit portrait (12000 - 2000); landscape, 140 do.
  const QString words = QString(QStringLiteral("word ")).repeated(30).trimmed(); // 149 characters
  RecordingPrinter portrait;
  printNotes(portrait, words, kPortrait);
  RecordingPrinter landscape;
  printNotes(landscape, words, kLandscape);
  EXPECT_TRUE(landscape.calls.contains("orientation 2"));
  EXPECT_EQ(portrait.lines().size(), 2);
  EXPECT_EQ(landscape.lines().size(), 2);
  EXPECT_EQ(portrait.lines().first().size(), 99);
  EXPECT_EQ(landscape.lines().first().size(), 139);
}

// Landscape is chosen when x is at least half the width. Half of 1300 is 650, so 650 is landscape.
// Half of 1301 is 650.5, so 650 stays portrait while 650.5 is landscape.
TEST(PrintLayout, TheReleasePointChoosesTheOrientationLandscapeFromExactlyHalf) {
  const struct {
    double x, width;
    int orientation;
  } cases[] = {{0, 1300, kPortrait},     {649, 1300, kPortrait}, {649.99, 1300, kPortrait}, {650, 1300, kLandscape},
               {1299, 1300, kLandscape}, {650, 1301, kPortrait}, {650.5, 1301, kLandscape}};
  for (const auto &c : cases) EXPECT_EQ(orientationFor(c.x, c.width), c.orientation) << c.x << " of " << c.width;
}

TEST(PrintLayout, HugeNotesPrintEveryCharacterOnce) {
  QString notes;
  // 20000 lines at width 4000, twenty characters to a line, force many wraps and pages.
  for (int i = 0; i < 20000; ++i) notes += QStringLiteral("line %1 with some words to wrap here\r\n").arg(i);
  notes += QStringLiteral("last");
  RecordingPrinter printer;
  printer.width = 4000;
  ASSERT_EQ(printNotes(printer, notes, kPortrait), Outcome::Printed);
  QString joined = printer.lines().join(QString());
  // Blanks are removed from both sides because a wrap drops the blank it breaks at. Line ends are
  // removed because the printer shows them escaped. Only the count of characters is compared.
  EXPECT_EQ(joined.remove(QStringLiteral("\\r\\n")).remove(' ').size(),
            QString(notes).remove(QStringLiteral("\r\n")).remove(' ').size());
  // More than 100 new pages show that the job spans pages, not only that it ends.
  EXPECT_GT(printer.calls.count("new page"), 100);
}

// splitLineEnd counts each "\r\n", each lone '\r' and each lone '\n' as one break: "a\r\r\n"
// counts 2. Trailing blanks stay in the text.
TEST(PrintLayout, APrintedLineSplitsIntoItsTextAndItsLineEnds) {
  const struct {
    QString line, text;
    int breaks;
  } cases[] = {{"abc", "abc", 0},  {"abc\r\n", "abc", 1}, {"abc\r\n\r\n\r\n", "abc", 3},
               {"\r\n", "", 1},    {"a\r\r\n", "a", 2},   {"a\n\n", "a", 2},
               {"a b ", "a b ", 0}};
  for (const auto &c : cases) {
    const LineEnd split = splitLineEnd(c.line);
    EXPECT_EQ(split.text, c.text);
    EXPECT_EQ(split.breaks, c.breaks) << c.line.toStdString();
  }
}
