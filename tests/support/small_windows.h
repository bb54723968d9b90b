#pragma once
// The program's own small windows without a caption (the tray icon, a
// pop-up menu), found by their size among the program's windows on the
// screen, and the colour a main window shows in one of its slots.

#include "support/slot_places.h"
#include "support/x_session.h"

#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <functional>

namespace e2e {

inline QString shownWindowSized(const XSession &x, const std::function<bool(QSize)> &sizeFits) {
  for (const QString &w : x.run("xdotool", {"search", "--class", "telvarin"}).split('\n', Qt::SkipEmptyParts)) {
    const QRect r = x.clientGeometry(w);
    if (x.isViewable(w) && r.width() > 0 && sizeFits(r.size())) return w;
  }
  return {};
}

inline QString trayIcon(const XSession &x) {
  return shownWindowSized(x, [](QSize s) { return s.width() <= 64 && s.height() <= 64; });
}

inline QString popUpMenu(const XSession &x) {
  return shownWindowSized(x, [](QSize s) { return s.width() > 64 && s.width() < 400 && s.height() < 300; });
}

// The colour `window` (a main window) shows at the right end of a slot,
// where no name is drawn: white for an empty slot, the contact's colour
// otherwise; 0 when it could not be seen.
inline QRgb slotColourShown(const XSession &x, const QString &window, int column, int row) {
  const QTemporaryDir dir;
  const QString png = dir.path() + "/shown.png";
  x.run("import", {"-window", window, png});
  const QImage image(png);
  const QRect r = slotRect(column, row);
  const QPoint p = r.topRight() + QPoint(-4, r.height() / 2);
  return image.isNull() || !image.rect().contains(p) ? 0 : image.pixel(p) & 0xFFFFFF;
}

} // namespace e2e
