// A saved window place brought back inside the screen's work area: a place
// saved under another screen or scale must not leave the window out of reach.

#include "ui/window_frame.h"

#include <gtest/gtest.h>

TEST(KeptInside, APlaceOffTheWorkAreaMovesTheLeastThatBringsTheWholeWindowIn) {
  const QRect area(0, 0, 1280, 994); // a 1024-pixel screen less a 30-pixel panel at the bottom
  const struct {
    const char *what;
    QRect outer;
    QPoint kept;
  } cases[] = {
      {"inside stays", QRect(100, 80, 700, 500), QPoint(100, 80)},
      {"off the bottom (saved under scale 2)", QRect(488, 642, 700, 500), QPoint(488, 494)},
      {"off the right", QRect(900, 10, 700, 500), QPoint(580, 10)},
      {"off the left and top", QRect(-40, -25, 700, 500), QPoint(0, 0)},
      {"larger than the area: its top left shows", QRect(50, 50, 1400, 1100), QPoint(0, 0)},
  };
  for (const auto &c : cases) EXPECT_EQ(windowframe::keptInside(c.outer, area), c.kept) << c.what;
  // A work area that does not start at the screen's corner (a panel on top).
  EXPECT_EQ(windowframe::keptInside(QRect(10, 0, 700, 500), QRect(0, 28, 1280, 996)), QPoint(10, 28));
}
