#pragma once
// What the printed page and the printer agree on: the orientation codes and
// how a printed line ends. The notes' layout and the printer both use it.

#include <QString>

namespace printlayout {

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

inline bool isLineEndChar(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// A printed line split into its text and the number of line ends behind it
// (CR LF, a lone CR or a lone LF count one each).
struct LineEnd {
  QString text;
  int breaks = 0;
};
LineEnd splitLineEnd(const QString &line);

} // namespace printlayout
