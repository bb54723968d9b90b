#include "ui/slot_label.h"

#include "ui/colours.h"

#include <QApplication>
#include <QPainter>

SlotLabel::SlotLabel(int column, int index, QWidget *parent) : PointerLabel(parent), column_(column), index_(index) {
  setObjectName(QStringLiteral("Pal%1_%2").arg(column).arg(index));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  setIndent(2);
  setTextFormat(Qt::PlainText);
  setHighlighted(false);
}

void SlotLabel::setBackground(Colour colour) {
  background_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Window, toQColor(colour));
  setPalette(p);
}

void SlotLabel::setHighlighted(bool on) {
  QPalette p = palette();
  const QPalette system = QApplication::palette();
  p.setColor(QPalette::Window, on ? system.color(QPalette::Highlight) : toQColor(background_));
  p.setColor(QPalette::WindowText, on ? system.color(QPalette::HighlightedText) : QColor(Qt::black));
  setPalette(p);
}

void SlotLabel::paintEvent(QPaintEvent *event) {
  PointerLabel::paintEvent(event);
  // A slot that has the keyboard's focus shows it even when it is empty,
  // where it has no highlight: a frame in the highlight's colour, plain
  // enough to be seen on every palette colour (the style's own focus frame
  // is too faint on a small label).
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(QApplication::palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
}
