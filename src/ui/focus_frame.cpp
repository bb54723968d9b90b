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
    // Two rings: the text colour outside and the window colour inside, so
    // that one of them stands apart from whatever the frame lies on.
    QPainter p(this);
    const QPalette &pal = widget() ? widget()->palette() : palette();
    QRect ring = rect().adjusted(0, 0, -1, -1);
    p.setPen(QPen(pal.color(QPalette::WindowText), 1));
    p.drawRect(ring);
    p.drawRect(ring.adjusted(1, 1, -1, -1));
    p.setPen(QPen(pal.color(QPalette::Window), 1));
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
