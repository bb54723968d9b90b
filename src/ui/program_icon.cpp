#include "ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A card-index book with a telephone handset across it.
QPixmap drawIcon(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  p.setPen(QPen(QColor(40, 40, 90), 1.2));
  p.setBrush(QColor(250, 240, 200));
  p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
  p.setPen(QPen(QColor(120, 120, 160), 1));
  for (int y = 9; y <= 13; y += 4) p.drawLine(QPointF(9, y), QPointF(23, y));
  QPainterPath handset;
  handset.moveTo(6, 20);
  handset.cubicTo(10, 15, 22, 15, 26, 20);
  handset.lineTo(24, 25);
  handset.lineTo(20, 23);
  handset.cubicTo(18, 21, 14, 21, 12, 23);
  handset.lineTo(8, 25);
  handset.closeSubpath();
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(200, 30, 30));
  p.drawPath(handset);
  return pm;
}

} // namespace

QIcon programIcon() {
  static const QIcon icon = [] {
    QIcon i;
    for (int size : {16, 22, 32, 48, 64}) i.addPixmap(drawIcon(size));
    return i;
  }();
  return icon;
}
