#pragma once
// Where the screen-edge button goes when the pointer touches a screen edge,
// and when it goes away again. Positions are twips from the screen's top
// left corner unless named pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

struct EdgeChoice {
  bool top = false, bottom = false, left = false, right = false;
};

struct EdgeScreen {
  QSize pixels;               // the screen's size
  double twipsPerPixelX = 15; // horizontal and vertical may differ
  double twipsPerPixelY = 15;
  // Edges with another screen beyond them: the pointer only passes there.
  EdgeChoice inner;
};

// Pixels to twips, rounded to the nearest whole twip (halves to even).
QPoint edgePointerTwips(QPoint pixels, const EdgeScreen &screen);

struct EdgeTouch {
  bool onEdge = false;         // the pointer is on one of the screen's outer edges
  std::optional<QPoint> place; // the button's top left, when a chosen edge shows it
};

// The edge test of one poll: `pointer` in pixels from the screen's corner,
// `window` the button window's size in twips. The ends of each edge stay
// free (1600 twips at the ends of the top and bottom edges, 800 at the
// ends of the left and right ones) and the button is kept on the screen.
EdgeTouch edgeTest(QPoint pointer, const EdgeScreen &screen, const EdgeChoice &chosen, QSize window);

// True when the pointer (twips) is more than 100 twips outside `window`
// on any side: the button closes.
bool edgeButtonLeft(QPoint pointerTwips, const QRect &window);
