#pragma once
// Where the main window's slots lie on a 96-dpi screen (15 twips per pixel),
// in pixels of its client area, counted from the layout in twips so that the
// end-to-end tests point where a user would.

#include <QPoint>
#include <QRect>

namespace e2e {

// Top-left of slot `row` of column `column` (1-3), in twips, after the
// small-font row adjustment.
inline QPoint slotTopLeftTwips(int column, int row) {
  static const int frameLeft[] = {36, 2736, 5436};
  int shift = -30;
  for (int r : {2, 7, 12, 17, 22, 27})
    if (row >= r) shift += 15;
  return QPoint(frameLeft[column - 1] + 36, 36 + 432 + 252 * row + shift);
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

} // namespace e2e
