#include "ui/line_pieces.h"

namespace linepieces {

qsizetype paragraphEnd(QStringView text, qsizetype from) {
  // Only as far as the longest piece is searched, so that cutting a line of
  // many megabytes costs no more than its length.
  const QStringView ahead = text.mid(from, kLongestPiece + 1);
  const qsizetype lineFeed = ahead.indexOf(QLatin1Char('\n'));
  if (lineFeed >= 0) return from + lineFeed;
  if (ahead.size() <= kLongestPiece) return text.size();
  const qsizetype limit = from + kLongestPiece;
  for (qsizetype at = limit; at > from + kLongestPiece / 2; --at)
    if (text[at - 1] == QLatin1Char(' ')) return at;
  return text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

namespace {

Stretch takeLines(QStringView text, Stretch s, qsizetype most) {
  s.end = paragraphEnd(text, s.from);
  // A piece after a cut is marked; the paragraphs its line feeds would
  // start must not take that mark, so it goes in alone.
  if (s.before == Break::Cut) return s;
  while (s.end < text.size() && text[s.end] == QLatin1Char('\n') && s.end - s.from < most)
    s.end = paragraphEnd(text, s.end + 1);
  return s;
}

} // namespace

Stretch firstStretch(QStringView text, qsizetype most) { return takeLines(text, Stretch{0, 0, Break::None}, most); }

Stretch nextStretch(QStringView text, qsizetype done, qsizetype most) {
  if (text[done] == QLatin1Char('\n')) return takeLines(text, Stretch{done + 1, 0, Break::Line}, most);
  return takeLines(text, Stretch{done, 0, Break::Cut}, most);
}

QString packedLines(QStringView lines) {
  QString out = lines.toString();
  QChar *text = out.data();
  qsizetype paragraphStart = 0;
  qsizetype lineFeed = out.indexOf(QLatin1Char('\n'));
  while (lineFeed >= 0) {
    const qsizetype next = out.indexOf(QLatin1Char('\n'), lineFeed + 1);
    const qsizetype lineEnd = next < 0 ? out.size() : next;
    if (lineEnd - paragraphStart <= kLongestPiece) text[lineFeed] = QChar::LineSeparator;
    else paragraphStart = lineFeed + 1;
    lineFeed = next;
  }
  return out;
}

QString joinedText(QString raw, const QVector<qsizetype> &cuts) {
  if (cuts.isEmpty()) {
    // Nothing to close up: one pass without branches, which the compiler
    // can do many characters at a time (long notes are read this way).
    char16_t *text = reinterpret_cast<char16_t *>(raw.data());
    for (qsizetype at = 0, size = raw.size(); at < size; ++at) {
      const char16_t c = text[at];
      text[at] = (c & 0xFFFE) == 0x2028 ? u'\n' : c; // a line or paragraph separator
    }
    return raw;
  }
  // Closed up in place: the text only gets shorter.
  QChar *text = raw.data();
  qsizetype written = 0;
  auto cut = cuts.cbegin();
  for (qsizetype at = 0; at < raw.size(); ++at) {
    const QChar c = text[at];
    if (cut != cuts.cend() && *cut == at) ++cut;
    else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) text[written++] = QLatin1Char('\n');
    else text[written++] = c;
  }
  raw.truncate(written);
  return raw;
}

} // namespace linepieces
