#include "activation/activation_routine.h"

void ActivationRoutine::run(std::int16_t hotKey) {
  const platform::WindowId main = host_.mainWindow();
  const platform::WindowId fg = host_.foregroundWindow();

  if (!host_.isMainMinimized()) {
    // A tray click made while the main window was in front: the click
    // itself may have moved the focus, so what counts is the window the
    // housekeeping saw in front before it.
    if (fg == trayClickForeground_ && host_.lastForegroundWindow() == main) {
      host_.minimizeMain();
      return;
    }
    if (fg == main) {
      host_.minimizeMain();
      return;
    }
  }
  // Another of our windows in front (the contact editor, the options) is
  // where the user works: the key leaves it alone, whether the main window
  // is shown behind it or hidden while it is open. (A hidden main window
  // may still be named in front for a moment after it went away.)
  if (fg != main && host_.isProgramWindow(fg)) return;

  // A modal dialog keeps the main window hidden or disabled behind it: the
  // dialog is what comes forward, the main window stays as it is.
  platform::WindowId target = host_.openModalWindow();
  if (target == 0) {
    target = main;
    if (host_.isMainMinimized()) host_.restoreMain();
  }

  host_.setTopmost(target);
  host_.setForegroundWindow(target);
  const platform::WindowId fg2 = host_.foregroundWindow();
  host_.clearTopmost(target);

  if (host_.isProgramWindow(fg2)) {
    failures_ = 0;
    if (fg2 == main) host_.setLastForegroundWindow(main);
    return;
  }
  // The counter stops just past the limit: each later press then makes one
  // attempt, and a desktop that never lets us in cannot overflow it.
  if (failures_ <= kMaxFailures) ++failures_;
  if (failures_ > kMaxFailures) return;
  if (hotKey < 2 || hotKey > 12) return;
  // The press comes back through our own grab and runs this once more.
  host_.pressActivationKey(hotKey);
}
