// The keys over a grid of items numbered down each column: where each key
// leads, and that the edges hold.

#include "ui/grid_keys.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

// Items are numbered down each column, index = column × 30 + row, so 37 is row 7 of column 1.
constexpr GridShape kMainWindow{30, 3}; // 3 columns of 30 slots

struct Step {
  const char *what;
  int from;
  int key;
  // nullopt means the key is not a move, so the caller does nothing with it.
  std::optional<int> to;
};

} // namespace

// Page Down from 33 (row 3) lands on 43. From 55 (row 25) it stops at 59, the foot of column 1.
// Starting from -1, any move key lands on 0.
TEST(GridKeys, EachKeyLeadsWhereTheUserLooks) {
  const Step steps[] = {
      {"down within a column", 4, Qt::Key_Down, 5},
      {"up within a column", 5, Qt::Key_Up, 4},
      {"down at a column's foot stays", 29, Qt::Key_Down, 29},
      {"up at a column's head stays, not the column before", 30, Qt::Key_Up, 30},
      {"right to the same row of the next column", 7, Qt::Key_Right, 37},
      {"left to the same row of the column before", 67, Qt::Key_Left, 37},
      {"right from the last column stays", 67, Qt::Key_Right, 67},
      {"left from the first column stays", 7, Qt::Key_Left, 7},
      {"Home to the column's head", 45, Qt::Key_Home, 30},
      {"End to the column's foot", 45, Qt::Key_End, 59},
      {"Page Down ten rows", 33, Qt::Key_PageDown, 43},
      {"Page Down near the foot stops there", 55, Qt::Key_PageDown, 59},
      {"Page Up near the head stops there", 63, Qt::Key_PageUp, 60},
      {"from no item any move starts at the first", -1, Qt::Key_End, 0},
      {"a key that moves nothing", 5, Qt::Key_A, std::nullopt},
      {"Enter moves nothing", 5, Qt::Key_Return, std::nullopt},
  };
  for (const Step &s : steps) EXPECT_EQ(gridStep(kMainWindow, s.from, s.key), s.to) << s.what;
}

TEST(GridKeys, TheShapeDecidesTheColumns) {
  // With 25 rows and 4 columns, 24 is the foot of column 0 and Right leads to 49. 99 is the last
  // item, and End from 80 (row 5 of column 3) gives 99.
  const GridShape picker{25, 4};
  EXPECT_EQ(gridStep(picker, 24, Qt::Key_Down), 24);
  EXPECT_EQ(gridStep(picker, 24, Qt::Key_Right), 49);
  EXPECT_EQ(gridStep(picker, 99, Qt::Key_Right), 99);
  EXPECT_EQ(gridStep(picker, 80, Qt::Key_End), 99);
}
