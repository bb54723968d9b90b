/*
 * Counts every window-blocked event the application receives, through one filter installed on the
 * first call to now().
 */
#include "ui/modal_epoch.h"

#include <QCoreApplication>
#include <QEvent>

namespace modalepoch {

namespace {

class BlockCounter : public QObject {
public:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::WindowBlocked) ++count;
    return false;
  }
  int count = 0;
};

} // namespace

int now() {
  // With no application yet, the filter is never installed and the count stays zero.
  static BlockCounter *counter = [] {
    auto *c = new BlockCounter;
    if (QCoreApplication *app = QCoreApplication::instance()) {
      c->setParent(app);
      app->installEventFilter(c);
    }
    return c;
  }();
  return counter->count;
}

} // namespace modalepoch
