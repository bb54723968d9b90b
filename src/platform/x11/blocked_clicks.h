#pragma once
// Mouse-button releases over a screen area of ours that Qt would drop while
// a modal dialog blocks the program's other windows. The tray icon must
// answer even while the contact editor is open (its Close saves the editor
// and ends the program), so it hears of its clicks here in that case.

#include <QAbstractNativeEventFilter>
#include <QPoint>

#include <functional>

namespace platform {

class BlockedClicks : public QAbstractNativeEventFilter {
public:
  struct Watch {
    std::function<bool()> blocked;             // a modal dialog is open
    std::function<bool(QPoint global)> covers; // the area, in screen pixels
    std::function<void(int button)> released;  // 1 left, 2 middle, 3 right
  };
  explicit BlockedClicks(Watch watch);
  ~BlockedClicks() override;
  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
  Watch watch_;
  quint8 inputOpcode_ = 0; // the X Input extension's major opcode, 0 when absent
};

} // namespace platform
