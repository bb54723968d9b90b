/*
 * Cuts the trailing CR and LF characters off a line and counts how many line ends they make.
 */
#include "print/page_model.h"

namespace printlayout {

LineEnd splitLineEnd(const QString &line) {
  qsizetype cut = line.size();
  while (cut > 0 && isLineEndChar(line[cut - 1])) --cut;
  LineEnd result{line.left(cut), 0};
  for (qsizetype i = cut; i < line.size(); ++i) {
    // "ab\r\n\n" gives text "ab" and 2 breaks: CR LF counts once, then LF once.
    const bool crLf = line[i] == QLatin1Char('\r') && i + 1 < line.size() && line[i + 1] == QLatin1Char('\n');
    if (crLf) ++i;
    ++result.breaks;
  }
  return result;
}

} // namespace printlayout
