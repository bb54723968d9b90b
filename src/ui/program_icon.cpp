/*
 * Paints the icon with QPainter at several pixel sizes and gathers them into one QIcon, built on
 * the first call and handed out again after that.
 */
#include "ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The drawing of dist/telvarin.svg, the icon the desktop shows for the
// program: a contact card with a telephone handset across it.
QPixmap drawIcon(int size) {
  QPixmap pm(size, size);
  // Left transparent so only the card and handset cover the background.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The coordinates below are in a 256-unit square; scaling by size/256 fits them to the pixmap,
  // so at 32 pixels each unit is 0.125 pixel.
  p.scale(size / 256.0, size / 256.0);
  p.setPen(QPen(QColor(0x28, 0x28, 0x5a), 10));
  p.setBrush(QColor(0xfa, 0xf0, 0xc8));
  p.drawRoundedRect(QRectF(44, 16, 168, 196), 16, 16);
  p.setPen(QPen(QColor(0x78, 0x78, 0xa0), 12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(76, 60), QPointF(180, 60));
  p.drawLine(QPointF(76, 92), QPointF(180, 92));
  QPainterPath handset;
  handset.moveTo(26, 224);
  handset.lineTo(40, 176);
  handset.cubicTo(66, 118, 190, 118, 216, 176);
  handset.lineTo(230, 224);
  handset.quadTo(232, 234, 222, 234);
  handset.lineTo(174, 234);
  handset.quadTo(164, 234, 165, 224);
  handset.lineTo(168, 200);
  handset.cubicTo(150, 176, 106, 176, 88, 200);
  handset.lineTo(91, 224);
  handset.quadTo(92, 234, 82, 234);
  handset.lineTo(34, 234);
  handset.quadTo(24, 234, 26, 224);
  handset.closeSubpath();
  p.setPen(QPen(QColor(0x14, 0x14, 0x14), 8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(QColor(0xc8, 0x1e, 0x1e));
  p.drawPath(handset);
  return pm;
}

} // namespace

QIcon programIcon() {
  // The static is initialised once, on the first call; C++ guarantees that even when calls race.
  static const QIcon icon = [] {
    QIcon i;
    for (int size : {16, 22, 32, 48, 64}) i.addPixmap(drawIcon(size));
    return i;
  }();
  return icon;
}
