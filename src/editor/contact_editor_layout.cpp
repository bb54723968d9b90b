/*
 * Adjusts entry-row tops and the print button's width, but only on a screen of exactly 15 twips
 * per pixel.
 */
#include "editor/contact_editor_layout.h"

namespace contacteditorlayout {

int showNameTop(int k, double twipsPerPixel) {
  const int designed = 900 + 252 * k;
  if (twipsPerPixel != 15.0) return designed;
  // For k = 8, steps 3 and 8 count, so the top is 2916 - 30 = 2886.
  int shift = -60;
  for (int step : {3, 8, 13, 18, 23})
    if (step <= k) shift += 15;
  return designed + shift;
}

QRect printBtnPlace(double twipsPerPixel) {
  QRect r = kPrintBtn;
  if (twipsPerPixel == 15.0) r.setWidth(r.width() - 20);
  return r;
}

} // namespace contacteditorlayout
