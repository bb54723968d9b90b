#pragma once
// The arrow, Home, End and Page keys over a grid of items numbered down
// each column in turn (the main window's 3 columns of 30 slots, the
// picker's 4 columns of 25 groups). Plain logic, without widgets.

#include <optional>

struct GridShape {
  int rows;
  int columns;
};

// Where `key` (a Qt::Key) takes the keyboard from item `current`: none for
// a key that does not move it. From no item (-1) any such key starts at the
// first. Moves stop at the grid's edges; Page keys go ten rows at a time.
std::optional<int> gridStep(GridShape grid, int current, int key);
