#include "groups/pointing_hand.h"

#include <QFont>
#include <QPainter>

QPixmap pointingHand(int digit, QSize pixels) {
  // Drawn on a 38 × 26 grid, the picture's size on a 96-dpi screen, and
  // scaled to the size asked for.
  QPixmap picture(pixels);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(pixels.width() / 38.0, pixels.height() / 26.0);

  const QPen outline(Qt::black, 1.2);
  p.setPen(outline);
  // The cuff at the wrist.
  p.setBrush(QColor(0x40, 0x60, 0xC0));
  p.drawRoundedRect(QRectF(31, 6, 6, 15), 1.5, 1.5);
  // The index finger, pointing left.
  p.setBrush(QColor(0xFF, 0xE4, 0xC4));
  p.drawRoundedRect(QRectF(1, 5, 14, 6), 3, 3);
  // The fist, carrying the digit.
  p.drawRoundedRect(QRectF(12, 3, 20, 21), 5, 5);

  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(12, 3, 20, 21), Qt::AlignCenter, QString::number(digit));
  return picture;
}
