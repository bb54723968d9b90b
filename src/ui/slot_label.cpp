#include "ui/slot_label.h"

#include "ui/colours.h"

#include <QApplication>
#include <QPainter>

#include <optional>

namespace {

// `base` with the two colours a slot shows. The slots are made one after
// another over the same palette and mostly show the same colours: the last
// palette made is handed out again rather than made anew for each.
QPalette colouredOver(const QPalette &base, const QColor &window, const QColor &text) {
  struct Made {
    QPalette base, palette;
    QColor window, text;
  };
  static std::optional<Made> last;
  if (last && last->window == window && last->text == text && last->base == base) return last->palette;
  QPalette p = base;
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  last = Made{base, p, window, text};
  return p;
}

} // namespace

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
  showColours(toQColor(colour), shownText_);
}

void SlotLabel::setHighlighted(bool on) {
  const QPalette system = QApplication::palette();
  if (on) showColours(system.color(QPalette::Highlight), system.color(QPalette::HighlightedText));
  else showColours(toQColor(background_), QColor(Qt::black));
}

void SlotLabel::showColours(const QColor &window, const QColor &text) {
  // A load sets every slot's colour, most of them to what they already show;
  // a new slot shows its column's white and black without a palette of its own.
  shownText_ = text;
  if (palette().color(QPalette::Window) == window && palette().color(QPalette::WindowText) == text) return;
  setPalette(colouredOver(palette(), window, text));
}

void SlotLabel::paintEvent(QPaintEvent *event) {
  // A name longer than the slot ends in "…", so that it shows it is cut.
  const QRect room = contentsRect().adjusted(indent(), 0, 0, 0);
  const QString name = text();
  if (fontMetrics().horizontalAdvance(name) <= room.width()) {
    PointerLabel::paintEvent(event);
  } else {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(room, int(alignment()) | Qt::TextSingleLine,
                     fontMetrics().elidedText(name, Qt::ElideRight, room.width()));
  }
  // A slot that has the keyboard's focus shows it even when it is empty,
  // where it has no highlight: a frame in the highlight's colour, plain
  // enough to be seen on every palette colour (the style's own focus frame
  // is too faint on a small label).
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(QApplication::palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
}
