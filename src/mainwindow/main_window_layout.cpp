#include "mainwindow/main_window_layout.h"

namespace mainwindowlayout {

Adjusted adjustedFor(double twipsPerPixel) {
  Adjusted a;
  for (int i = 0; i < kRows; ++i) a.slotTop[i] = slotRect(i).top();
  if (twipsPerPixel != 15.0) return a;

  a.smallFonts = true;
  a.cName.setHeight(a.cName.height() + 15);
  a.cPhone.setHeight(a.cPhone.height() + 15);
  a.cEmail.setHeight(a.cEmail.height() + 15);
  a.cNote.setHeight(a.cNote.height() - 20);
  for (auto &frame : a.columnFrame) frame.setHeight(frame.height() + 20);
  a.controlsFrame.setHeight(a.controlsFrame.height() + 20);
  // The small font makes rows lower: the column keeps its middle and
  // spreads by a quarter of a row every five rows.
  int s = 0;
  for (int i = 0; i < kRows; ++i) {
    if (i == 2 || i == 7 || i == 12 || i == 17 || i == 22 || i == 27) s += 15;
    a.slotTop[i] += s - 30;
  }
  return a;
}

QPoint searchPointerSpot(const Adjusted &layout, int column, int row) {
  const QRect frame = layout.columnFrame[column - 1];
  return QPoint(frame.left() + slotRect(row).left() + 1200, frame.top() + layout.slotTop[row] + 50);
}

} // namespace mainwindowlayout
