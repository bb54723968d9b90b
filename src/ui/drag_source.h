#pragma once
// What is being dragged, for every drag of the program: slots, column
// headers, the quick buttons, the picker's items and the editor's entries.

#include <QPointF>

#include <cmath>
#include <cstdint>

struct DragSource {
  std::int16_t button = 0; // 1 left, 2 right, 4 middle: the button held when the drag started
  float downX = 0;         // the latest press on a draggable control, twips relative to it
  float downY = 0;
  std::int16_t kind = 0; // 1-3: a slot of column 1-3; 11-13: the header of column 1-3
  std::int16_t slot = 0; // the dragged slot (or picker item)
  std::int16_t targetColumn = 0;
  std::int16_t targetSlot = 0;

  void recordPress(QPointF twips) {
    downX = float(twips.x());
    downY = float(twips.y());
  }
};

// A press-and-move becomes a drag once a button is held and the pointer has
// gone 50 twips or more from the press point along either axis.
inline bool dragStarts(const DragSource &source, int buttons, QPointF twips) {
  if (buttons == 0) return false;
  return !(std::abs(source.downX - twips.x()) < 50 && std::abs(source.downY - twips.y()) < 50);
}
