#pragma once
// Text read a stretch at a time, from its start or from its end, so that
// long notes can be compared and written without being gathered into one
// string beside the box's own document.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

enum class WalkFrom { Start, End };

// Takes one stretch; false stops the walk.
using StretchTaker = std::function<bool(QStringView)>;

// Gives the text's stretches to the taker in order from one end: from the
// end, the last stretch comes first (each stretch still reads forwards).
// Stretches may be empty; a line feed separates lines.
using TextWalk = std::function<void(WalkFrom, const StretchTaker &)>;

// What a walk gives that is known to be as it was at some moment (text
// loaded from a file, or saved to it): its first `head` and its last `tail`
// characters, of `size` in all. Whatever was changed lies between them.
struct UntouchedEnds {
  qsizetype size = 0;
  qsizetype head = 0;
  qsizetype tail = 0;
};

// A walk over text that is already held as strings, one stretch each.
inline TextWalk walkOf(QStringList stretches) {
  return [stretches = std::move(stretches)](WalkFrom from, const StretchTaker &take) {
    if (from == WalkFrom::Start) {
      for (const QString &s : stretches)
        if (!take(s)) return;
    } else {
      for (auto s = stretches.crbegin(); s != stretches.crend(); ++s)
        if (!take(*s)) return;
    }
  };
}
