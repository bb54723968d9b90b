#pragma once
// How a long line of notes is held in the notes box. A text box lays out a
// paragraph as a whole, when it is shown and again after every key typed
// into it: a line of a megabyte would take seconds each time. Such a line
// is held as several paragraphs, pieces of at most kLongestPiece
// characters, each piece but the first marked as going on the line of the
// one before it; the pieces are joined again when the text is read.

#include <QString>
#include <QStringView>
#include <QVector>

namespace linepieces {

// A key typed into a piece lays the piece out again: this keeps that short.
inline constexpr qsizetype kLongestPiece = 2000;

// Where the paragraph of `text` that starts at `from` (a line's start or a
// piece's end) ends: at the end of its line when the rest of the line is no
// longer than kLongestPiece, else at a cut after the last blank of the
// piece's second half, so that the cut looks like a line wrapped a little
// early. Only a piece without a blank is cut inside a word.
qsizetype paragraphEnd(QStringView text, qsizetype from);

// One insertion of text into the box: text[from, end) goes in as it is (its
// line feeds start new paragraphs), after the break `before`. A stretch
// after a cut holds no line feed.
enum class Break { None, Line, Cut };
struct Stretch {
  qsizetype from = 0;
  qsizetype end = 0;
  Break before = Break::None;
};

// The first stretch of `text`, at the cursor without a break. Short lines
// are taken together up to about `most` characters; with `most` 0 every
// stretch is one paragraph.
Stretch firstStretch(QStringView text, qsizetype most);
// The stretch after the one that ended at `done`, short of the text's end.
Stretch nextStretch(QStringView text, qsizetype done, qsizetype most);

// Very long notes hold their short lines several to a paragraph, separated
// by U+2028 (a line break inside a paragraph), because the box spends far
// more memory and time on a paragraph than on a character. `lines` is a
// stretch as it goes into the box: its line feeds become U+2028 as long as
// the paragraph stays within kLongestPiece characters; a line that does not
// fit starts the next paragraph. No line is cut or joined by this.
QString packedLines(QStringView lines);

// The user's text from the box's raw text, whose paragraphs are separated
// by U+2029 and whose lines within a paragraph by U+2028. The separators at
// `cuts` (ascending positions in `raw`) only cut long lines and go; every
// other separator becomes a line feed.
QString joinedText(QString raw, const QVector<qsizetype> &cuts);

} // namespace linepieces
