#pragma once
// Lets a running copy hear a second start's request to come forward.

#include <QAbstractNativeEventFilter>

#include <functional>

namespace platform {

class RestoreListener : public QAbstractNativeEventFilter {
public:
  explicit RestoreListener(std::function<void()> onRestore);
  ~RestoreListener() override;
  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
  std::function<void()> onRestore_;
  quint32 atom_ = 0;
};

} // namespace platform
