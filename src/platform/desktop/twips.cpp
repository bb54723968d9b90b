/*
 * Converts between twips and pixels with one factor, perPixel, taken from the primary screen's
 * logical horizontal dpi unless setPerPixel overrode it; points, sizes and rects are converted
 * coordinate by coordinate, each rounded.
 */
#include "platform/desktop/twips.h"

#include "platform/x11/desktop_extent.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
double &overridden() {
  static double value = 0;
  return value;
}
} // namespace

double Twips::perPixel() {
  // A positive override wins; setPerPixel(0) returns to the screen's dpi.
  if (overridden() > 0) return overridden();
  const QScreen *screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  // 1440 twips to the inch: 144 dpi gives 10; no screen or a zero dpi falls back to 96, giving 15.
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void Twips::setPerPixel(double twipsPerPixel) { overridden() = twipsPerPixel; }

// Rounded to the nearest pixel: 100 twips at 15 per pixel is 6.67, so 7.
int Twips::toPixels(double twips) { return int(std::lround(twips / perPixel())); }

QRect Twips::toPixels(const QRect &t) {
  return QRect(toPixels(t.x()), toPixels(t.y()), toPixels(t.width()), toPixels(t.height()));
}

QSize Twips::toPixels(const QSize &t) { return QSize(toPixels(t.width()), toPixels(t.height())); }
QPoint Twips::toPixels(const QPoint &t) { return QPoint(toPixels(t.x()), toPixels(t.y())); }
double Twips::fromPixels(double pixels) { return pixels * perPixel(); }

QPoint Twips::fromPixels(const QPoint &p) {
  return QPoint(int(std::lround(fromPixels(p.x()))), int(std::lround(fromPixels(p.y()))));
}

QSize Twips::screenSize() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QSize px = screen ? screen->size() : QSize(1024, 768);
  return QSize(int(std::lround(fromPixels(px.width()))), int(std::lround(fromPixels(px.height()))));
}

QPointF Twips::fromPixels(const QPointF &p) { return QPointF(fromPixels(p.x()), fromPixels(p.y())); }

QSize Twips::desktopSize() {
  QList<QRect> screens;
  for (const QScreen *screen : QGuiApplication::screens()) screens << screen->geometry();
  // With no screens the desktop counts as 1024x768 pixels, 15360x11520 twips at 15.
  const QSize px = screens.isEmpty() ? QSize(1024, 768) : platform::desktopExtent(screens);
  return QSize(int(std::lround(fromPixels(px.width()))), int(std::lround(fromPixels(px.height()))));
}
