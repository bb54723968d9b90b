#include "mainwindow/header_label.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void HeaderLabel::paintEvent(QPaintEvent *event) {
  QFrame::paintEvent(event); // the border; the name is drawn here
  // A little air between the border and a name that fills the header.
  const QRect room = contentsRect().adjusted(2, 0, -2, 0);
  const bool fits = fontMetrics().horizontalAdvance(text()) <= room.width();
  QPainter painter(this);
  painter.setClipRect(room);
  style()->drawItemText(&painter, room, int((fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter), palette(),
                        isEnabled(), fits ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                        foregroundRole());
  if (!keyboardCurrent_) return;
  painter.setClipping(false);
  painter.setPen(QPen(QApplication::palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
}
