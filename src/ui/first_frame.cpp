#include "ui/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class FirstFrameWait : public QObject {
public:
  FirstFrameWait(QWidget &window, std::vector<std::function<void()>> jobs, int longestWaitMs)
      : QObject(&window), window_(window), jobs_(std::move(jobs)), longestWaitMs_(longestWaitMs) {
    // Looked at from the event loop: a start asks before it shows the window.
    QTimer::singleShot(0, this, [this] { lookAtTheWindow(); });
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) release();
    return false;
  }

private:
  void lookAtTheWindow() {
    // An exposed window has painted: the toolkit paints as it is exposed.
    const QWindow *handle = window_.windowHandle();
    if (!window_.isVisible() || window_.isMinimized() || (handle && handle->isExposed())) {
      release();
      return;
    }
    window_.installEventFilter(this);
    QTimer::singleShot(longestWaitMs_, this, [this] { release(); });
  }

  // Queues the jobs once; they run after what the event loop is handling now.
  void release() {
    if (released_) return;
    released_ = true;
    window_.removeEventFilter(this);
    for (auto &job : jobs_) QTimer::singleShot(0, &window_, std::move(job));
    jobs_.clear();
    deleteLater();
  }

  QWidget &window_;
  std::vector<std::function<void()>> jobs_;
  int longestWaitMs_;
  bool released_ = false;
};

} // namespace

void runAfterFirstFrame(QWidget &window, std::vector<std::function<void()>> jobs, int longestWaitMs) {
  new FirstFrameWait(window, std::move(jobs), longestWaitMs);
}
