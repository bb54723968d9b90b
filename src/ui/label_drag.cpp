#include "ui/label_drag.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace labeldrag {
namespace {

// The dragged control's outline, drawn over the window the drag started in.
// It is a transparent child of that window rather than a window of its own,
// so nothing has to be mapped or restacked while the pointer moves.
class Outline : public QWidget {
public:
  Outline(QWidget *window, QSize size) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(size);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
};

class Drag : public QObject {
public:
  Drag(QWidget *source, Qt::MouseButtons held)
      : source_(source), outline_(source->window(), source->size()), held_(held) {
    grabOffset_ = source->mapFromGlobal(QCursor::pos());
    follow(QCursor::pos());
    outline_.show();
    outline_.raise();
    qApp->installEventFilter(this);
  }
  ~Drag() override { qApp->removeEventFilter(this); }

  // Mouse events are taken where they reach widgets, not windows: the
  // window must still see the release to end its own pointer grab.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
      const auto *e = static_cast<QMouseEvent *>(event);
      if (!dropped_) follow(e->globalPosition().toPoint());
      else if (e->buttons() == Qt::NoButton) finish();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto *e = static_cast<QMouseEvent *>(event);
      // A button pressed during the drag is still swallowed when it comes
      // up after the drop: it must not click the slot under the pointer.
      if (e->buttons() == Qt::NoButton) finish();
      if (!dropped_ && (held_ == Qt::NoButton || (held_ & e->button()))) drop(e->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
  }

private:
  void follow(QPoint global) { outline_.move(outline_.parentWidget()->mapFromGlobal(global) - grabOffset_); }
  void drop(QPoint global);
  void finish();

  QPointer<QWidget> source_;
  Outline outline_;
  QPoint grabOffset_;
  Qt::MouseButtons held_;
  bool dropped_ = false;
  bool finished_ = false;
};

Drag *&current() {
  static Drag *drag = nullptr;
  return drag;
}

void Drag::finish() {
  if (finished_) return;
  finished_ = true;
  qApp->removeEventFilter(this);
  // Every button came up without the one that started the drag being seen
  // to: the drag ends without a drop.
  if (current() == this) current() = nullptr;
  outline_.hide();
  deleteLater();
}

// The drop may open a window of its own; this filter is gone by then
// unless some other button is still down.
void Drag::drop(QPoint global) {
  dropped_ = true;
  outline_.hide();
  QPointer<QWidget> source = source_;
  current() = nullptr;
  if (!source) return;
  if (DropTarget *target = targetAt(global)) target->dragDrop(source);
}

} // namespace

void begin(QWidget *source, Qt::MouseButtons held) {
  if (current()) return;
  current() = new Drag(source, held ? held : QGuiApplication::mouseButtons());
}

bool active() { return current() != nullptr; }

DropTarget *targetAt(QPoint globalPos) {
  for (QWidget *w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
    if (auto *target = dynamic_cast<DropTarget *>(w)) return target;
    if (w->isWindow()) break;
  }
  return nullptr;
}

} // namespace labeldrag
