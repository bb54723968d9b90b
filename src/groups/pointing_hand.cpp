#include "groups/pointing_hand.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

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
  p.drawRoundedRect(QRectF(1, 4, 20, 6), 3, 3);
  // The fist, with the thumb lying over its top.
  p.drawRoundedRect(QRectF(13, 4, 19, 19), 5, 5);
  QPainterPath thumb;
  thumb.moveTo(15, 10.5);
  thumb.cubicTo(18, 8.5, 24, 8.5, 27, 11);
  p.setBrush(Qt::NoBrush);
  p.drawPath(thumb);

  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(14, 10.5, 17, 12.5), Qt::AlignCenter, QString::number(digit));
  return picture;
}
