/*
 * Drags a control by its outline. begin() makes one Drag, held in a single static pointer, which
 * shows an Outline that follows the pointer and filters every application event until the button
 * goes up. At the release the drag ends and hands the source widget to the DropTarget found under
 * the pointer, if there is one.
 */
#include "mainwindow/label_drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace labeldrag {
namespace {

// A frameless outline the size of the dragged control. It lets the pointer
// through, so that the control under it can be found at the drop.
class Outline : public QWidget {
public:
  explicit Outline(QSize size)
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(size);
    const QRect r = rect();
    // The mask cuts out the middle and leaves a 2-pixel frame: for a 100x20 control the hole is
    // 96x16.
    setMask(QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2))));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

class Drag : public QObject {
public:
  Drag(QWidget *source) : source_(source), outline_(source->size()) {
    // The offset where the control was grabbed is kept, so the outline moves with the pointer
    // instead of snapping its corner to it.
    grabOffset_ = source->mapFromGlobal(QCursor::pos());
    follow(QCursor::pos());
    outline_.show();
    qApp->installEventFilter(this);
  }
  ~Drag() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject *, QEvent *event) override {
    // Once finished, the drag waits for deleteLater, and its filter passes every event on
    // meanwhile.
    if (finished_) return false;
    switch (event->type()) {
    case QEvent::MouseMove:
      follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonRelease:
      finish(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return false;
    }
  }

private:
  void follow(QPoint global) { outline_.move(global - grabOffset_); }
  void finish(QPoint global);

  QPointer<QWidget> source_;
  Outline outline_;
  QPoint grabOffset_;
  bool finished_ = false;
};

Drag *&current() {
  static Drag *drag = nullptr;
  return drag;
}

void Drag::finish(QPoint global) {
  finished_ = true;
  outline_.hide();
  QPointer<QWidget> source = source_;
  // Cleared before the drop, so active() is already false and begin() could start another drag
  // while dragDrop runs.
  current() = nullptr;
  deleteLater();
  if (!source) return;
  if (DropTarget *target = targetAt(global)) target->dragDrop(source);
}

} // namespace

void begin(QWidget *source) {
  // A begin() during a drag is ignored.
  if (current()) return;
  current() = new Drag(source);
}

bool active() { return current() != nullptr; }

DropTarget *targetAt(QPoint globalPos) {
  for (QWidget *w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
    // The search climbs parents from the widget under the pointer but stops at its top-level
    // window.
    if (auto *target = dynamic_cast<DropTarget *>(w)) return target;
    if (w->isWindow()) break;
  }
  return nullptr;
}

} // namespace labeldrag
