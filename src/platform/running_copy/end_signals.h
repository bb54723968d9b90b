#pragma once
// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) reach the
// program as an ordinary event on the user-interface thread, so that it
// can end the way the tray menu's Close does: an open editor saves first.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace platform {

class EndSignals : public QObject {
public:
  // `onEnd` runs in the event loop after either signal arrived. One
  // instance at a time.
  explicit EndSignals(std::function<void()> onEnd);
  ~EndSignals() override;

private:
  std::function<void()> onEnd_;
  QSocketNotifier *notifier_ = nullptr;
};

} // namespace platform
