#include "ui/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameWait : public QObject {
public:
  FirstFrameWait(QWidget &window, std::vector<std::function<void()>> jobs)
      : QObject(&window), window_(window), jobs_(std::move(jobs)) {}

  // Queues the jobs once; they run after what the event loop is handling now.
  void release() {
    if (released_) return;
    released_ = true;
    window_.removeEventFilter(this);
    for (auto &job : jobs_) QTimer::singleShot(0, &window_, std::move(job));
    jobs_.clear();
    deleteLater();
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) release();
    return false;
  }

private:
  QWidget &window_;
  std::vector<std::function<void()>> jobs_;
  bool released_ = false;
};

} // namespace

void runAfterFirstFrame(QWidget &window, std::vector<std::function<void()>> jobs, int longestWaitMs) {
  auto *wait = new FirstFrameWait(window, std::move(jobs));
  if (!window.isVisible() || window.isMinimized()) {
    wait->release();
    return;
  }
  window.installEventFilter(wait);
  QTimer::singleShot(longestWaitMs, wait, [wait] { wait->release(); });
}
