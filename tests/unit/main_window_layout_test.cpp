/*
 * Checks the edit window's layout against fixed numbers: adjustedFor(15.0) sets smallFonts, moves
 * the slot rows and resizes the detail boxes and frames, while 12, 10 and 20 keep the designed row
 * tops and the constant rectangles.
 */
#include "mainwindow/main_window_layout.h"

#include <gtest/gtest.h>

TEST(EditLayout, SmallFontScreenMovesRowsAndResizesDetails) {
  const mainwindowlayout::Adjusted a = mainwindowlayout::adjustedFor(15.0);
  EXPECT_TRUE(a.smallFonts);
  struct Row {
    int row;
    int top;
  };
  // Sampled rows from the first to the last, 29, with the tops they must reach; row 0 at 402 sits
  // above the designed 432.
  const Row rows[] = {{0, 402},   {1, 654},   {2, 921},   {6, 1929},  {7, 2196},
                      {12, 3471}, {17, 4746}, {22, 6021}, {27, 7296}, {29, 7800}};
  for (const Row &r : rows) EXPECT_EQ(a.slotTop[r.row], r.top) << "row " << r.row;
  EXPECT_EQ(a.cName.height(), 255);
  EXPECT_EQ(a.cEmail.height(), 255);
  EXPECT_EQ(a.cNote.height(), 1504);
  EXPECT_EQ(a.columnFrame[2].height(), 8120);
  EXPECT_EQ(a.controlsFrame.height(), 8096);
}

TEST(EditLayout, OtherScreensKeepTheDesignedPlaces) {
  for (double tpp : {12.0, 10.0, 20.0}) {
    const mainwindowlayout::Adjusted a = mainwindowlayout::adjustedFor(tpp);
    EXPECT_FALSE(a.smallFonts);
    EXPECT_EQ(a.slotTop[0], 432);
    EXPECT_EQ(a.slotTop[29], 7740);
    EXPECT_EQ(a.cNote, mainwindowlayout::kCNote);
    EXPECT_EQ(a.columnFrame[0], mainwindowlayout::kColumnFrame[0]);
  }
}
