/*
 * Maps a navigation key to a new item index in a column-major grid, clamping at its edges.
 */
#include "ui/grid_keys.h"

#include <Qt>

#include <algorithm>

namespace {
constexpr int kPageRows = 10;
}

std::optional<int> gridStep(GridShape grid, int current, int key) {
  const int count = grid.rows * grid.columns;
  const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
                     key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
  if (!moves) return std::nullopt;
  // An out-of-range current, such as -1, starts again at item 0.
  if (current < 0 || current >= count) return 0;
  // Items run down each column: with 30 rows, item 45 is column 1, row 15.
  const int column = current / grid.rows;
  const int row = current % grid.rows;
  // Column and row are clamped separately, so a move off an edge stays put: Up from row 0 returns
  // the same item.
  auto at = [&](int c, int r) {
    return std::clamp(c, 0, grid.columns - 1) * grid.rows + std::clamp(r, 0, grid.rows - 1);
  };
  switch (key) {
  case Qt::Key_Up: return at(column, row - 1);
  case Qt::Key_Down: return at(column, row + 1);
  case Qt::Key_Left: return at(column - 1, row);
  case Qt::Key_Right: return at(column + 1, row);
  case Qt::Key_Home: return at(column, 0);
  case Qt::Key_End: return at(column, grid.rows - 1);
  case Qt::Key_PageUp: return at(column, row - kPageRows);
  // Only Page Down is left once the check above has passed.
  default: return at(column, row + kPageRows);
  }
}
