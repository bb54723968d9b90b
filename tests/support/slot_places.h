#pragma once
// Where the main window's slots, column headers and Trash lie on a 96-dpi
// screen (15 twips per pixel), in pixels of its client area, counted from the layout in twips so that the
// end-to-end tests point where a user would.

#include <QPoint>
#include <QRect>

namespace e2e {

// The left of column `column`'s frame (1-3), in twips.
inline int frameLeftTwips(int column) {
  static const int frameLeft[] = {36, 2736, 5436};
  return frameLeft[column - 1];
}

// Top-left of slot `row` of column `column` (1-3), in twips, after the
// small-font row adjustment.
inline QPoint slotTopLeftTwips(int column, int row) {
  int shift = -30;
  for (int r : {2, 7, 12, 17, 22, 27})
    if (row >= r) shift += 15;
  return QPoint(frameLeftTwips(column) + 36, 36 + 432 + 252 * row + shift);
}

inline QRect slotRect(int column, int row) {
  const QPoint t = slotTopLeftTwips(column, row);
  return QRect(t.x() / 15, t.y() / 15, 2568 / 15, 240 / 15);
}

// A point a little inside the slot's left end, on its middle line.
inline QPoint slotPoint(int column, int row) {
  const QPoint t = slotTopLeftTwips(column, row);
  return QPoint((t.x() + 400) / 15, (t.y() + 120) / 15);
}

// The middle of column `column`'s header.
inline QPoint headerPoint(int column) {
  return QPoint((frameLeftTwips(column) + 36 + 1284) / 15, (36 + 36 + 168) / 15);
}

inline constexpr QPoint kTrash((8172 + 72 + 1752) / 15, (36 + 6408 + 300) / 15);

} // namespace e2e
