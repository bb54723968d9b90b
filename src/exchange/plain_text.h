#pragma once
// Text from outside made to fit the data files: characters Windows-1252
// cannot hold become their nearest plain form ("Ł" → "L", "ﬁ" → "fi") or
// "?" where there is none, and fields are cut to their width.

#include <QString>

struct FittedText {
  QString text;
  bool replaced = false; // a character was replaced
  bool cut = false;      // the text was longer than the room
};

// `width` < 0: no limit (notes).
FittedText fitText(const QString &text, int width);
