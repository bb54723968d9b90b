#pragma once
// Where the group picker's controls sit, in twips relative to its client
// area: four columns of 25 items, each item with its number label.

#include <QRect>
#include <QSize>

namespace grouppickerlayout {

constexpr QSize kClientSize{11892, 8088};
constexpr int kRowsPerColumn = 25;

constexpr QSize kItemSize{2448, 288};
constexpr QSize kPointerSize{576, 384};
constexpr QRect kHelplabel(72, 7704, 8724, 264);
constexpr QRect kCancelBtn(8928, 7620, 2892, 408);
constexpr QRect kHoldfocus(4080, 8250, 264, 84); // below the visible area

constexpr QRect itemRect(int i) {
  constexpr int left[] = {492, 3408, 6372, 9348};
  return {left[i / kRowsPerColumn], 60 + 300 * (i % kRowsPerColumn), kItemSize.width(), kItemSize.height()};
}

constexpr QRect hotkeyRect(int i) {
  constexpr int left[] = {72, 3048, 5952, 8928};
  const int column = i / kRowsPerColumn;
  return {left[column], 60 + 300 * (i % kRowsPerColumn), column == 1 ? 348 : 372, 288};
}

// The hand marking a column's group: its right end flush with the item's,
// reaching a little above and below it.
constexpr QRect pointerRect(int item) {
  const QRect r = itemRect(item);
  return {r.left() + r.width() - kPointerSize.width(), r.top() - 60, kPointerSize.width(), kPointerSize.height()};
}

} // namespace grouppickerlayout
