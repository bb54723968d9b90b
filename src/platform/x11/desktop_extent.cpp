/*
 * Measures all screens together as one extent, from the origin to the farthest right and bottom
 * edges.
 */
#include "platform/x11/desktop_extent.h"

#include <algorithm>

namespace platform {

QSize desktopExtent(const QList<QRect> &screens) {
  // Starting at 0, an empty list gives 0 by 0; screens 1920x1080 at (0,0) and 1280x1024 at
  // (1920,0) give 3200 by 1080.
  int right = 0, bottom = 0;
  for (const QRect &s : screens) {
    right = std::max(right, s.x() + s.width());
    bottom = std::max(bottom, s.y() + s.height());
  }
  return {right, bottom};
}

} // namespace platform
