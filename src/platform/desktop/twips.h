#pragma once
// Window geometry is kept in twips (1440 to the inch) and turned into pixels
// here only, from the screen's logical dpi.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class Twips {
public:
  // Twips per pixel of the primary screen (15 at 96 dpi, 12 at 120 dpi).
  static double perPixel();
  // For tests, and for a screen other than the one the program found.
  static void setPerPixel(double twipsPerPixel);

  static int toPixels(double twips);
  static QRect toPixels(const QRect &twips);
  static QSize toPixels(const QSize &twips);
  static QPoint toPixels(const QPoint &twips);
  static double fromPixels(double pixels);
  static QPoint fromPixels(const QPoint &pixels);
  static QPointF fromPixels(const QPointF &pixels);
  static QSize screenSize();  // the primary screen, in twips
  static QSize desktopSize(); // every screen together, from the desktop's origin, in twips
};
