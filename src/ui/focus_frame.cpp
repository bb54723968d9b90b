#include "ui/focus_frame.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

namespace {

class KeyboardFocusFrame : public QFocusFrame {
public:
  explicit KeyboardFocusFrame(QWidget *window) : QFocusFrame(window) {
    setObjectName(QStringLiteral("KeyboardFocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    // Two rings: outside, black or white, whichever stands apart from what
    // the frame lies on (a window may keep its own colour under a dark
    // palette); inside, the other, against the button's face.
    QPainter p(this);
    const QColor under = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    const QColor outer = under.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor inner = outer == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    QRect ring = rect().adjusted(0, 0, -1, -1);
    p.setPen(QPen(outer, 1));
    p.drawRect(ring);
    p.drawRect(ring.adjusted(1, 1, -1, -1));
    p.setPen(QPen(inner, 1));
    p.drawRect(ring.adjusted(2, 2, -2, -2));
  }
};

} // namespace

void showKeyboardFocus(QWidget *window) {
  auto *frame = new KeyboardFocusFrame(window);
  QPointer<QWidget> owner(window);
  QObject::connect(qApp, &QApplication::focusChanged, frame, [frame, owner](QWidget *, QWidget *now) {
    if (!owner) return;
    const bool ours = now && now->window() == owner && (now->focusPolicy() & Qt::TabFocus);
    frame->setWidget(ours ? now : nullptr);
  });
}
