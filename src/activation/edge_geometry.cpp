#include "activation/edge_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTopBottomCornerGap = 1600;
constexpr int kLeftRightCornerGap = 800;
constexpr int kCloseMargin = 100;

int roundTwips(double value) { return int(std::nearbyint(value)); } // halves to even

} // namespace

QPoint edgePointerTwips(QPoint pixels, const EdgeScreen &screen) {
  return QPoint(roundTwips(pixels.x() * screen.twipsPerPixelX), roundTwips(pixels.y() * screen.twipsPerPixelY));
}

EdgeTouch edgeTest(QPoint pointer, const EdgeScreen &screen, const EdgeChoice &chosen, QSize window) {
  const int width = roundTwips(screen.pixels.width() * screen.twipsPerPixelX);
  const int height = roundTwips(screen.pixels.height() * screen.twipsPerPixelY);
  const int lastColumn = roundTwips(width / screen.twipsPerPixelX) - 1;
  const int lastRow = roundTwips(height / screen.twipsPerPixelY) - 1;
  const QPoint t = edgePointerTwips(pointer, screen);

  const bool top = pointer.y() == 0 && !screen.inner.top;
  const bool bottom = pointer.y() == lastRow && !screen.inner.bottom;
  const bool left = pointer.x() == 0 && !screen.inner.left;
  const bool right = pointer.x() == lastColumn && !screen.inner.right;
  EdgeTouch touch;
  touch.onEdge = top || bottom || left || right;
  if (!touch.onEdge) return touch;

  const int halfWidth = roundTwips(window.width() / 2.0);
  const int halfHeight = roundTwips(window.height() / 2.0);
  const bool alongTopOrBottom = kTopBottomCornerGap < t.x() && t.x() < width - kTopBottomCornerGap;
  const bool alongLeftOrRight = kLeftRightCornerGap < t.y() && t.y() < height - kLeftRightCornerGap;
  // Kept on the screen: first off the left (top) end, then off the right
  // (bottom) one, which wins on a screen narrower than the button.
  const auto clampLeft = [&](int x) { return std::min(std::max(x, 0), width - window.width()); };
  const auto clampTop = [&](int y) { return std::min(std::max(y, 0), height - window.height()); };

  // The ranges along the edges keep the corners free, so at most one edge
  // places the button; top, bottom, left, right is the order of looking.
  if (chosen.top && top && alongTopOrBottom) touch.place = QPoint(clampLeft(t.x() - halfWidth), 0);
  else if (chosen.bottom && bottom && alongTopOrBottom)
    touch.place = QPoint(clampLeft(t.x() - halfWidth), height - window.height());
  else if (chosen.left && left && alongLeftOrRight) touch.place = QPoint(0, clampTop(t.y() - halfHeight));
  else if (chosen.right && right && alongLeftOrRight)
    touch.place = QPoint(width - window.width(), clampTop(t.y() - halfHeight));
  return touch;
}

bool edgeButtonLeft(QPoint p, const QRect &w) {
  return p.y() > w.top() + w.height() + kCloseMargin || p.y() < w.top() - kCloseMargin ||
         p.x() < w.left() - kCloseMargin || p.x() > w.left() + w.width() + kCloseMargin;
}
